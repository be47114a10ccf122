// The day history's rows over ten years of days, and one render of the card of the day, as a
// click on the share button makes it.
#include "TenYears.h"

#include "activity/KeyNames.h"
#include "dashboard/DayRow.h"
#include "dashboard/ShareCard.h"
#include "support/HeldWallet.h"
#include "talk/AppInfo.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeyLayout.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/Settings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        Fonts::registerAll();
        return made;
    }();
    return *app;
}

struct World {
    QTemporaryDir dir;
    platform::fake::FakeClock clock;
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    Translations translations;
    Words words;
    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout, defaults, translations, words};
    platform::fake::FakeRandom random;

    World()
    {
        store = bench::tenYearStore(dir.path(), clock.now().date(), clock, 7, [](std::mt19937& r) {
            DayRecord day;
            for (int h = 8; h < 19; ++h)
                day.hours[h] = qint64(r() % 900);
            for (int k = 0; k < 50; ++k)
                day.keys.insert(k, qint64(r() % 400));
            day.shortcuts = {{2056, qint64(r() % 90)}, {2057, qint64(r() % 60)}};
            day.appPresses = {{"org.gnome.Terminal", qint64(r() % 3000)}, {"org.mozilla.firefox", qint64(r() % 2000)}};
            day.usage = {{8 * 3600, 12 * 3600}, {13 * 3600, 18 * 3600}};
            day.peakKPM = qint64(r() % 400);
            day.activeMinutes = qint64(r() % 400);
            return day;
        });
        history = std::make_unique<KeyHistory>(*store);
    }
};

void DayTableRows(benchmark::State& state)
{
    World world;
    const Fmt fmt(world.defaults, world.translations, world.words);
    const DayRow::Say say = [](const Phrase& phrase) { return phrase.written(); };
    DayTableModel model;
    for (int i = 1; i < state.range(0) / DayTableModel::step; ++i)
        model.showMore();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.build(*world.history, fmt, say));
}
BENCHMARK(DayTableRows)->Arg(30)->Arg(3650)->Unit(benchmark::kMillisecond);

void CardRender(benchmark::State& state)
{
    application();
    World world;
    const AppInfo apps(nullptr);
    const ShareCard::Sources sources{*world.history, world.settings, world.defaults, world.translations, world.words,
                                     world.names, apps, world.inventory, world.random, nullptr,
                                     QStringLiteral("vantel")};
    for (auto _ : state)
        benchmark::DoNotOptimize(ShareCard::render(sources, std::nullopt));
}
BENCHMARK(CardRender)->Unit(benchmark::kMillisecond);

} // namespace
