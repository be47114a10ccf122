// What the mascot senses now over ten years of history, its answer to each kind of device event
// and what it noticed, with every key of the sense tables in the deck (target: under 1 ms a call).
#include "TenYears.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeCameras.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePowerSource.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeWorkspace.h"
#include "talk/AppInfo.h"
#include "talk/SenseLines.h"
#include "talk/SenseTalk.h"
#include "talk/Talk.h"
#include "text/Words.h"
#include "watchers/DeviceWatch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const QDateTime senseNow(QDate(2026, 3, 13), QTime(23, 10), QTimeZone::utc());

DayRecord senseDay(std::mt19937& random)
{
    DayRecord r;
    for (int h = 8; h < 19; ++h)
        r.hours[h] = 800 + random() % 1500;
    for (int s = 0; s < 6; ++s)
        r.usage.append({28800 + s * 5400, 28800 + s * 5400 + 4000});
    return r;
}

struct SenseYears {
    QTemporaryDir dir;
    platform::fake::FakeClock clock{senseNow};
    std::unique_ptr<KeyStore> store;
    platform::Defaults defaults;
    platform::fake::FakePowerSource power;
    platform::fake::FakeCameras cameras;
    DeviceWatch device{DeviceWatch::Services{.clock = clock, .defaults = nullptr, .power = power, .cameras = cameras,
                                             .sound = nullptr, .callsToday = {},
                                             .later = [](std::chrono::milliseconds, std::function<void()>) {}}};
    platform::fake::FakeWorkspace workspace;
    platform::fake::FakeAppCategories categories;
    AppInfo appInfo{&categories};
    platform::fake::FakeRandom random{{}, 0.3};
    Words words;
    MascotMemory memory{clock, defaults};
    Lines::WorkdayOnly workdayOnly;
    SenseTalk talk{SenseTalk::Services{.clock = clock, .random = random, .defaults = defaults, .words = words,
                                       .memory = memory, .workdayOnly = workdayOnly, .device = &device,
                                       .sound = nullptr, .workspace = &workspace, .categories = &categories,
                                       .appInfo = &appInfo,
                                       .model = [] { return std::optional(SenseTalk::Model{.fatigue = 1.1, .brightness = 0.8,
                                                                                           .sessionStart = senseNow.addSecs(-5400),
                                                                                           .resting = false,
                                                                                           .sleepWindow = SleepWindow{30, 450, 9, std::nullopt}}); },
                                       .tracksApps = [] { return true; },
                                       .character = [] { return MascotCharacter::robo; }}};

    SenseYears()
    {
        store = bench::tenYearStore(dir.path(), senseNow.date(), clock, 13, senseDay);
        power.setBattery(18, false);
        device.start();
        categories.installed.insert(QStringLiteral("org.blender.Blender"), {QStringLiteral("Blender"), QString()});
        workspace.setFrontApp(QStringLiteral("org.blender.Blender"));
        Words::Deck deck;
        deck.build = QStringLiteral("bench");
        deck.saidIn = QStringLiteral("en");
        QHash<QString, QString> said;
        const auto add = [&said](const SenseLines::Line& line) {
            if (!line.key.isEmpty())
                said.insert(line.key, line.key + QStringLiteral(" {0} {1}"));
            if (!line.turkish.isEmpty())
                said.insert(line.turkish, line.turkish + QStringLiteral(" {0} {1}"));
        };
        for (const QString& builder : SenseLines::builders())
            for (const SenseLines::Group& group : SenseLines::groups(builder))
                for (const SenseLines::Line& line : group.lines)
                    add(line);
        for (const auto& character : SenseLines::touches())
            for (const auto& lines : character)
                for (const SenseLines::Line& line : lines)
                    add(line);
        for (const SenseLines::Bracket& bracket : SenseLines::together())
            add(bracket.line);
        deck.said = said;
        words.install(deck);
    }
    static SenseYears& shared()
    {
        static SenseYears years;
        return years;
    }
};

void BM_SensesGather(benchmark::State& state)
{
    SenseYears& years = SenseYears::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(years.talk.gather(*years.store, senseNow));
}
BENCHMARK(BM_SensesGather)->Unit(benchmark::kMicrosecond);

// The whole answer as the header asks for it: the snapshot, then one event's pool and its draw.
void BM_Sensed(benchmark::State& state)
{
    SenseYears& years = SenseYears::shared();
    CameraUse use;
    use.start = senseNow.addSecs(-1800);
    use.end = senseNow;
    const DeviceWatch::News::What events[] = {
        DeviceWatch::News::CameraOn{use},
        DeviceWatch::News::CameraOff{use, use},
        DeviceWatch::News::PluggedIn{PowerState{18, true, true, false, 90}, 30, 11000},
        DeviceWatch::News::Low{10, 9},
        DeviceWatch::News::Hot{46.2},
        DeviceWatch::News::ThermalRise{DeviceWatch::Thermal::critical},
    };
    const DeviceWatch::News::What& what = events[state.range(0)];
    MascotState mascot;
    mascot.fatigue = 1.1;
    for (auto _ : state) {
        talk::Senses senses = years.talk.gather(*years.store, senseNow);
        if (std::holds_alternative<DeviceWatch::News::CameraOff>(what))
            years.talk.stretchOf(use, *years.store, senseNow, senses);
        benchmark::DoNotOptimize(years.talk.reaction(what, senses, mascot));
    }
}
BENCHMARK(BM_Sensed)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// A snapshot in which nearly every noticed table has something to say: a long camera day, a worn
// battery of many cycles running warm, hours off the charger and a full said list.
talk::Senses everythingNoticed(talk::Senses senses)
{
    for (int i = 0; i < 5; ++i) {
        CameraUse use;
        use.start = senseNow.addSecs(-3600 * (i + 2));
        use.end = use.start.addSecs(i == 0 ? 6000 : 1200);
        use.withMic = i % 2 == 0;
        senses.cameraToday.append(use);
    }
    senses.cameraYesterday = 45;
    senses.cameraWeek = 420;
    BatteryFacts battery;
    battery.health = 78;
    battery.cycles = 820;
    battery.ratedCycles = 1000;
    battery.temperature = 38.4;
    battery.hottestEver = 46;
    battery.condition = QStringLiteral("Service Recommended");
    battery.lowestToday = 8;
    battery.watts = 30;
    senses.battery = battery;
    senses.cyclesSince = talk::Senses::Since{4, 30};
    senses.hottestToday = 39.2;
    senses.thermal = talk::Senses::Thermal::fair;
    senses.lowPower = true;
    senses.power = PowerState{40, false, false, false, 150};
    senses.unpluggedSince = senseNow.addSecs(-3 * 3600);
    senses.percentAtSwitch = 100;
    senses.unplugs = 5;
    senses.toBed = 80;
    senses.toGoal = 2000;
    senses.pace = 12.5;
    senses.wpm = 70;
    senses.usualWPM = 60;
    senses.stretch = 100;
    senses.lastBreak = talk::Senses::Break{15, 60, 55, false};
    return senses;
}

// What the mascot noticed, as the chat's noticed topic asks for it: every noticed table, the
// touch and the choice of four. 0: the snapshot as gathered, gathered each time; 1: everything to
// notice, the snapshot ready.
void BM_SensesNoticed(benchmark::State& state)
{
    SenseYears& years = SenseYears::shared();
    for (int i = 0; i < 90; ++i)
        years.memory.said(QStringLiteral("a line said lately, number %1").arg(i));
    const bool gathered = state.range(0) == 0;
    Talk::Facts facts;
    facts.senses = everythingNoticed(years.talk.gather(*years.store, senseNow));
    qint64 lines = 0;
    for (auto _ : state) {
        if (gathered)
            facts.senses = years.talk.gather(*years.store, senseNow);
        const QStringList noticed = Talk::sensesNoticed(facts, &years.talk);
        lines += noticed.size();
        benchmark::DoNotOptimize(noticed);
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SensesNoticed)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
