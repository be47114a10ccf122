#include "platform/Defaults.h"
#include "platform/fake/FakeUserAccount.h"
#include "platform/linux/FileDefaults.h"
#include "support/HeldWallet.h"
#include "ui/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Settings are read anew at every call, many times a second from the heartbeat: a read must be cheap.
static void BM_SettingsRead(benchmark::State& state)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("breakMinutes"), 45);
    defaults.set(QStringLiteral("breakReminders"), false);
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings(defaults, account, inventory);
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.breakMinutes());
        benchmark::DoNotOptimize(settings.breakReminders());
    }
}
BENCHMARK(BM_SettingsRead);

// A whole write of a store the size of a long-used one.
static void BM_DefaultsSave(benchmark::State& state)
{
    QTemporaryDir dir;
    platform::native::FileDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    for (int i = 0; i < 200; ++i)
        defaults.set(QStringLiteral("key%1").arg(i), QStringLiteral("a value of some length %1").arg(i));
    int n = 0;
    for (auto _ : state) {
        defaults.set(QStringLiteral("counter"), ++n);
        benchmark::DoNotOptimize(defaults.sync());
    }
}
BENCHMARK(BM_DefaultsSave);
