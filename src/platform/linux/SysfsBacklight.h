#pragma once
#include "platform/Backlight.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace platform::native {

// Reads the built-in panel's backlight from sysfs and sets it through logind, which lets the
// user of the active session change it without root. Setting never waits for logind: the call goes
// out and the newest level wins over any that are still waiting to go.
class SysfsBacklight final : public Backlight {
public:
    explicit SysfsBacklight(QString root = QStringLiteral("/sys/class/backlight"),
                            QDBusConnection systemBus = QDBusConnection::systemBus(),
                            QString session = QStringLiteral("/org/freedesktop/login1/session/auto"));
    ~SysfsBacklight() override;

    std::optional<double> level() const override;
    // True when the level went out to logind; a refusal that comes back later is logged once.
    bool setLevel(double level) override;
    QString display() const override { return m_connector; }

    QString device() const { return m_device; }  // empty: no backlight
    // The device that belongs to the built-in panel among those under `root`.
    static QString builtInDevice(const QString& root);
    // The connector ("eDP-1") a backlight device hangs off; empty when it names none.
    static QString connectorOf(const QString& root, const QString& device);
    // Calls still under way (tests wait for them).
    bool busy() const { return m_sending.has_value(); }

private:
    void send(quint32 raw);

    QString m_root;
    QString m_device;
    QString m_connector;
    QDBusConnection m_bus;
    QString m_session;
    std::unique_ptr<QObject> m_context;     // ends the replies' handlers with this object
    std::optional<quint32> m_sending;       // the raw level on its way
    std::optional<quint32> m_next;          // the newest level asked for meanwhile
    bool m_failing = false;                 // a refusal was logged and nothing has worked since
};

} // namespace platform::native
