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
    bench::tenYearStore(folder, QDate::currentDate(), clock, 28, bench::officeDay);
    return 0;
}
