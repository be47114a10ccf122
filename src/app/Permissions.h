#pragma once
#include "app/ModelPart.h"
#include "platform/InputTap.h"
#include "platform/Notifications.h"

#include <functional>

class KeyMonitor;
namespace platform {
class Defaults;
class LoginItem;
}

// What the desktop allows the app and whether it starts at login: key capture (re-checked every
// 2 s by the heartbeat, which starts the capture once it is allowed), notifications and the login item.
class Permissions : public ModelPart {
    Q_OBJECT
public:
    Permissions(platform::InputTap& input, KeyMonitor& monitor, platform::LoginItem& loginItem,
                platform::Notifications& notifications, platform::Defaults& defaults);

    bool hasPermission() const { return m_hasPermission; }
    bool isListening() const { return m_isListening; }
    // How much of the keyboard may be read, as last checked.
    platform::InputTap::Access access() const { return m_access; }
    // The time since the last input is known, from the capture or from the session: time at the
    // computer and the reminders run whatever may be read of the keys.
    bool timeCounted() const { return m_timeCounted; }
    bool launchesAtLogin() const { return m_launchesAtLogin; }
    bool loginItemNeedsApproval() const { return m_loginItemNeedsApproval; }
    platform::Notifications::Authorization notificationStatus() const { return m_notificationStatus; }

    // Every 2 s: whether all keys may be read, and capture started once any may.
    void checkIfDue(const QDateTime& now);
    // The login item is set up once per installation.
    void setUpLoginItemOnce();
    // The autostart entry is a small file: written here, on the main thread, so the state read
    // back is the state written and nothing outlives the model.
    void setLaunchesAtLogin(bool on);
    // The login item's and the notifications' state as the desktop has them now.
    void refresh();
    void requestNotifications(std::function<void()> then);
    // Asks for key capture; where the user must act (join the input group), says how.
    void openPermissionSettings();

signals:
    // What the user must do to let the app count keys; shown by the view that asked.
    void permissionHelp(const QString& explanation);

private:
    platform::InputTap& m_input;
    KeyMonitor& m_monitor;
    platform::LoginItem& m_loginItem;
    platform::Notifications& m_notifications;
    platform::Defaults& m_defaults;

    bool m_hasPermission = false;
    bool m_isListening = false;
    platform::InputTap::Access m_access;
    bool m_timeCounted = false;
    bool m_launchesAtLogin = false;
    bool m_loginItemNeedsApproval = false;
    platform::Notifications::Authorization m_notificationStatus =
        platform::Notifications::Authorization::notDetermined;
    QDateTime m_lastCheck;  // invalid: the distant past
};
