#pragma once
#include "platform/Session.h"
#include "platform/linux/ToldProperties.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QStringList>
#include <QVariantMap>

namespace platform::native {

// The session as the desktop's D-Bus services tell it, asked only asynchronously:
// - screens asleep: the screensaver's ActiveChanged (freedesktop, GNOME or MATE) on the user's bus;
// - locked: logind's Lock and Unlock signals and the LockedHint of this process's session;
// - active: that session's Active property, which fast user switching turns off;
// - sleep and wake: logind's PrepareForSleep. A delay inhibitor held meanwhile lets the handlers of
//   aboutToSleep finish before the computer sleeps; it is let go right after them.
// A missing bus or service leaves its value at rest and never reports.
class DBusSession final : public Session {
    Q_OBJECT
public:
    explicit DBusSession(QObject* parent = nullptr);
    // userBus carries the screensavers, systemBus logind (tests serve both on one private bus).
    DBusSession(const QDBusConnection& userBus, const QDBusConnection& systemBus, QObject* parent = nullptr);

    bool screensAsleep() const override { return m_asleep; }
    bool locked() const override { return m_locked; }
    bool active() const override { return m_active; }

    // The logind session object once found; empty until then, or for good without logind.
    QString sessionPath() const { return m_sessionPath; }
    // A delay inhibitor is held: logind waits for us before the computer sleeps.
    bool holdsSleep() const { return m_inhibitor.isValid(); }

private Q_SLOTS:
    void onScreenSaverActive(bool active);
    void onLock();
    void onUnlock();
    void onPrepareForSleep(bool sleeping);
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void watchScreenSavers();
    void findSession();
    void askSession(QStringList methods);
    void watchSession(const QString& path);
    void readSession(const QStringList& names);
    void applySession(const QVariantMap& properties);
    void inhibitSleep();
    void setAsleep(bool asleep);
    void setLocked(bool locked);
    void setActive(bool active);

    QDBusConnection m_userBus;
    QDBusConnection m_systemBus;
    QString m_logind;  // logind's unique name: only its signals count
    QString m_sessionPath;
    QDBusUnixFileDescriptor m_inhibitor;
    bool m_inhibiting = false;  // asked for, not yet answered
    bool m_asleep = false;
    bool m_locked = false;
    bool m_active = true;
    bool m_screenSaverHeard = false;  // a signal came: later answers to the first question are stale
    ToldProperties m_told;  // the session's properties as its signals told them
};

} // namespace platform::native
