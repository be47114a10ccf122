// Lays ten years of day records into a home folder, where the app keeps them, for outside.py's
// start-up comparison: bench_ten_year_home <home> [--busy]. Office days by default; --busy makes
// every day as full as years of heavy use leave them (keys, shortcuts, apps, pointer).
#include "TenYears.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--busy") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: %s <home> [--busy]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral(".local/share/Vantel"));
    QDir().mkpath(folder);
    const platform::fake::FakeClock clock(QDateTime::currentDateTimeUtc());
    if (argc == 3)
        bench::tenYearStore(folder, QDate::currentDate(), clock, 28, bench::busyDay);
    else
        bench::tenYearStore(folder, QDate::currentDate(), clock, 28, bench::officeDay);
    return 0;
}
