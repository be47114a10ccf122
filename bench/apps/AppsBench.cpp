// The installed apps' index and the app lookups that views make at every redraw.
#include "OffscreenApp.h"
#include "platform/linux/DesktopApps.h"
#include "talk/AppInfo.h"
#include "talk/AppTalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A data folder of 500 desktop files, as a well-stocked desktop has.
struct Installed {
    QTemporaryDir dir;
    Installed()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/applications"));
        for (int i = 0; i < 500; ++i) {
            QFile file(dir.path() + QStringLiteral("/applications/org.example.App%1.desktop").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=App %1\nName[de]=Programm %1\n"
                                      "Name[tr]=Uygulama %1\nGenericName=Something\nComment=Does things\n"
                                      "Exec=/usr/bin/app%1 %U\nIcon=org.example.App%1\nStartupWMClass=App%1\n"
                                      "Categories=Utility;Development;\nKeywords=one;two;three;\n\n"
                                      "[Desktop Action New]\nName=New Window\nExec=/usr/bin/app%1 --new\n")
                           .arg(i)
                           .toUtf8());
        }
    }
};

void indexOfFiveHundredApps(benchmark::State& state)
{
    Installed installed;
    for (auto _ : state) {
        platform::native::DesktopApps apps({installed.dir.path()}, QStringLiteral("tr_TR.UTF-8"));
        benchmark::DoNotOptimize(apps.app(QStringLiteral("org.example.App250")));  // the first ask reads them all
    }
}
BENCHMARK(indexOfFiveHundredApps)->Unit(benchmark::kMillisecond);

void warmLookup(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    Installed installed;
    platform::native::DesktopApps apps({installed.dir.path()}, QString());
    const AppInfo info(&apps);
    const QString id = QStringLiteral("org.example.App42");
    info.lookup(id);
    for (auto _ : state)
        benchmark::DoNotOptimize(info.lookup(id));
}
BENCHMARK(warmLookup);

void catalogueEntryByPrefix(benchmark::State& state)
{
    const AppTalk apps;
    const QString id = QStringLiteral("com.google.chrome.canary");
    for (auto _ : state)
        benchmark::DoNotOptimize(apps.entry(id, [](const QString& name) { return name; }));
}
BENCHMARK(catalogueEntryByPrefix);

} // namespace
