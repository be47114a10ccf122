#include "talk/TalkNeighbours.h"

#include "mascot/MascotMemory.h"
#include "ui/Settings.h"
#include "watchers/SoundWatch.h"

QStringList TalkNeighbours::situations(const KeyHistory& history, const QDateTime& now)
{
    return Talk::situations(history, now, s.senses, s.facts ? s.facts() : Talk::Facts{}, s.voice());
}

QStringList TalkNeighbours::occasions(const KeyHistory& history, const QDateTime& now)
{
    QStringList lines = Talk::occasions(history, now, s.region, s.voice());
    if (s.localDays)
        lines += s.localDays(now);
    return lines;
}

QStringList TalkNeighbours::local(const QDateTime& now)
{
    return s.everyday ? s.everyday(now) : QStringList{};
}

QStringList TalkNeighbours::sounds(const KeyHistory& history, const MascotState& state, const QDateTime& now)
{
    const Talk::Hearing hearing{s.sound,
                                s.settings.userName(),
                                s.settings.tracksApps(),
                                s.brightness ? s.brightness() : std::nullopt,
                                s.frontApp ? s.frontApp() : std::nullopt,
                                s.categories};
    return Talk::sounds(history, state, now, hearing, s.voice());
}

std::optional<QString> TalkNeighbours::insight(const KeyHistory& history, const MascotState& state, const QDateTime& now)
{
    return m_insights.line(history, state, now, s.memory.said(), Insights::Apps{s.categories, s.senses.ownAppId},
                           s.voice());
}

std::optional<QString> TalkNeighbours::apps(const KeyHistory& history)
{
    return s.apps ? s.apps(history) : std::nullopt;
}

qsizetype TalkNeighbours::callsToday()
{
    return s.sound.today().calls.size();
}
