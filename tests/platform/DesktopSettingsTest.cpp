#include "platform/DesktopSettings.h"

#include <gtest/gtest.h>

TEST(DesktopSettings, NotificationSettingsOfTheDesktopInUse)
{
    auto installed = [](QStringList programs) {
        return [programs](const QString& p) { return programs.contains(p) ? QStringLiteral("/usr/bin/") + p : QString(); };
    };
    using Command = DesktopSettings::Command;
    EXPECT_EQ(DesktopSettings::notificationSettings(QStringLiteral("ubuntu:GNOME"), installed({QStringLiteral("gnome-control-center")})),
              (Command{QStringLiteral("/usr/bin/gnome-control-center"), {QStringLiteral("notifications")}}));
    EXPECT_EQ(DesktopSettings::notificationSettings(QStringLiteral("KDE"), installed({QStringLiteral("systemsettings")})),
              (Command{QStringLiteral("/usr/bin/systemsettings"), {QStringLiteral("kcm_notifications")}}));
    EXPECT_EQ(DesktopSettings::notificationSettings(QStringLiteral("XFCE"), installed({QStringLiteral("xfce4-notifyd-config")})),
              (Command{QStringLiteral("/usr/bin/xfce4-notifyd-config"), {}}));
    // Not installed, an unknown desktop, or none at all: nothing to open.
    EXPECT_FALSE(DesktopSettings::notificationSettings(QStringLiteral("GNOME"), installed({})));
    EXPECT_FALSE(DesktopSettings::notificationSettings(QStringLiteral("i3"), installed({QStringLiteral("gnome-control-center")})));
    EXPECT_FALSE(DesktopSettings::notificationSettings(QString(), installed({QStringLiteral("gnome-control-center")})));
}
