#include "app/HeaderWiring.h"

#include "activity/KeyStore.h"
#include "app/AppModel.h"
#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "talk/ComputerNews.h"

namespace {

std::optional<HeaderTalk::Return> asTold(const std::optional<AppModel::Return>& back)
{
    if (!back)
        return std::nullopt;
    return HeaderTalk::Return{.at = back->at, .seconds = back->seconds, .said = back->said};
}

} // namespace

HeaderTalk::Model HeaderWiring::talk(AppModel& model)
{
    AppModel* m = &model;
    return HeaderTalk::Model{
        .state = [m](const QDateTime& at) { return m->mascotNow(at, m->store().streak()); },
        .mutedUntil = [m] { return m->mutedUntil(); },
        .onCall = [m] { return m->onCall(); },
        .returned = [m] { return asTold(m->returned()); },
        .takeReturn = [m](double within) { return asTold(m->takeReturn(within)); },
        .takeUnmuted = [m]() -> std::optional<HeaderTalk::Unmuted> {
            const auto unmuted = m->takeUnmuted();
            if (!unmuted)
                return std::nullopt;
            return HeaderTalk::Unmuted{.minutes = unmuted->minutes, .level = unmuted->level};
        },
        .soundNews = [m] { return m->soundNews(); },
        .takeSoundNews = [m](bool call) { return m->takeSoundNews(call); },
        .lidNews = [m] { return m->lidNews(); },
        .takeLidNews = [m] { return m->takeLidNews(); },
        .dimNoteWaits = [m] { return m->dimNote().has_value(); },
        .takeDimNote = [m] { return m->takeDimNote(); },
        .flashNoteWaits = [m] { return m->flashNote().has_value(); },
        .takeFlashNote = [m] { return m->takeFlashNote(); },
        .sulkLevel = [m](const QDateTime& at) { return m->sulkLevel(at); },
        .endSulk = [m] { m->endSulk(); },
        .freshness = [m] { return m->freshness(); },
        .sleepWindow = [m] { return m->sleepWindow(); },
        .computerNewsAt = [m]() -> std::optional<QDateTime> {
            const auto& latest = m->computerNews().latest();
            return latest ? std::optional(latest->at) : std::nullopt;
        },
    };
}

HeaderSources HeaderWiring::row(AppModel& model)
{
    AppModel* m = &model;
    return HeaderSources{
        .state = [m](const QDateTime& at) { return m->mascotNow(at, m->store().streak()); },
        .mutedUntil = [m] { return m->mutedUntil(); },
        .endMute = [m] { m->endMute(); },
        .changes = [m](QObject* context, std::function<void()> again) {
            QObject::connect(m, &AppModel::changed, context, std::move(again));
        },
    };
}

std::function<void(QObject*, std::function<void()>)> HeaderWiring::changes(AppModel& model, MascotNews& news,
                                                                           platform::Defaults& defaults)
{
    AppModel* m = &model;
    MascotNews* mascotNews = &news;
    platform::Defaults* settings = &defaults;
    return [m, mascotNews, settings](QObject* context, std::function<void()> look) {
        QObject::connect(m, &AppModel::changed, context, look);
        QObject::connect(&m->store(), &KeyStore::changed, context, look);
        QObject::connect(mascotNews, &MascotNews::changed, context, look);
        QObject::connect(settings, &platform::Defaults::changed, context, look);
        QObject::connect(&m->computerNews(), &ComputerNews::latestChanged, context, look);
    };
}
