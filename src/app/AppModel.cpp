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
    connect(&parts.session, &WorkSession::restingChanged, this, &AppModel::restingChanged);
    connect(&parts.session, &WorkSession::awayChanged, this, &AppModel::awayChanged);
    connect(&parts.permissions, &Permissions::permissionHelp, this, &AppModel::permissionHelp);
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

ComputerNews& AppModel::computerNews() const
{
    return m_parts.computerNews;
}

void AppModel::tick()
{
    m_parts.heartbeat.tick();
}

void AppModel::commit(const QDateTime& now)
{
    m_parts.commit.commit(now, isMuted() || onCall());
}

void AppModel::setWantsSettings(bool wants)
{
    if (m_wantsSettings == wants)
        return;
    m_wantsSettings = wants;
    emit changed();
}

// ---------------------------------------------------------------------------------------------
// Published state, read from the pieces

bool AppModel::hasPermission() const { return m_parts.permissions.hasPermission(); }
bool AppModel::isListening() const { return m_parts.permissions.isListening(); }
bool AppModel::launchesAtLogin() const { return m_parts.permissions.launchesAtLogin(); }
bool AppModel::loginItemNeedsApproval() const { return m_parts.permissions.loginItemNeedsApproval(); }
platform::Notifications::Authorization AppModel::notificationStatus() const
{
    return m_parts.permissions.notificationStatus();
}
bool AppModel::chimesAtMilestones() const { return m_parts.commit.chimesAtMilestones(); }
std::optional<QDateTime> AppModel::sessionStart() const { return m_parts.session.sessionStart(); }
bool AppModel::isAway() const { return m_parts.session.isAway(); }
bool AppModel::isResting() const { return m_parts.session.isResting(); }
double AppModel::fatigue() const { return m_parts.session.fatigue(); }
std::optional<QDateTime> AppModel::celebrateUntil() const { return m_parts.commit.celebrateUntil(); }
int AppModel::pendingPresses() const { return m_parts.commit.pendingPresses(); }
std::optional<QDateTime> AppModel::thousandAt() const { return m_parts.commit.thousandAt(); }
const std::optional<SleepWindow>& AppModel::sleepWindow() const { return m_parts.rhythm.sleepWindow(); }
const std::optional<BodyClock::Sleep>& AppModel::lastSleep() const { return m_parts.rhythm.lastSleep(); }
const std::optional<BodyClock::Fingers>& AppModel::fingers() const { return m_parts.rhythm.fingers(); }
std::optional<double> AppModel::brightness() const { return m_parts.screen.brightness(); }
const std::optional<ScreenDimmer::Report>& AppModel::dimNote() const { return m_parts.screen.dimNote(); }
std::optional<int> AppModel::flashNote() const { return m_parts.screen.flashNote(); }
bool AppModel::screenRecordingAllowed() const { return m_parts.screen.screenRecordingAllowed(); }
bool AppModel::onCall() const { return m_parts.watchers.onCall(); }
const std::optional<SoundWatch::News>& AppModel::soundNews() const { return m_parts.watchers.soundNews(); }
const std::optional<LidWatch::News>& AppModel::lidNews() const { return m_parts.watchers.lidNews(); }
double AppModel::freshness() const { return m_parts.session.freshness(); }
const std::optional<AppModel::Return>& AppModel::returned() const { return m_parts.session.returned(); }
std::optional<QDateTime> AppModel::mutedUntil() const { return m_parts.muting.mutedUntil(); }
const std::optional<Mute::Sulk>& AppModel::sulk() const { return m_parts.muting.sulk(); }
bool AppModel::isMuted() const { return m_parts.muting.isMuted(); }
int AppModel::sulkLevel(const QDateTime& at) const { return m_parts.muting.sulkLevel(at); }
MascotState AppModel::mascotNow(const QDateTime& now, int streak) const { return m_parts.mascot.at(now, streak); }
std::optional<int> AppModel::pastBedtime(const QDateTime& at) const { return m_parts.rhythm.pastBedtime(at); }
std::optional<ScreenDimmer::Report> AppModel::dimmedTonight() const { return m_parts.screen.dimmedTonight(); }
double AppModel::fatigueLevel() const { return m_parts.session.tiredness().level(); }
const Tiredness& AppModel::tiredness() const { return m_parts.session.tiredness(); }
const Reminders& AppModel::reminders() const { return m_parts.reminders; }
const NotificationQueue& AppModel::notifications() const { return m_parts.queue; }
Nudge::Voice& AppModel::nudgeVoice() const { return m_parts.voice; }

// ---------------------------------------------------------------------------------------------
// Hand-offs

std::optional<AppModel::Return> AppModel::takeReturn(double withinSeconds)
{
    return m_parts.session.takeReturn(withinSeconds, m_clock.now());
}

std::optional<AppModel::Unmuted> AppModel::takeUnmuted()
{
    return m_parts.muting.takeUnmuted();
}

std::optional<SoundWatch::News> AppModel::takeSoundNews(bool call)
{
    return m_parts.watchers.takeSoundNews(call);
}

std::optional<LidWatch::News> AppModel::takeLidNews()
{
    return m_parts.watchers.takeLidNews();
}

std::optional<ScreenDimmer::Report> AppModel::takeDimNote()
{
    return m_parts.screen.takeDimNote();
}

std::optional<int> AppModel::takeFlashNote()
{
    return m_parts.screen.takeFlashNote();
}

// ---------------------------------------------------------------------------------------------
// Requests

void AppModel::send(const Nudge& nudge, NotificationQueue::Completion completion)
{
    m_parts.queue.send(nudge, std::move(completion));
}

void AppModel::mute(std::optional<int> minutes)
{
    m_parts.muting.mute(minutes);
}

void AppModel::endMute()
{
    m_parts.muting.endMute();
}

void AppModel::endSulk()
{
    m_parts.muting.endSulk();
}

void AppModel::persistFatigue(const QDateTime& now)
{
    m_parts.session.persist(now);
}

void AppModel::saveAtQuit(const QDateTime& now)
{
    m_parts.heartbeat.saveAll(now);
}

void AppModel::frontAppChanged(const std::optional<QString>& app, double idle)
{
    const QDateTime now = m_clock.now();
    m_parts.watchers.frontAppChanged(app, now);
    if (app != m_parts.ownAppId && m_parts.dealer)
        m_parts.dealer->inFront(app);
    m_parts.screen.switched(now, idle);
}

void AppModel::setLaunchesAtLogin(bool on)
{
    m_parts.permissions.setLaunchesAtLogin(on);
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

void AppModel::setChimesAtMilestones(bool on)
{
    m_parts.commit.setChimesAtMilestones(on);
}

void AppModel::openPermissionSettings()
{
    m_parts.permissions.openPermissionSettings();
}

bool AppModel::canOpenNotificationSettings() const
{
    return Notifier::canOpenSettings();
}

void AppModel::openNotificationSettings()
{
    Notifier::openSettings();
}
