#include "talk/TalkEngine.h"

#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "talk/SenseTalk.h"
#include "talk/WeekdayWords.h"

Talk::Tone TalkEngine::tone(const MascotState& state)
{
    return Talk::tone(state);
}

Talk::Facts TalkEngine::gather(const QDateTime& now)
{
    Talk::Facts facts;
    facts.hour = now.time().hour();
    facts.minute = now.time().minute();
    facts.weekday = WeekdayWords::weekday(now.date());
    return facts;
}

QString TalkEngine::line(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                         const Status& status, const FactsMaker& facts, const KeyHistory* history, const Accept& accept)
{
    QString said;
    m_name = name;
    for (int draws = 1; draws <= mostDraws; ++draws) {
        said = draw(state, character, prefersStatus, status, facts, history);
        // The chat puts the name in itself, and leaves a hurt or fond line as it is.
        if (!m_chat)
            said.replace(QStringLiteral("{n}"), name);
        if (!accept || accept(said))
            break;
    }
    m_memory.said(said);
    return said;
}

QString TalkEngine::draw(const MascotState& state, MascotCharacter character, bool prefersStatus, const Status& status,
                         const FactsMaker& facts, const KeyHistory* history)
{
    if (m_chat)
        return m_chat->choose(state, m_name, character, prefersStatus, status, facts, history);
    return status ? status() : QString();
}

std::optional<QString> TalkEngine::sensed(const KeyHistory& history, const MascotState& state, const QDateTime& now)
{
    return m_senses ? m_senses->sensed(history, state, now) : std::nullopt;
}

QString TalkEngine::makingUp(const MascotFeelings::MakingUp& stage)
{
    if (!m_senses)
        return {};
    return m_senses->makingUp(stage).value_or(m_senses->makingUp(MascotFeelings::Step{0}).value_or(QString()));
}
