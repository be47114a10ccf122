#include "platform/linux/LinuxCameras.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <string>

#include <gtest/gtest.h>

using platform::native::LinuxCameras;

TEST(LinuxCameras, ANodeIsInUseWhileAProcessOfTheUserHoldsItOpen)
{
    QTemporaryDir proc;
    const QString video0 = proc.filePath(QStringLiteral("dev-video0"));
    const QString video2 = proc.filePath(QStringLiteral("dev-video2"));
    QDir().mkpath(proc.filePath(QStringLiteral("4242/fd")));
    QDir().mkpath(proc.filePath(QStringLiteral("self-not-a-pid/fd")));
    ASSERT_TRUE(QFile::link(video0, proc.filePath(QStringLiteral("4242/fd/17"))));
    ASSERT_TRUE(QFile::link(video2, proc.filePath(QStringLiteral("self-not-a-pid/fd/3"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), proc.filePath(QStringLiteral("4242/fd/0"))));

    EXPECT_EQ(LinuxCameras::held(proc.path(), {video0, video2}), QSet<QString>{video0});
    EXPECT_TRUE(LinuxCameras::held(proc.path(), {video2}).isEmpty());
    EXPECT_TRUE(LinuxCameras::held(proc.path(), {}).isEmpty());
}

TEST(LinuxCameras, OpeningAndClosingANodeIsToldAndSeenFromTheHoldersLinks)
{
    QTemporaryDir dev;
    const QString node = dev.filePath(QStringLiteral("video0"));
    QFile(node).open(QIODevice::WriteOnly);
    LinuxCameras::Node listed{node, platform::Cameras::Camera{1, QStringLiteral("Integrated Camera"), {}, {}}};
    LinuxCameras cameras(QStringLiteral("/proc"), [&] { return QList<LinuxCameras::Node>{listed}; });
    int changes = 0;
    QObject::connect(&cameras, &LinuxCameras::changed, [&] { ++changes; });
    ASSERT_EQ(cameras.cameras().size(), 1);
    EXPECT_EQ(cameras.cameras().first().running, false);

    // This test's own process stands for the program using the camera.
    QFile user(node);
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    ASSERT_TRUE(testsupport::waitUntil([&] { return changes > 0; }));
    EXPECT_EQ(cameras.cameras().first().running, true);
    EXPECT_EQ(cameras.cameras().first().name, QStringLiteral("Integrated Camera"));

    const int opened = changes;
    user.close();
    ASSERT_TRUE(testsupport::waitUntil([&] { return changes > opened; }));
    EXPECT_EQ(cameras.cameras().first().running, false);
}

// The machine's own cameras, where it has any: listed without being opened.
TEST(LinuxCameras, ThisMachinesCameras)
{
    const QList<LinuxCameras::Node> nodes = LinuxCameras::list();
    VANTEL_WHERE_PRESENT(!nodes.isEmpty(), "this machine lists no capture camera");
    LinuxCameras cameras;
    const auto listed = cameras.cameras();
    ASSERT_EQ(listed.size(), nodes.size());
    for (const auto& camera : listed) {
        EXPECT_NE(camera.id, 0u);
        EXPECT_TRUE(camera.running.has_value());
    }
}

// A laptop's camera reads as built in by any of the kernel's signs; a camera on an ordinary port
// with none of them as external. Each row is a USB device's sysfs folder.
TEST(LinuxCameras, BuiltInByTheKernelsSigns)
{
    struct Row {
        const char* what;
        std::map<std::string, std::string> files;
        const char* name;
        bool builtIn;
    } rows[] = {
        {"a fixed port", {{"removable", "fixed\n"}}, "USB Camera", true},
        {"a hard-wired port", {{"removable", "unknown\n"}, {"port/connect_type", "hardwired\n"}}, "USB Camera", true},
        {"placed on the lid", {{"removable", "unknown\n"}, {"port/physical_location/lid", "yes\n"}}, "HD Webcam", true},
        {"on the lid, by its own node", {{"physical_location/lid", "yes\n"}}, "HD Webcam", true},
        {"an integrated camera's name", {{"removable", "unknown\n"}}, "Integrated Camera: Integrated C", true},
        {"its product string", {{"removable", "unknown\n"}, {"product", "Integrated_Webcam_HD\n"}}, "Webcam", true},
        {"an ordinary port", {{"removable", "removable\n"}, {"port/connect_type", "hotplug\n"},
                              {"physical_location/lid", "no\n"}, {"product", "C920 HD Pro Webcam\n"}},
         "HD Pro Webcam C920", false},
        {"nothing known", {}, "USB2.0 Camera", false},
    };
    for (const Row& row : rows) {
        QTemporaryDir usb;
        for (const auto& [file, text] : row.files) {
            const QString path = usb.filePath(QString::fromStdString(file));
            QDir().mkpath(QFileInfo(path).path());
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.c_str());
        }
        EXPECT_EQ(LinuxCameras::builtInUsb(usb.path(), QString::fromUtf8(row.name)), row.builtIn) << row.what;
    }
}
