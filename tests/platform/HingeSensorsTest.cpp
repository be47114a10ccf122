// The hinge found in a made-up sysfs tree, and the HID reports read byte for byte.
#include "platform/linux/HingeSensors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(HingeIio, TheAngleIsRawTimesScaleInDegrees)
{
    QTemporaryDir sys;
    const QString dev = sys.filePath(QStringLiteral("bus/iio/devices/iio:device3"));
    put(sys.filePath(QStringLiteral("bus/iio/devices/iio:device0/name")), "accel_3d\n");
    put(sys.filePath(QStringLiteral("bus/iio/devices/iio:device0/in_angl0_raw")), "5\n");
    put(dev + QStringLiteral("/name"), "hinge\n");
    put(dev + QStringLiteral("/in_angl0_raw"), "1105\n");
    put(dev + QStringLiteral("/in_angl_scale"), "0.1\n");
    platform::native::HingeSensors sensors(sys.path(), sys.path(), sys.path());
    auto sensor = sensors.open();
    ASSERT_TRUE(sensor);
    EXPECT_EQ(sensor->read(), 111);  // 110.5, a half going up
    put(dev + QStringLiteral("/in_angl0_raw"), "2011\n");
    EXPECT_FALSE(sensor->read());
    put(dev + QStringLiteral("/in_angl0_raw"), "junk\n");
    EXPECT_FALSE(sensor->read());
}

TEST(HingeIio, NoHingeDeviceIsNoSensor)
{
    QTemporaryDir sys;
    put(sys.filePath(QStringLiteral("bus/iio/devices/iio:device0/name")), "als\n");
    platform::native::HingeSensors sensors(sys.path(), sys.path(), sys.path());
    EXPECT_FALSE(sensors.open());
}

TEST(HingeScreen, TheBuiltInPanelAndTheLidSwitchSayWhetherTheScreenIsOn)
{
    QTemporaryDir sys;
    platform::native::HingeSensors sensors(sys.path(), sys.path(), sys.path());
    EXPECT_TRUE(sensors.builtInScreenOn());  // nothing to tell by
    put(sys.filePath(QStringLiteral("class/drm/card0-eDP-1/enabled")), "disabled\n");
    put(sys.filePath(QStringLiteral("class/drm/card0-HDMI-A-1/enabled")), "enabled\n");
    EXPECT_FALSE(sensors.builtInScreenOn());
    put(sys.filePath(QStringLiteral("class/drm/card0-eDP-1/enabled")), "enabled\n");
    EXPECT_TRUE(sensors.builtInScreenOn());
    put(sys.filePath(QStringLiteral("acpi/button/lid/LID0/state")), "state:      closed\n");
    EXPECT_FALSE(sensors.builtInScreenOn());
}

TEST(HingeReport, OnlyReportOneOfThreeBytesUpTo200IsAnAngle)
{
    struct Row {
        std::vector<unsigned char> bytes;
        std::optional<int> angle;
    };
    const Row rows[] = {
        {{1, 110, 0}, 110},   {{1, 200, 0}, 200},     {{1, 201, 0}, std::nullopt},
        {{1, 0x2C, 0x01}, std::nullopt},             {{2, 110, 0}, std::nullopt},
        {{1, 110}, std::nullopt}, {{}, std::nullopt}, {{1, 90, 0, 7, 7, 7, 7, 7}, 90},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::LidReport::angle(row.bytes.data(), long(row.bytes.size())), row.angle);
}

TEST(HingeReport, TheDescriptorNamesTheSensorPageAndTheHingeUsage)
{
    const unsigned char hinge[] = {0x05, 0x20, 0x09, 0x8A, 0xA1, 0x00, 0x85, 0x01};
    const unsigned char other[] = {0x05, 0x20, 0x09, 0x73, 0xA1, 0x00};
    const unsigned char keyboard[] = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01};
    const unsigned char cut[] = {0x05, 0x20, 0x0A};
    EXPECT_TRUE(platform::LidReport::isHinge(hinge, sizeof hinge));
    EXPECT_FALSE(platform::LidReport::isHinge(other, sizeof other));
    EXPECT_FALSE(platform::LidReport::isHinge(keyboard, sizeof keyboard));
    EXPECT_FALSE(platform::LidReport::isHinge(cut, sizeof cut));
}
