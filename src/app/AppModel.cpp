#include "app/AppModel.h"

#include "Version.h"

#include "activity/KeyMonitor.h"
#include "app/ModelParts.h"
#include "deck/DeckDealer.h"
#include "mascot/MascotNews.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "sound/TypingSounds.h"
#include "ui/Settings.h"

AppModel::AppModel(ModelParts& parts, const platform::Clock& clock, platform::Defaults& defaults,
                   const Settings& settings, KeyStore& store, MascotNews& news, TypingSounds& typingSounds)
    : m_parts(parts), m_clock(clock), m_defaults(defaults), m_settings(settings), m_store(store), m_news(news),
      m_typingSounds(typingSounds)
{
    for (ModelPart* part : std::initializer_list<ModelPart*>{&parts.muting, &parts.session, &parts.rhythm,
                                                              &parts.commit, &parts.screen, &parts.watchers,
                                                              &parts.permissions})
        connect(part, &ModelPart::changed, this, &AppModel::changed);
}

AppModel::~AppModel() = default;

void AppModel::start()
{
    const QDateTime now = m_clock.now();
    m_news.noticeUpdate(QStringLiteral(VANTEL_VERSION));
    m_parts.muting.restore();
    m_parts.session.restore(now);
    m_parts.reminders.restore();
    if (TypingSounds::enabled(m_defaults))
        m_typingSounds.prepare();
    if (!m_parts.permissions.hasPermission())
        KeyMonitor::requestPermission();
    m_parts.permissions.setUpLoginItemOnce();

    const bool wantsNotifications = m_settings.breakReminders()
                                    || m_defaults.get(platform::keys::eyeReminders)
                                    || m_settings.bedtimeReminders() || m_settings.pointsMessages();
    if (wantsNotifications)
        requestNotifications();
    else
        refreshPermissions();

    m_parts.screen.updateFlashGuard();
    // The computer's news: the display, night and system-update watchers, wired to its queue.
    m_parts.computerNews.start();
    m_parts.watchers.start(now);
    if (m_parts.dealer)
        m_parts.dealer->start(m_store);
    m_parts.heartbeat.start();
}

void AppModel::tick()
{
    m_parts.heartbeat.tick();
}

void AppModel::commit(const QDateTime& now)
{
    m_parts.commit.commit(now, m_parts.muting.isMuted() || m_parts.watchers.onCall());
}

void AppModel::frontAppChanged(const std::optional<QString>& app, double idle)
{
    const QDateTime now = m_clock.now();
    m_parts.watchers.frontAppChanged(app, now);
    if (app != m_parts.ownAppId && m_parts.dealer)
        m_parts.dealer->inFront(app);
    m_parts.screen.switched(now, idle);
}

void AppModel::refreshPermissions()
{
    m_parts.screen.updateFlashGuard();
    m_parts.permissions.refresh();
}

void AppModel::requestNotifications()
{
    m_parts.permissions.requestNotifications([this] { refreshPermissions(); });
}

void AppModel::setWantsSettings(bool wants)
{
    if (m_wantsSettings == wants)
        return;
    m_wantsSettings = wants;
    emit wantsSettingsChanged();
}

bool AppModel::takeSettingsRequest()
{
    if (!m_wantsSettings)
        return false;
    setWantsSettings(false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Still read here by the mascot header, the talk and the sounds

std::optional<QDateTime> AppModel::mutedUntil() const { return m_parts.muting.mutedUntil(); }
void AppModel::mute(std::optional<int> minutes) { m_parts.muting.mute(minutes); }
void AppModel::endMute() { m_parts.muting.endMute(); }
void AppModel::endSulk() { m_parts.muting.endSulk(); }
int AppModel::sulkLevel(const QDateTime& at) const { return m_parts.muting.sulkLevel(at); }
std::optional<AppModel::Unmuted> AppModel::takeUnmuted() { return m_parts.muting.takeUnmuted(); }
double AppModel::fatigue() const { return m_parts.session.fatigue(); }
double AppModel::freshness() const { return m_parts.session.freshness(); }
const std::optional<AppModel::Return>& AppModel::returned() const { return m_parts.session.returned(); }
std::optional<AppModel::Return> AppModel::takeReturn(double withinSeconds)
{
    return m_parts.session.takeReturn(withinSeconds, m_clock.now());
}
const std::optional<SleepWindow>& AppModel::sleepWindow() const { return m_parts.rhythm.sleepWindow(); }
const std::optional<BodyClock::Sleep>& AppModel::lastSleep() const { return m_parts.rhythm.lastSleep(); }
const std::optional<BodyClock::Fingers>& AppModel::fingers() const { return m_parts.rhythm.fingers(); }
std::optional<int> AppModel::pastBedtime(const QDateTime& at) const { return m_parts.rhythm.pastBedtime(at); }
bool AppModel::onCall() const { return m_parts.watchers.onCall(); }
const std::optional<SoundWatch::News>& AppModel::soundNews() const { return m_parts.watchers.soundNews(); }
const std::optional<LidWatch::News>& AppModel::lidNews() const { return m_parts.watchers.lidNews(); }
std::optional<SoundWatch::News> AppModel::takeSoundNews(bool call)
{
    return m_parts.watchers.takeSoundNews(call);
}
std::optional<LidWatch::News> AppModel::takeLidNews() { return m_parts.watchers.takeLidNews(); }
const std::optional<ScreenDimmer::Report>& AppModel::dimNote() const { return m_parts.screen.dimNote(); }
std::optional<int> AppModel::flashNote() const { return m_parts.screen.flashNote(); }
std::optional<int> AppModel::takeFlashNote() { return m_parts.screen.takeFlashNote(); }
std::optional<ScreenDimmer::Report> AppModel::takeDimNote() { return m_parts.screen.takeDimNote(); }
MascotState AppModel::mascotNow(const QDateTime& now, int streak) const
{
    return m_parts.mascot.at(now, streak);
}
Nudge::Voice& AppModel::nudgeVoice() const { return m_parts.voice; }

void AppModel::send(const Nudge& nudge, NotificationQueue::Completion completion)
{
    m_parts.queue.send(nudge, std::move(completion));
}
