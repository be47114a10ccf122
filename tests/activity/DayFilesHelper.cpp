// A second process for the day-file tests: reads a folder's day files with a fresh store and prints
// them, or saves over and over until it is killed.
#include "activity/KeyStore.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(QByteArray(argv[3]).toLongLong(), QTimeZone::utc());
    if (mode == QLatin1String("dump"))
        return dump(file, now);
    if (mode == QLatin1String("churn"))
        return churn(file, now);
    return 2;
}
