// Lays ten years of day records into a home folder, where the app keeps them, for outside.py's
// start-up comparison: bench_ten_year_home <home>.
#include "TenYears.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <home>\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral(".local/share/Vantel"));
    QDir().mkpath(folder);
    const platform::fake::FakeClock clock(QDateTime::currentDateTimeUtc());
    bench::tenYearStore(folder, QDate::currentDate(), clock, 28, [](std::mt19937& random) {
        DayRecord day;
        for (int hour = 8; hour < 19; ++hour)
            day.hours[size_t(hour)] = std::uniform_int_distribution<qint64>(0, 1800)(random);
        day.peakKPM = std::uniform_int_distribution<qint64>(0, 400)(random);
        day.fastestWPM = std::uniform_int_distribution<qint64>(0, 110)(random);
        day.usage.append({8 * 3600, 12 * 3600});
        day.activeMinutes = 200;
        return day;
    });
    return 0;
}
