// Runs on a private bus (dbus-run-session) on which the test serves logind's inhibitor list; a small
// script stands in for journalctl.
#include "platform/linux/SystemPowerLog.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSession.h"
#include "platform/linux/JournalNights.h"
#include "support/BusServices.h"
#include "support/ChildPid.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using platform::native::SystemPowerLog;
using PowerLog::Event;
using PowerLog::Holder;
using namespace std::chrono_literals;

struct Inhibitor {
    QString what, who, why, mode;
    uint uid = 0, pid = 0;
};
Q_DECLARE_METATYPE(Inhibitor)

QDBusArgument& operator<<(QDBusArgument& out, const Inhibitor& in)
{
    out.beginStructure();
    out << in.what << in.who << in.why << in.mode << in.uid << in.pid;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Inhibitor& out)
{
    in.beginStructure();
    in >> out.what >> out.who >> out.why >> out.mode >> out.uid >> out.pid;
    in.endStructure();
    return in;
}

namespace {

QDBusConnection powerLogBus() { return QDBusConnection::sessionBus(); }

class JournalLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QList<Inhibitor> inhibitors;
public Q_SLOTS:
    QList<Inhibitor> ListInhibitors() { return inhibitors; }
};

class SystemPowerLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qDBusRegisterMetaType<Inhibitor>();
        qDBusRegisterMetaType<QList<Inhibitor>>();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("journal/0123"));
        paths.journals = {dir.filePath(QStringLiteral("journal"))};
        paths.journalctl = dir.filePath(QStringLiteral("journalctl"));
    }

    void script(const QByteArray& body)
    {
        QFile file(paths.journalctl);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> " + QFile::encodeName(dir.filePath("args")) + "; done\n"
                   + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void openJournal()
    {
        QFile file(dir.filePath(QStringLiteral("journal/0123/system.journal")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList arguments()
    {
        QFile file(dir.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // One read to its end.
    std::optional<PowerLog::Reading> read(SystemPowerLog& log, const QDateTime& since)
    {
        bool done = false;
        std::optional<PowerLog::Reading> result;
        log.read(since, 5s, [&](std::optional<PowerLog::Reading> reading, double seconds) {
            EXPECT_GE(seconds, 0);
            result = std::move(reading);
            done = true;
        });
        EXPECT_TRUE(testsupport::waitUntil([&] { return done; }));
        return result;
    }

    QTemporaryDir dir;
    platform::native::PowerLogPaths paths;
    platform::fake::FakeClock clock{QDateTime(QDate(2025, 3, 15), QTime(9, 0), QTimeZone::utc())};
    platform::Defaults defaults;
    platform::fake::FakeSession session;
};

} // namespace

TEST_F(SystemPowerLogTest, AReadableJournalGivesItsSuspendsWithTheBlockingInhibitorsAsHolders)
{
    ASSERT_TRUE(powerLogBus().isConnected()) << "needs a bus: run under dbus-run-session";
    JournalLoginManager manager;
    manager.inhibitors = {
        {QStringLiteral("sleep:idle"), QStringLiteral("Backup"), QStringLiteral("copying"), QStringLiteral("block"), 0,
         uint(::getpid())},
        {QStringLiteral("sleep"), QStringLiteral("Vantel"), QStringLiteral("saving"), QStringLiteral("delay"), 0,
         uint(::getpid())},
        {QStringLiteral("idle"), QStringLiteral("Player"), QStringLiteral("film"), QStringLiteral("block"), 0,
         4'000'000'000u},
        {QStringLiteral("shutdown"), QStringLiteral("Updater"), QStringLiteral("x"), QStringLiteral("block"), 0, 1}};
    testsupport::BusServices services(powerLogBus());
    ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                               &manager));

    openJournal();
    script("cat '" JOURNAL_FIXTURES "/lid.json'");
    SystemPowerLog log(clock, &defaults, &session, powerLogBus(), paths);
    EXPECT_TRUE(log.journalOpen());
    const QDateTime since = clock.now().addDays(-8);
    const auto reading = read(log, since);
    ASSERT_TRUE(reading.has_value());

    QFile fixture(QStringLiteral(JOURNAL_FIXTURES "/lid.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    platform::native::JournalNights nights;
    nights.feed(fixture.readAll());
    nights.finish();
    EXPECT_EQ(reading->events, nights.events);
    EXPECT_FALSE(reading->events.isEmpty());
    EXPECT_FALSE(reading->showsDarkWakes);

    QFile comm(QStringLiteral("/proc/self/comm"));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString self = QString::fromUtf8(comm.readAll()).trimmed();
    ASSERT_EQ(reading->holders.size(), 2);
    EXPECT_EQ(reading->holders[0], (Holder{self, QStringLiteral("PreventSystemSleep"), 0}));
    // A process we cannot look at goes by the name it gave logind.
    EXPECT_EQ(reading->holders[1], (Holder{QStringLiteral("Player"), QStringLiteral("PreventUserIdleSystemSleep"), 0}));

    // Our own cut-off as a number, our own match list, nothing from outside.
    const QStringList args = arguments();
    EXPECT_TRUE(args.contains(QStringLiteral("--since=@%1").arg(since.toSecsSinceEpoch()))) << args.join(' ').toStdString();
    EXPECT_TRUE(args.contains(QStringLiteral("--output=json")));
    EXPECT_TRUE(args.contains(QStringLiteral("SYSLOG_IDENTIFIER=systemd-logind")));
    EXPECT_TRUE(args.contains(QStringLiteral("SYSLOG_IDENTIFIER=systemd-sleep")));
    EXPECT_TRUE(args.contains(QStringLiteral("SYSLOG_IDENTIFIER=kernel")));
}

TEST_F(SystemPowerLogTest, AJournalThatRefusesUsGivesNoReading)
{
    openJournal();
    script("echo 'No journal files were opened due to insufficient permissions.' >&2\nexit 1");
    SystemPowerLog log(clock, &defaults, &session, QDBusConnection(QStringLiteral("none")), paths);
    EXPECT_EQ(read(log, clock.now().addDays(-1)), std::nullopt);
}

TEST_F(SystemPowerLogTest, AReadWhileOneRunsWaitsItsTurnOffTheMainThread)
{
    openJournal();
    const QByteArray go = QFile::encodeName(dir.filePath(QStringLiteral("go")));
    script("while [ ! -e '" + go + "' ]; do sleep 0.05; done\ncat '" JOURNAL_FIXTURES "/lid.json'");
    SystemPowerLog log(clock, &defaults, &session, QDBusConnection(QStringLiteral("none")), paths);
    QList<std::optional<PowerLog::Reading>> readings;
    for (int i = 0; i < 2; ++i)
        log.read(clock.now().addDays(-8), 10s, [&](std::optional<PowerLog::Reading> reading, double) {
            readings.append(std::move(reading));
        });
    // Only now may journalctl answer: a read that held the main thread for the one before would
    // have left that one to the watchdog.
    QFile(QFile::decodeName(go)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(testsupport::waitUntil([&] { return readings.size() == 2; }));
    ASSERT_TRUE(readings[0].has_value());
    ASSERT_TRUE(readings[1].has_value());
    EXPECT_FALSE(readings[0]->events.isEmpty());
    EXPECT_EQ(readings[0]->events, readings[1]->events);
}

TEST_F(SystemPowerLogTest, GoingAwayMidReadKillsJournalctlAndDropsEveryReadLeft)
{
    openJournal();
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    script(testsupport::notePidThenHang(pidFile));
    auto log = std::make_unique<SystemPowerLog>(clock, &defaults, &session, QDBusConnection(QStringLiteral("none")),
                                                paths);
    auto token = std::make_shared<int>();  // held by every copy of the callbacks
    const std::weak_ptr<int> held = token;
    int called = 0;
    for (int i = 0; i < 2; ++i)
        log->read(clock.now().addDays(-1), 60s,
                  [&called, token](std::optional<PowerLog::Reading>, double) { ++called; });
    token.reset();
    const pid_t pid = testsupport::notedPid(pidFile);
    ASSERT_GT(pid, 0);

    QElapsedTimer took;
    took.start();
    log.reset();
    EXPECT_LT(took.elapsed(), 5'000) << "going away never waits for journalctl";
    EXPECT_TRUE(testsupport::waitUntil([&] { return testsupport::processGone(pid); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return held.expired(); })) << "both reads are let go";
    QCoreApplication::processEvents();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(arguments().count(QStringLiteral("--system")), 1) << "the queued read never started journalctl";
}

TEST_F(SystemPowerLogTest, WithTheJournalClosedOurOwnLogOfLogindsSleepsIsRead)
{
    script("exit 0");
    {
        SystemPowerLog log(clock, &defaults, &session, QDBusConnection(QStringLiteral("none")), paths);
        EXPECT_FALSE(log.journalOpen());
        const QDateTime asleep = clock.now();
        session.sleep();
        clock.advance(7h);
        session.wake();
        const QDateTime awake = clock.now();
        clock.advance(1h);
        session.sleep();  // the app goes before this sleep ends

        const auto reading = read(log, asleep);
        ASSERT_TRUE(reading.has_value());
        EXPECT_TRUE(arguments().isEmpty());  // journalctl was not asked
        EXPECT_FALSE(reading->showsDarkWakes);
        ASSERT_EQ(reading->events.size(), 3);
        EXPECT_EQ(reading->events[0], (Event{asleep, Event::Sleep{Event::Why::other}, 7 * 3600}));
        EXPECT_EQ(reading->events[1], (Event{awake, Event::Wake{Event::Waker::other}, std::nullopt}));
        EXPECT_EQ(read(log, awake)->events.size(), 2);
    }
    // The next run keeps the finished sleep and drops the one whose end nobody saw.
    SystemPowerLog again(clock, &defaults, &session, QDBusConnection(QStringLiteral("none")), paths);
    const QList<Event> events = again.ownEvents(clock.now().addDays(-1));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].kind, (Event::Kind{Event::Wake{Event::Waker::other}}));

    // Two weeks on, a new sleep clears out the old ones.
    clock.advance(15 * 24h);
    session.sleep();
    session.wake();
    EXPECT_EQ(again.ownEvents(clock.now().addDays(-30)).size(), 2);
}

namespace {
QStringList* powerLogLines = nullptr;
} // namespace

TEST_F(SystemPowerLogTest, AnUnreadableOwnLogIsKeptAsideWithOneLineNotWrittenOver)
{
    const struct {
        const char* name;
        QVariant stored;
        const char* why;
    } cases[] = {
        {"not JSON", QVariant(QByteArray("[{\"asleep\": 1")), "invalid termination by number"},
        {"an object", QVariant(QByteArray("{\"asleep\": 1}")), "not a JSON array"},
        {"not data", QVariant(qint64(7)), "not data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Defaults kept;
        kept.set(QStringLiteral("sleepLog"), c.stored);
        QStringList lines;
        powerLogLines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (powerLogLines)
                powerLogLines->append(m);
        });
        SystemPowerLog log(clock, &kept, &session, QDBusConnection(QStringLiteral("none")), paths);
        qInstallMessageHandler(previous);
        powerLogLines = nullptr;
        EXPECT_EQ(lines, QStringList{QStringLiteral("Vantel: could not read sleepLog: %1").arg(QLatin1String(c.why))});
        const QString aside = QStringLiteral("sleepLog.unreadable-%1").arg(clock.now().toSecsSinceEpoch());
        EXPECT_EQ(kept.value(aside), c.stored);
        session.sleep();
        session.wake();
        EXPECT_EQ(kept.value(aside), c.stored);  // the next sleep writes a fresh log beside it
        EXPECT_EQ(log.ownEvents(clock.now().addDays(-1)).size(), 2);
    }
}

TEST_F(SystemPowerLogTest, BootTimeComesFromProcStat)
{
    QFile stat(dir.filePath(QStringLiteral("stat")));
    ASSERT_TRUE(stat.open(QIODevice::WriteOnly));
    stat.write("cpu  1 2 3\nintr 5\nbtime 1741990000\nprocesses 9\n");
    stat.close();
    EXPECT_EQ(SystemPowerLog::bootTime(stat.fileName()), QDateTime::fromSecsSinceEpoch(1741990000, QTimeZone::utc()));
    EXPECT_EQ(SystemPowerLog::bootTime(dir.filePath(QStringLiteral("missing"))), std::nullopt);

    SystemPowerLog log(clock, nullptr, nullptr, QDBusConnection(QStringLiteral("none")));
    const auto boot = log.bootTime();
    ASSERT_TRUE(boot.has_value());
    EXPECT_LT(*boot, QDateTime::currentDateTimeUtc());
}

#include "SystemPowerLogTest.moc"
