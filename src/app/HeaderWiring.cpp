#include "app/HeaderWiring.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "app/ModelParts.h"
#include "mascot/MascotNews.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "talk/ComputerNews.h"

namespace {

std::optional<HeaderTalk::Return> asTold(const std::optional<WorkSession::Return>& back)
{
    if (!back)
        return std::nullopt;
    return HeaderTalk::Return{.at = back->at, .seconds = back->seconds, .said = back->said};
}

} // namespace

HeaderTalk::Model HeaderWiring::talk(ModelParts& parts, const platform::Clock& clock)
{
    ModelParts* p = &parts;
    const platform::Clock* time = &clock;
    return HeaderTalk::Model{
        .state = [p](const QDateTime& at) { return p->mascot.at(at, p->history.streak()); },
        .mutedUntil = [p] { return p->muting.mutedUntil(); },
        .onCall = [p] { return p->watchers.onCall(); },
        .returned = [p] { return asTold(p->session.returned()); },
        .takeReturn = [p, time](double within) { return asTold(p->session.takeReturn(within, time->now())); },
        .takeUnmuted = [p]() -> std::optional<HeaderTalk::Unmuted> {
            const auto unmuted = p->muting.takeUnmuted();
            if (!unmuted)
                return std::nullopt;
            return HeaderTalk::Unmuted{.minutes = unmuted->minutes, .level = unmuted->level};
        },
        .soundNews = [p] { return p->watchers.soundNews(); },
        .takeSoundNews = [p](bool call) { return p->watchers.takeSoundNews(call); },
        .lidNews = [p] { return p->watchers.lidNews(); },
        .takeLidNews = [p] { return p->watchers.takeLidNews(); },
        .dimNoteWaits = [p] { return p->screen.dimNote().has_value(); },
        .takeDimNote = [p] { return p->screen.takeDimNote(); },
        .flashNoteWaits = [p] { return p->screen.flashNote().has_value(); },
        .takeFlashNote = [p] { return p->screen.takeFlashNote(); },
        .sulkLevel = [p](const QDateTime& at) { return p->muting.sulkLevel(at); },
        .endSulk = [p] { p->muting.endSulk(); },
        .freshness = [p] { return p->session.freshness(); },
        .sleepWindow = [p] { return p->rhythm.sleepWindow(); },
        .computerNewsAt = [p]() -> std::optional<QDateTime> {
            const auto& latest = p->computerNews.latest();
            return latest ? std::optional(latest->at) : std::nullopt;
        },
    };
}

HeaderSources HeaderWiring::row(ModelParts& parts)
{
    ModelParts* p = &parts;
    return HeaderSources{
        .state = [p](const QDateTime& at) { return p->mascot.at(at, p->history.streak()); },
        .mutedUntil = [p] { return p->muting.mutedUntil(); },
        .endMute = [p] { p->muting.endMute(); },
        .changes = parts.mascot.changes(),
    };
}

std::function<void(QObject*, std::function<void()>)> HeaderWiring::changes(ModelParts& parts, KeyStore& store,
                                                                           MascotNews& news,
                                                                           platform::Defaults& defaults)
{
    const ModelPart::Follow followParts = parts.mascot.changes();
    ComputerNews* computer = &parts.computerNews;
    KeyStore* days = &store;
    MascotNews* mascotNews = &news;
    platform::Defaults* settings = &defaults;
    return [followParts, computer, days, mascotNews, settings](QObject* context, std::function<void()> look) {
        followParts(context, look);
        QObject::connect(days, &KeyStore::changed, context, look);
        QObject::connect(mascotNews, &MascotNews::changed, context, look);
        QObject::connect(settings, &platform::Defaults::changed, context, look);
        QObject::connect(computer, &ComputerNews::latestChanged, context, look);
    };
}
