#include "app/WatcherNews.h"

#include "app/WorkSession.h"
#include "platform/Clock.h"
#include "sound/TypingSounds.h"
#include "ui/Settings.h"
#include "watchers/DeviceWatch.h"

namespace {

int lidRank(LidWatch::Moment moment)
{
    using Moment = LidWatch::Moment;
    switch (moment) {
    case Moment::opened: return 5;
    case Moment::squeezed: return 4;
    case Moment::fiddled: return 3;
    case Moment::reclined:
    case Moment::upright: return 2;
    case Moment::lowered:
    case Moment::raised: return 1;
    case Moment::held:
    case Moment::slouched: return 0;
    }
    return 0;
}

} // namespace

WatcherNews::WatcherNews(SoundWatch& sound, LidWatch& lid, TypingSounds& typingSounds, const platform::Clock& clock,
                         const Settings& settings, const WorkSession& session, QString ownAppId,
                         DeviceWatch* device)
    : m_sound(sound), m_lid(lid), m_typingSounds(typingSounds), m_clock(clock), m_settings(settings),
      m_session(session), m_ownAppId(std::move(ownAppId)), m_device(device), m_lastSoundSample(clock.now())
{
}

void WatcherNews::start(const QDateTime& now)
{
    connect(&m_sound, &SoundWatch::callChanged, this, &WatcherNews::callChanged);
    connect(&m_sound, &SoundWatch::heard, this, &WatcherNews::heard);
    if (!m_sound.started) {
        m_sound.started = true;
        m_sound.rollOver(now);
        m_sound.refresh(now);
    }
    connect(&m_lid, &LidWatch::moved, this, &WatcherNews::lidMoved);
    m_lid.start(*this);
    if (m_device)
        m_device->start();
}

void WatcherNews::callChanged()
{
    const auto& call = m_sound.call();
    const bool on = call && since(call->start, m_clock.now()) < 18000;
    assign(m_onCall, on);
    m_typingSounds.setCall(on);
}

void WatcherNews::heard(const SoundWatch::News& news)
{
    using What = SoundWatch::News::What;
    if (m_soundNews && m_soundNews->what == What::callEnded && news.what != What::callEnded
        && since(m_soundNews->at, news.at) < 1800)
        return;
    assign(m_soundNews, std::optional(news));
}

std::optional<SoundWatch::News> WatcherNews::takeSoundNews(bool call)
{
    if (!m_soundNews)
        return std::nullopt;
    const bool isCallEnd = m_soundNews->what == SoundWatch::News::What::callEnded;
    if (isCallEnd != call)
        return std::nullopt;
    const SoundWatch::News news = *m_soundNews;
    clear(m_soundNews);
    if (since(news.at, m_clock.now()) <= (call ? 1800 : 600))
        return news;
    return std::nullopt;
}

void WatcherNews::lidMoved(const LidWatch::News& news)
{
    if (m_lidNews && since(m_lidNews->at, news.at) < 20 && news.what != LidWatch::Moment::opened
        && lidRank(news.what) < lidRank(m_lidNews->what))
        return;
    assign(m_lidNews, std::optional(news));
}

std::optional<LidWatch::News> WatcherNews::takeLidNews()
{
    if (!m_lidNews)
        return std::nullopt;
    const LidWatch::News news = *m_lidNews;
    clear(m_lidNews);
    if (since(news.at, m_clock.now()) <= 300 && m_lid.stillTrue(news))
        return news;
    return std::nullopt;
}

std::optional<QString> WatcherNews::otherAppInFront() const
{
    if (m_frontApp && *m_frontApp != m_ownAppId)
        return m_frontApp;
    return std::nullopt;
}

LidWatch::Context WatcherNews::lidContext() const
{
    const QDateTime now = m_clock.now();
    LidWatch::Context context;
    if (m_settings.tracksApps()) {
        if (const auto app = otherAppInFront()) {
            context.app = app;
            context.switched = since(m_frontSince, now) < 20;
        } else if (m_lastOtherApp && since(m_lastOtherApp->until, now) < 120) {
            context.app = m_lastOtherApp->id;
        }
    }
    const auto& call = m_sound.call();
    context.call = call && !call->recording;
    if (const auto& out = m_sound.output()) {
        context.inEars = out->inEars();
        context.playing = out->playing && !out->muted && (!out->volume || *out->volume > 0.005);
    }
    if (const auto& returned = m_session.returned(); returned && since(returned->at, now) < 120)
        context.backAfter = returned->seconds;
    return context;
}

void WatcherNews::frontAppChanged(const std::optional<QString>& app, const QDateTime& now)
{
    if (const auto other = otherAppInFront())
        m_lastOtherApp = OtherApp{*other, now};
    m_frontApp = app;
    m_frontSince = now;
}

void WatcherNews::sampleSound(const QDateTime& now, double idle,
                              const std::function<void(SoundWatch::Hearing)>& loud)
{
    if (since(m_lastSoundSample, now) < 60)
        return;
    m_lastSoundSample = now;
    if (const auto hearing = m_sound.sample(now, idle))
        loud(*hearing);
    callChanged();
}

bool WatcherNews::loudInEars() const
{
    const auto& out = m_sound.output();
    return out && out->inEars() && out->playing && !out->muted && out->volume && *out->volume >= 0.8;
}
