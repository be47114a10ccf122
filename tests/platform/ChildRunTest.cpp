#include "platform/linux/ChildRun.h"

#include "support/ChildPid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::native::ChildRun;
using platform::native::ChildStop;
using namespace std::chrono_literals;

namespace {

// Small stand-ins for the system tool, each a real child program.
class ChildRunTest : public ::testing::Test {
protected:
    QString script(const char* name, const QByteArray& body)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    std::pair<bool, QByteArray> run(ChildRun child)
    {
        QByteArray out;
        const bool ok = child.run([&](const char* data, qsizetype size) {
            EXPECT_LE(size, ChildRun::kChunk);
            out.append(data, size);
        });
        return {ok, out};
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ChildRunTest, OnlyAChildThatPrintsAndExitsWellGivesItsOutput)
{
    QByteArray fixture;
    for (int i = 0; i < 5000; ++i)
        fixture += "line " + QByteArray::number(i) + " of the recorded log\n";
    QFile file(dir.filePath(QStringLiteral("fixture.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixture);
    file.close();

    const auto [printed, out] = run({script("prints", "exec cat \"$1\""), {file.fileName()}});
    EXPECT_TRUE(printed);
    EXPECT_EQ(out, fixture);

    const auto [failed, partial] = run({script("fails", "echo half; exit 1"), {}});
    EXPECT_FALSE(failed);
    EXPECT_EQ(partial, "half\n");  // seen, but the caller drops it with the failed run
}

TEST_F(ChildRunTest, AHangingChildIsKilledByTheWatchdog)
{
    QElapsedTimer took;
    took.start();
    const auto [ok, out] = run({script("hangs", "echo started; exec sleep 60"), {}, 300ms});
    EXPECT_FALSE(ok);
    EXPECT_LT(took.elapsed(), 10'000);
}

TEST_F(ChildRunTest, AChildPrintingPastTheByteCapIsCutOff)
{
    ChildRun child{script("floods", "exec yes 'a long line of a log that never ends'"), {}};
    child.byteCap = 1024 * 1024;
    const auto [ok, out] = run(child);
    EXPECT_FALSE(ok);
    EXPECT_LE(out.size(), child.byteCap);
}

TEST_F(ChildRunTest, TheEnvironmentIsReducedAndNoShellReadsTheArguments)
{
    qputenv("VANTEL_CHILD_SECRET", "leaked");
    const auto [ok, out] = run({script("env", "printf '%s|%s|%s' \"$VANTEL_CHILD_SECRET\" \"$PATH\" \"$1\""),
                                {QStringLiteral("$(touch nope); *")}});
    qunsetenv("VANTEL_CHILD_SECRET");
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "|/usr/bin:/bin|$(touch nope); *");
    EXPECT_FALSE(run({QStringLiteral("journalctl"), {}}).first) << "a bare name is never looked up";
    EXPECT_FALSE(run({dir.filePath(QStringLiteral("missing")), {}}).first);
}

TEST_F(ChildRunTest, AStopFromAnotherThreadKillsTheChildAndRefusesLaterRuns)
{
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    const ChildRun hangs{script("hangs", testsupport::notePidThenHang(pidFile)), {}, 60s};
    ChildStop stop;
    std::atomic<bool> ok = true;
    std::thread runner([&] { ok = hangs.run([](const char*, qsizetype) {}, &stop); });
    const pid_t pid = testsupport::notedPid(pidFile);
    QElapsedTimer took;
    took.start();
    stop.stop();
    runner.join();
    EXPECT_FALSE(ok);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(testsupport::processGone(pid)) << "killed and reaped before the run returned";
    EXPECT_LT(took.elapsed(), 5'000) << "the stop, not the watchdog, ended it";

    const QString touched = dir.filePath(QStringLiteral("touched"));
    EXPECT_FALSE(ChildRun({script("touches", "touch \"$1\""), {touched}}).run([](const char*, qsizetype) {}, &stop));
    EXPECT_FALSE(QFile::exists(touched)) << "a stopped run starts no child";
}
