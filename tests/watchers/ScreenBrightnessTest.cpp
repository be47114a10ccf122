#include "platform/fake/FakeBacklight.h"
#include "platform/linux/SysfsBacklight.h"
#include "support/WriteFile.h"
#include "watchers/ScreenBrightness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ScreenBrightness, ClampsOnTheWayInAndOut)
{
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness(backlight);
    EXPECT_TRUE(brightness.set(1.4));
    EXPECT_EQ(brightness.current(), 1.0);
    EXPECT_TRUE(brightness.set(-0.2));
    EXPECT_EQ(brightness.current(), 0.0);
    backlight.setPanel(std::nullopt);
    EXPECT_EQ(brightness.current(), std::nullopt);
    EXPECT_FALSE(brightness.set(0.5));
}

namespace {

using testsupport::writeFile;

void device(const QString& root, const QString& name, const char* type, int max, int now)
{
    writeFile(root + QLatin1Char('/') + name + QStringLiteral("/type"), type);
    writeFile(root + QLatin1Char('/') + name + QStringLiteral("/max_brightness"), QByteArray::number(max) + '\n');
    writeFile(root + QLatin1Char('/') + name + QStringLiteral("/actual_brightness"), QByteArray::number(now) + '\n');
}

} // namespace

TEST(SysfsBacklight, ReadsTheBuiltInPanel)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/backlight");
    device(root, QStringLiteral("acpi_video0"), "firmware", 10, 5);
    device(root, QStringLiteral("intel_backlight"), "raw", 1000, 250);
    // The raw device hangs off the panel's connector, so it is the panel's own.
    const QString connector = dir.path() + QStringLiteral("/drm/card0-eDP-1");
    QDir().mkpath(connector);
    QFile::link(connector, root + QStringLiteral("/intel_backlight/device"));

    platform::native::SysfsBacklight backlight(root);
    EXPECT_EQ(backlight.device(), QStringLiteral("intel_backlight"));
    ASSERT_TRUE(backlight.level());
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.25);
}

TEST(SysfsBacklight, PrefersFirmwareWithoutAConnectorAndGivesNothingWithoutADevice)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/backlight");
    device(root, QStringLiteral("a_raw"), "raw", 100, 10);
    device(root, QStringLiteral("b_firmware"), "firmware", 100, 80);
    platform::native::SysfsBacklight backlight(root);
    EXPECT_EQ(backlight.device(), QStringLiteral("b_firmware"));
    EXPECT_DOUBLE_EQ(*backlight.level(), 0.8);

    platform::native::SysfsBacklight none(dir.path() + QStringLiteral("/missing"));
    EXPECT_EQ(none.level(), std::nullopt);
    EXPECT_FALSE(none.setLevel(0.5));
}
