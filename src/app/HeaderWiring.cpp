// Wires held here: the header's talk's state and news from the model's parts, the header row's
// mascot state and mute, and the changes its watches follow (all tested in
// tests/app/HeaderTalkWiresTest).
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

namespace HeaderWiring {

MascotState Told::state(const QDateTime& at) const
{
    return p.mascot.at(at, p.history.streak());
}

std::optional<QDateTime> Told::mutedUntil() const
{
    return p.muting.mutedUntil();
}

bool Told::onCall() const
{
    return p.watchers.onCall();
}

std::optional<HeaderTalk::Return> Told::returned() const
{
    return asTold(p.session.returned());
}

std::optional<HeaderTalk::Return> Told::takeReturn(double withinSeconds)
{
    return asTold(p.session.takeReturn(withinSeconds, m_clock.now()));
}

std::optional<HeaderTalk::Unmuted> Told::takeUnmuted()
{
    const auto unmuted = p.muting.takeUnmuted();
    if (!unmuted)
        return std::nullopt;
    return HeaderTalk::Unmuted{.minutes = unmuted->minutes, .level = unmuted->level};
}

std::optional<SoundWatch::News> Told::soundNews() const
{
    return p.watchers.soundNews();
}

std::optional<SoundWatch::News> Told::takeSoundNews(bool call)
{
    return p.watchers.takeSoundNews(call);
}

std::optional<LidWatch::News> Told::lidNews() const
{
    return p.watchers.lidNews();
}

std::optional<LidWatch::News> Told::takeLidNews()
{
    return p.watchers.takeLidNews();
}

bool Told::dimNoteWaits() const
{
    return p.screen.dimNote().has_value();
}

std::optional<ScreenDimmer::Report> Told::takeDimNote()
{
    return p.screen.takeDimNote();
}

bool Told::flashNoteWaits() const
{
    return p.screen.flashNote().has_value();
}

std::optional<int> Told::takeFlashNote()
{
    return p.screen.takeFlashNote();
}

int Told::sulkLevel(const QDateTime& at) const
{
    return p.muting.sulkLevel(at);
}

void Told::endSulk()
{
    p.muting.endSulk();
}

double Told::freshness() const
{
    return p.session.freshness();
}

std::optional<SleepWindow> Told::sleepWindow() const
{
    return p.rhythm.sleepWindow();
}

std::optional<QDateTime> Told::computerNewsAt() const
{
    const auto& latest = p.computerNews.latest();
    return latest ? std::optional(latest->at) : std::nullopt;
}

} // namespace HeaderWiring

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
