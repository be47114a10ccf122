#pragma once
#include "platform/Motion.h"
#include "platform/linux/ToldProperties.h"

#include <QDBusConnection>
#include <QDBusVariant>

namespace platform::native {

// Reduced motion from the freedesktop settings portal: GNOME's "enable-animations" turned off, or
// KDE's animation speed factor at 0. Followed through SettingChanged; until the portal answers, or
// without one, motion is not reduced.
class PortalMotion final : public Motion {
    Q_OBJECT
public:
    explicit PortalMotion(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    bool reduced() const override { return m_gnomeOff || m_kdeOff; }

    // What one portal setting says: none when it is not about animations or cannot be read.
    static std::optional<bool> reducedBy(const QString& group, const QString& key, const QVariant& value);

public slots:
    // The portal's SettingChanged signal; QtDBus calls only public slots.
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key);
    // Takes in what the portal said of a setting; false when it is not one of ours.
    bool said(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    bool m_gnomeOff = false;
    bool m_kdeOff = false;
    ToldProperties m_told;  // each group's setting as its change signals told it
};

} // namespace platform::native
