// A second process for the day-file tests: reads a folder's day files with a fresh store and prints
// them, saves over and over until it is killed, or saves into a full disk.
#include "activity/KeyStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/FileDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

int dump(const QString& file, const QDateTime& now)
{
    platform::fake::FakeClock clock(now);
    KeyStore store(file, clock);
    QByteArray out;
    for (const auto& [key, record] : store.days()) {
        out += key.toUtf8() + ' ';
        record->writeJson(out);
        out += '\n';
    }
    fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

void say(const QByteArray& line)
{
    fwrite(line.constData(), 1, size_t(line.size()), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

// Every round changes an old day and today, so each save rewrites the whole days.json.
int churn(const QString& file, const QDateTime& now)
{
    platform::fake::FakeClock clock(now);
    KeyStore store(file, clock);
    for (qint64 round = 0;; ++round) {
        clock.advance(std::chrono::seconds(1));
        store.recordPointer(1, 0, 1, clock.now().addDays(-(round % 3000) - 1));
        store.record({KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), round % 50, 0, false}}, clock.now());
        store.save();
        printf("saved %lld\n", round);
        fflush(stdout);
    }
}

// Each round, one of the saves the program makes: today alone (today.json and today's hours),
// an older day too (days.json), a press on an older day (its hours file), or a defaults write.
// After each finished save: "saved <today's presses> <the defaults' count of writes>".
int churnAll(const QString& file, const QDateTime& now, quint32 seed)
{
    platform::fake::FakeClock clock(now);
    KeyStore store(file, clock);
    platform::native::FileDefaults defaults(QFileInfo(file).dir().filePath(QStringLiteral("defaults.json")));
    QRandomGenerator random(seed);
    qint64 defaultsRound = defaults.integer(QStringLiteral("round")).value_or(-1);
    for (qint64 round = 0;; ++round) {
        clock.advance(std::chrono::seconds(1));
        const QDateTime older = clock.now().addDays(-random.bounded(1, 700));
        switch (random.bounded(4)) {
        case 0:
            break;
        case 1:
            store.recordPointer(1, 0, 1, older);
            break;
        case 2:
            store.record({KeyMonitor::Press{older.toMSecsSinceEpoch(), round % 50, 0, false}}, clock.now());
            break;
        case 3:
            // Counts on from what the last process wrote, so a lost write shows as a smaller value.
            defaults.set(QStringLiteral("round"), defaultsRound + 1);
            if (!defaults.sync())
                return 1;
            defaultsRound += 1;
            break;
        }
        store.record({KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), round % 50, 0, false}}, clock.now());
        store.save();
        say("saved " + QByteArray::number(store.today().total()) + ' ' + QByteArray::number(defaultsRound));
    }
}

void printLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    say("log: " + message.toUtf8());
}

// Saves `rounds` times, 15 s apart, into a disk that takes no byte (a file-size limit of zero,
// with SIGXFSZ ignored so a write fails instead of killing the process); each round adds a press
// today and on an older day, and a defaults value. With "room", the limit is lifted afterwards and
// everything is saved once more. Prints the log lines and "kept <today's presses> <defaults round>".
int full(const QString& file, const QDateTime& now, int rounds, bool room)
{
    qInstallMessageHandler(printLog);
    platform::fake::FakeClock clock(now);
    KeyStore store(file, clock);
    platform::native::FileDefaults defaults(QFileInfo(file).dir().filePath(QStringLiteral("defaults.json")));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t roomy = limit.rlim_cur;
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;

    for (int round = 0; round < rounds; ++round) {
        clock.advance(std::chrono::seconds(15));
        store.record({KeyMonitor::Press{clock.now().addDays(-3).toMSecsSinceEpoch(), 7, 0, false},
                      KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 7, 0, false}},
                     clock.now());
        store.save();
        defaults.set(QStringLiteral("round"), round);
        defaults.sync();
    }
    say("kept " + QByteArray::number(store.today().total()) + ' '
        + QByteArray::number(defaults.integer(QStringLiteral("round")).value_or(-1)));
    if (room) {
        limit.rlim_cur = roomy;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        clock.advance(std::chrono::seconds(15));
        store.save();
        defaults.sync();
        say("room");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(QByteArray(argv[3]).toLongLong(), QTimeZone::utc());
    if (mode == QLatin1String("dump"))
        return dump(file, now);
    if (mode == QLatin1String("churn"))
        return churn(file, now);
    if (mode == QLatin1String("churn-all") && argc == 5)
        return churnAll(file, now, quint32(QByteArray(argv[4]).toUInt()));
    if (mode == QLatin1String("full") && argc == 6)
        return full(file, now, QByteArray(argv[4]).toInt(), QByteArray(argv[5]) == "room");
    return 2;
}
