#include "talk/TalkEngine.h"

#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "talk/WeekdayWords.h"

Talk::Tone TalkEngine::tone(const MascotState& state)
{
    using Mood = MascotState::Mood;
    if (state.mood == Mood::celebrating)
        return Talk::Tone::party;
    if (state.fatigue >= 1.5 && state.mood != Mood::sleeping)
        return Talk::Tone::wrecked;
    if (state.mood == Mood::tired)
        return Talk::Tone::tired;
    if (state.mood == Mood::exhausted)
        return Talk::Tone::wrecked;
    if (state.lateNight)
        return Talk::Tone::late;
    if (state.mood == Mood::typing)
        return Talk::Tone::busy;
    return Talk::Tone::fresh;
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
                         const Status& status, const FactsMaker& facts, const KeyStore* store, const Accept& accept)
{
    QString said;
    for (int draws = 1; draws <= mostDraws; ++draws) {
        said = draw(state, character, prefersStatus, status, facts, store);
        said.replace(QStringLiteral("{n}"), name);
        if (!accept || accept(said))
            break;
    }
    m_memory.said(said);
    return said;
}

QString TalkEngine::draw(const MascotState&, MascotCharacter, bool, const Status& status, const FactsMaker&,
                         const KeyStore*)
{
    return status ? status() : QString();
}
