#include "app/Permissions.h"

#include "activity/KeyMonitor.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/InputTap.h"
#include "platform/LoginItem.h"

#include <QDebug>
#include <QPointer>

namespace {
// An idle time beyond this is the tap's way of saying that nobody can tell it.
constexpr double knownIdleLimit = 1e8;
} // namespace

Permissions::Permissions(platform::InputTap& input, KeyMonitor& monitor, platform::LoginItem& loginItem,
                         platform::Notifications& notifications, platform::Defaults& defaults)
    : m_input(input), m_monitor(monitor), m_loginItem(loginItem), m_notifications(notifications),
      m_defaults(defaults), m_hasPermission(input.access() == platform::InputTap::Access::granted), m_access(input.access()),
      m_timeCounted(input.secondsSinceInput() < knownIdleLimit),
      m_launchesAtLogin(loginItem.isEnabled()), m_loginItemNeedsApproval(loginItem.needsApproval())
{
}

void Permissions::checkIfDue(const QDateTime& now)
{
    if (since(m_lastCheck, now) < 2.0)
        return;
    m_lastCheck = now;
    const platform::InputTap::Access access = m_input.access();
    assign(m_hasPermission, access == platform::InputTap::Access::granted);
    assign(m_access, access);
    assign(m_timeCounted, m_input.secondsSinceInput() < knownIdleLimit);
    // Some keys are worth counting while the user has not allowed all of them.
    assign(m_isListening, platform::InputTap::captures(access) ? m_monitor.start() : false);
}

void Permissions::setUpLoginItemOnce()
{
    if (m_defaults.get(platform::keys::didSetUpLaunchAtLogin))
        return;
    m_defaults.set(platform::keys::didSetUpLaunchAtLogin, true);
    setLaunchesAtLogin(true);
}

void Permissions::setLaunchesAtLogin(bool on)
{
    const QString error = m_loginItem.setEnabled(on);
    if (!error.isEmpty())
        qWarning().noquote() << QStringLiteral("Vantel: could not update login item: ") + error;
    assign(m_launchesAtLogin, m_loginItem.isEnabled());
    assign(m_loginItemNeedsApproval, m_loginItem.needsApproval());
}

void Permissions::refresh()
{
    assign(m_launchesAtLogin, m_loginItem.isEnabled());
    assign(m_loginItemNeedsApproval, m_loginItem.needsApproval());
    QPointer<Permissions> self(this);
    m_notifications.authorization([self](platform::Notifications::Authorization status) {
        if (self)
            self->assign(self->m_notificationStatus, status);
    });
}

void Permissions::requestNotifications(std::function<void()> then)
{
    QPointer<Permissions> self(this);
    m_notifications.requestAuthorization([self, then = std::move(then)](bool) {
        if (self && then)
            then();
    });
}

void Permissions::openPermissionSettings()
{
    KeyMonitor::requestPermission();
    if (const QString explanation = m_input.explanation(); !explanation.isEmpty())
        emit permissionHelp(explanation);
}
