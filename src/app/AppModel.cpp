#include "app/AppModel.h"

#include "Version.h"

#include "activity/KeyMonitor.h"
#include "app/ModelParts.h"
#include "deck/DeckDealer.h"
#include "friends/FriendsClients.h"
#include "mascot/MascotNews.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "sound/TypingSounds.h"
#include "ui/Settings.h"

namespace {
constexpr std::chrono::seconds typingReadyAfter{2};
} // namespace

AppModel::AppModel(ModelParts& parts, const platform::Clock& clock, platform::Defaults& defaults,
                   const Settings& settings, KeyStore& store, MascotNews& news, TypingSounds& typingSounds)
    : m_parts(parts), m_clock(clock), m_defaults(defaults), m_settings(settings), m_store(store), m_news(news),
      m_typingSounds(typingSounds)
{
}

AppModel::~AppModel() = default;

void AppModel::start()
{
    const QDateTime now = m_clock.now();
    m_news.noticeUpdate(QStringLiteral(VANTEL_VERSION));
    m_parts.muting.restore();
    m_parts.session.restore(now);
    m_parts.reminders.restore();
    // The key sounds are made and their stream opened a moment after the start, off its path; a
    // press before then is still heard (its sound loads what it needs).
    if (TypingSounds::enabled(m_defaults))
        m_typingSounds.prepare(typingReadyAfter);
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
    // The friends client's own periodic work, last before the heartbeat.
    if (m_parts.friends)
        m_parts.friends->upkeep.start(&m_parts.forFriends);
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
