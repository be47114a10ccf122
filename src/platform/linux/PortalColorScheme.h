#pragma once
#include "platform/ColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>

namespace platform {

// The desktop's colour scheme from the freedesktop settings portal ("org.freedesktop.appearance",
// "color-scheme"), followed through its SettingChanged signal. Without a portal, or while the
// portal says "no preference", the lightness of the application palette's window colour decides.
// Every D-Bus call is asynchronous: until the portal answers, the palette decides.
class PortalColorScheme final : public ColorScheme {
    Q_OBJECT
public:
    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    Scheme scheme() const override { return m_scheme; }

    // The portal's value: 1 dark, 2 light, anything else no preference.
    static Scheme fromPortalValue(uint value);

public slots:
    // The portal's SettingChanged signal; QtDBus calls only public slots.
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void portalSaid(Scheme scheme);
    void update();
    static Scheme fromApplicationPalette();

    QDBusConnection m_bus;
    Scheme m_portal = Scheme::noPreference;
    bool m_portalHeard = false;  // a change came: the answer to the first read is stale
    Scheme m_scheme = Scheme::light;
};

} // namespace platform
