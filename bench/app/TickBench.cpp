#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"
#include "app/AppModel.h"
#include "app/Brightness.h"
#include "app/Settings.h"
#include "economy/Inventory.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "menubar/MenuBarPress.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeBacklight.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputTap.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeNotifier.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "sound/Chimes.h"
#include "sound/Notifier.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "text/Words.h"
#include "watchers/FlashGuard.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One heartbeat while the user is away from the computer: what the app costs all day long.
void idleTick(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada"), QStringLiteral("ada")};
    Inventory inventory;
    Settings settings{defaults, account, inventory};
    platform::fake::FakeNotifier desktop;
    Notifier notifier{desktop};
    platform::fake::FakeLoginItem loginItem;
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness{backlight};
    TypingSounds typingSounds;
    Chimes chimes;
    SystemSounds systemSounds;
    MenuBarPress menuBarPress;
    MascotNews news{clock, defaults, random};
    MascotMemory memory;
    MascotFeelings feelings;
    Words words;
    SoundWatch soundWatch;
    LidWatch lidWatch;
    ScreenDimmer dimmer;
    FlashGuard flashGuard;
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    platform::fake::FakeInputTap input{&clock};
    KeyMonitor monitor{input, &typingSounds, &menuBarPress};
    AppModel model({.clock = clock, .random = random, .defaults = defaults, .settings = settings,
                    .desktopNotifications = desktop, .notifier = notifier, .loginItem = loginItem,
                    .brightness = brightness, .inventory = inventory, .typingSounds = typingSounds, .chimes = chimes,
                    .systemSounds = systemSounds, .menuBarPress = menuBarPress, .news = news, .memory = memory,
                    .feelings = feelings, .words = words, .soundWatch = soundWatch, .lidWatch = lidWatch, .dimmer = dimmer,
                    .flashGuard = flashGuard, .store = store, .monitor = monitor, .input = input});
    input.setSecondsSinceInput(600);
    model.start();
    clock.advance(std::chrono::minutes(10));
    for (auto _ : state) {
        clock.advance(std::chrono::seconds(1));
        input.setSecondsSinceInput(input.secondsSinceInput() + 1);
        model.tick();
    }
}
BENCHMARK(idleTick);

} // namespace
