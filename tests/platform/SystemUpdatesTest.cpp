// Runs on a private bus (dbus-run-session) on which the test serves PackageKit; files stand in for
// os-release and a small script for apt-config.
#include "platform/linux/LinuxSystemUpdates.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "support/BusServices.h"
#include "support/ChildPid.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "watchers/UpdateState.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::native::LinuxSystemUpdates;

namespace {

QDBusConnection updatesBus() { return QDBusConnection::sessionBus(); }

const QString kPath = QStringLiteral("/org/freedesktop/PackageKit/Transaction/7");

class PackageKit : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit")
public Q_SLOTS:
    QDBusObjectPath CreateTransaction() { return QDBusObjectPath(kPath); }
};

class Transaction : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit.Transaction")
public:
    QStringList packages;
    qulonglong filter = 0;
    int refreshes = 0;
public Q_SLOTS:
    void GetUpdates(qulonglong asked)
    {
        filter = asked;
        for (const QString& id : std::as_const(packages))
            send(QStringLiteral("Package"), {uint(2), id, QStringLiteral("summary")});
        send(QStringLiteral("Finished"), {uint(1), uint(12)});
    }
    void RefreshCache(bool) { ++refreshes; }

private:
    void send(const QString& name, const QVariantList& args)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.PackageKit.Transaction"), name);
        signal.setArguments(args);
        updatesBus().send(signal);
    }
};

class SystemUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths.osRelease = {dir.filePath(QStringLiteral("os-release"))};
        paths.pointRelease = dir.filePath(QStringLiteral("debian_version"));
        paths.aptConfig = dir.filePath(QStringLiteral("apt-config"));
        paths.procStat = dir.filePath(QStringLiteral("stat"));
        paths.releaseUpgrade = dir.filePath(QStringLiteral("release-upgrade-available"));
    }
    void write(const QString& path, const QByteArray& text, bool executable = false)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (executable)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    platform::SystemUpdates::Reading read(LinuxSystemUpdates& updates)
    {
        std::optional<platform::SystemUpdates::Reading> result;
        updates.read([&](platform::SystemUpdates::Reading reading) { result = std::move(reading); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }));
        return result.value_or(platform::SystemUpdates::Reading{});
    }

    QTemporaryDir dir;
    platform::native::SystemUpdatePaths paths;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
};

} // namespace

TEST_F(SystemUpdatesTest, DebianWithPackageKitAndUnattendedUpgrades)
{
    ASSERT_TRUE(updatesBus().isConnected()) << "needs a bus: run under dbus-run-session";
    PackageKit packageKit;
    Transaction transaction;
    transaction.packages = {QStringLiteral("openssl;3.0.15-1~deb12u1;amd64;debian-security"),
                            QStringLiteral("tzdata;2025a-0+deb12u1;all;debian")};
    testsupport::BusServices services(updatesBus());
    ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.PackageKit"), QStringLiteral("/org/freedesktop/PackageKit"),
                               &packageKit));
    ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.PackageKit"), kPath, &transaction));

    write(paths.osRelease[0], "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                              "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nVERSION_CODENAME=bookworm\nID=debian\n");
    write(paths.pointRelease, "12.5\n");
    write(paths.aptConfig, "#!/bin/sh\n[ \"$1\" = dump ] || exit 2\n"
                           "echo 'APT::Periodic \"\";'\necho 'APT::Periodic::Update-Package-Lists \"1\";'\n"
                           "echo 'APT::Periodic::Unattended-Upgrade \"1\";'\n",
          true);
    write(paths.procStat, "cpu 1\nbtime 1741990000\n");

    LinuxSystemUpdates updates(clock, &defaults, updatesBus(), paths);
    const auto reading = read(updates);
    EXPECT_EQ(reading.running, QStringLiteral("12.5"));
    EXPECT_EQ(reading.build, QStringLiteral("bookworm"));
    EXPECT_EQ(reading.system, QStringLiteral("Debian GNU/Linux"));
    ASSERT_TRUE(reading.fileDate.has_value());
    EXPECT_LT(qAbs(reading.fileDate->secsTo(QDateTime::currentDateTimeUtc())), 600);
    EXPECT_EQ(transaction.filter, 2u);      // "none": every update
    EXPECT_EQ(transaction.refreshes, 0);    // the cached list only, no network

    const UpdateState state = UpdateState::read(reading.preferences, reading.running, reading.build, reading.fileDate,
                                                clock.now());
    EXPECT_EQ(state.others, 2);
    EXPECT_FALSE(state.pending.has_value());
    EXPECT_TRUE(state.automatic);
    EXPECT_TRUE(state.downloads);
    EXPECT_EQ(updates.bootTime(), QDateTime::fromSecsSinceEpoch(1741990000, QTimeZone::utc()));
    EXPECT_TRUE(defaults.get(platform::keys::updateOffers).isEmpty());  // no system update was offered
}

TEST_F(SystemUpdatesTest, WithoutPackageKitOrAptTheSwitchesAndListStayAbsent)
{
    write(paths.osRelease[0], "NAME=\"Ubuntu\"\nVERSION_ID=\"24.04\"\nVERSION=\"24.04.1 LTS (Noble Numbat)\"\n"
                              "VERSION_CODENAME=noble\nBUILD_ID=rolling\n");
    write(paths.aptConfig, "#!/bin/sh\nexit 1\n", true);
    LinuxSystemUpdates updates(clock, &defaults, QDBusConnection(QStringLiteral("none")), paths);
    const auto reading = read(updates);
    EXPECT_EQ(reading.running, QStringLiteral("24.04.1"));
    EXPECT_EQ(reading.build, QStringLiteral("rolling"));
    EXPECT_TRUE(reading.preferences.isEmpty());
    EXPECT_EQ(reading.system, QStringLiteral("Ubuntu"));
}

TEST_F(SystemUpdatesTest, AReleaseUpgradeTheSystemKnowsOfIsTheOneSystemEntry)
{
    write(paths.osRelease[0], "NAME=\"Ubuntu\"\nVERSION_ID=\"22.04\"\nVERSION=\"22.04.4 LTS (Jammy Jellyfish)\"\n"
                              "VERSION_CODENAME=jammy\n");
    write(paths.releaseUpgrade, "New release '24.04.1 LTS' available.\nRun 'do-release-upgrade' to upgrade to it.\n");
    write(paths.aptConfig, "#!/bin/sh\nexit 1\n", true);
    LinuxSystemUpdates updates(clock, &defaults, QDBusConnection(QStringLiteral("none")), paths);
    const auto reading = read(updates);
    const QString key = QStringLiteral("MSU_UPDATE_24041_patch_24.04.1");
    EXPECT_EQ(defaults.get(platform::keys::updateOffers), (QVariantMap{{key, clock.now()}}));

    UpdateState state = UpdateState::read(reading.preferences, reading.running, reading.build, reading.fileDate, clock.now());
    ASSERT_TRUE(state.pending.has_value());
    EXPECT_EQ(state.pending->version, QStringLiteral("24.04.1"));
    EXPECT_EQ(state.pending->name, QStringLiteral("Ubuntu 24.04.1"));
    EXPECT_TRUE(state.pending->major);
    EXPECT_FALSE(state.pending->beta);
    EXPECT_EQ(state.pending->offered, clock.now());
    EXPECT_EQ(state.others, 0);

    // Seen again a day later, it keeps the day it was first offered.
    const QDateTime first = clock.now();
    clock.advance(std::chrono::hours(24));
    read(updates);
    EXPECT_EQ(defaults.get(platform::keys::updateOffers).value(key).toDateTime(), first);

    for (const char* note : {"", "New release 'x' available.", "New release '' available."})
        EXPECT_EQ(LinuxSystemUpdates::releaseUpgrade(note, QStringLiteral("Ubuntu")), std::nullopt) << note;
}

TEST_F(SystemUpdatesTest, GoingAwayMidReadKillsAptConfigAndDropsTheReading)
{
    write(paths.osRelease[0], "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    write(paths.aptConfig, "#!/bin/sh\n" + testsupport::notePidThenHang(pidFile) + "\n", true);
    auto updates = std::make_unique<LinuxSystemUpdates>(clock, &defaults, QDBusConnection(QStringLiteral("none")),
                                                        paths);
    auto token = std::make_shared<int>();  // held by every copy of the callback
    const std::weak_ptr<int> held = token;
    bool called = false;
    updates->read([&called, token](const platform::SystemUpdates::Reading&) { called = true; });
    token.reset();
    const pid_t pid = testsupport::notedPid(pidFile);
    ASSERT_GT(pid, 0);

    QElapsedTimer took;
    took.start();
    updates.reset();
    EXPECT_LT(took.elapsed(), 5'000) << "going away never waits for apt-config";
    EXPECT_TRUE(testsupport::waitUntil([&] { return testsupport::processGone(pid); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return held.expired(); })) << "the read is let go";
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST_F(SystemUpdatesTest, ThisComputersOwnFilesAndApt)
{
    VANTEL_REQUIRE(QFile::exists(QStringLiteral("/etc/os-release"))
                       || QFile::exists(QStringLiteral("/usr/lib/os-release")),
                   "this system's os-release");
    LinuxSystemUpdates updates(clock, &defaults, QDBusConnection(QStringLiteral("none")));
    const auto reading = read(updates);
    EXPECT_FALSE(reading.running.isEmpty());
    EXPECT_TRUE(reading.fileDate.has_value());
    // apt-config answers on Debian and its children; elsewhere the switches stay absent.
    EXPECT_EQ(reading.preferences.contains(QStringLiteral("AutomaticDownload")),
              QFile::exists(QStringLiteral("/usr/bin/apt-config")));
    EXPECT_TRUE(updates.bootTime().has_value());
}

TEST(SystemUpdates, OsReleaseAndAptSwitchesAreReadAsWritten)
{
    const QVariantMap fields = LinuxSystemUpdates::osRelease(
        "# comment\nNAME='Plain Linux'\nVERSION=\"1 \\\"quoted\\\"\"\nID=plain\nBROKEN\n=x\n");
    EXPECT_EQ(fields.value(QStringLiteral("NAME")).toString(), QStringLiteral("Plain Linux"));
    EXPECT_EQ(fields.value(QStringLiteral("VERSION")).toString(), QStringLiteral("1 \"quoted\""));
    EXPECT_EQ(fields.value(QStringLiteral("ID")).toString(), QStringLiteral("plain"));
    EXPECT_EQ(fields.size(), 3);

    struct Case {
        const char* dump;
        bool installs, downloads;
    };
    for (const Case& c : {Case{"", false, false}, Case{"APT::Periodic::Unattended-Upgrade \"0\";\n", false, false},
                          Case{"APT::Periodic::Download-Upgradeable-Packages \"1\";\n", false, true},
                          Case{"APT::Periodic::Unattended-Upgrade \"always\";\n", true, true}}) {
        EXPECT_EQ(LinuxSystemUpdates::periodic(c.dump), std::pair(c.installs, c.downloads)) << c.dump;
    }
}

#include "SystemUpdatesTest.moc"
