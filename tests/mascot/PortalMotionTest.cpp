#include "platform/linux/PortalMotion.h"

#include <gtest/gtest.h>

using platform::native::PortalMotion;

TEST(PortalMotion, ReadsGnomeAnimationsAndTheKdeSpeedFactor)
{
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");
    struct Row {
        QString group, key;
        QVariant value;
        std::optional<bool> reduced;
    };
    const Row rows[] = {
        {gnome, QStringLiteral("enable-animations"), false, true},
        {gnome, QStringLiteral("enable-animations"), true, false},
        {gnome, QStringLiteral("enable-animations"), QStringLiteral("false"), std::nullopt},
        {kde, QStringLiteral("AnimationDurationFactor"), 0.0, true},
        {kde, QStringLiteral("AnimationDurationFactor"), 0.5, false},
        {kde, QStringLiteral("AnimationDurationFactor"), QStringLiteral("0"), std::nullopt},
        {gnome, QStringLiteral("color-scheme"), 1u, std::nullopt},
        {QStringLiteral("org.freedesktop.appearance"), QStringLiteral("enable-animations"), false, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PortalMotion::reducedBy(row.group, row.key, row.value), row.reduced)
            << row.group.toStdString() << " " << row.key.toStdString();
}

TEST(PortalMotion, WithoutABusMotionIsFull)
{
    PortalMotion motion(QDBusConnection(QStringLiteral("no such bus")));
    EXPECT_FALSE(motion.reduced());
}
