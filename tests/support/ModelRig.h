#pragma once
// The central model on fakes: every service it works with, for tests and benchmarks.
#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"
#include "app/ModelParts.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "menubar/MenuBarPress.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeBacklight.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputTap.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeNotifications.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeScreenSampler.h"
#include "platform/fake/FakeUserAccount.h"
#include "sound/Chimes.h"
#include "sound/Notifier.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "support/HeldWallet.h"
#include "text/Words.h"
#include "ui/Settings.h"
#include "watchers/FlashGuard.h"
#include "watchers/ScreenBrightness.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

struct ModelRig {
    // `folderTemplate` places the day files (as QTemporaryDir takes it); by default the system's
    // temporary folder.
    explicit ModelRig(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc()),
                      double chance = 0.5, const QString& folderTemplate = {})
        : clock(start), random({}, chance), folder(folderTemplate.isEmpty() ? QDir::tempPath() + QStringLiteral("/vantel-rig-XXXXXX") : folderTemplate)
    {
        monitor.addObserver(typingSounds);
        monitor.addObserver(menuBarPress);
    }

    // A folder in memory where the system has one: for simulations that save thousands of times.
    static QString memoryFolder()
    {
        const QString shm = QStringLiteral("/dev/shm");
        return QFileInfo(shm).isWritable() ? shm + QStringLiteral("/vantel-rig-XXXXXX") : QString();
    }

    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada"), QStringLiteral("ada")};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    platform::fake::FakeNotifications desktop;
    Notifier notifier{desktop};
    platform::fake::FakeLoginItem loginItem;
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness{backlight};
    TypingSounds typingSounds;
    Chimes chimes;
    SystemSounds systemSounds;
    MenuBarPress menuBarPress;
    MascotNews news{clock, defaults, random};
    MascotMemory memory{clock, defaults};
    MascotFeelings feelings{clock, defaults, memory};
    Words words;
    QSet<quint64> workdayOnly;
    SoundWatch soundWatch;
    LidWatch lidWatch;
    ScreenDimmer dimmer{{.brightness = brightness, .defaults = &defaults, .random = random, .clock = clock,
                         .memory = &memory}};
    platform::fake::FakeScreenSampler sampler;
    FlashGuard flashGuard{{.brightness = brightness, .sampler = &sampler, .clock = clock, .defaults = &defaults}};
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    platform::fake::FakeInputTap input{&clock};
    KeyMonitor monitor{input};

    // `sound` and `mind` stand in for the rig's own sound watcher and memory when given, and `tap`
    // with the monitor `keys` reading it for the fake tap.
    ModelParts::Services services(std::function<bool()> appActive = [] { return false; },
                                  SoundWatch* sound = nullptr, MascotMemory* mind = nullptr,
                                  platform::InputTap* tap = nullptr, KeyMonitor* keys = nullptr)
    {
        return {.clock = clock, .random = random, .defaults = defaults, .settings = settings,
                .notifications = desktop, .notifier = notifier, .loginItem = loginItem,
                .brightness = brightness, .inventory = inventory, .typingSounds = typingSounds,
                .systemSounds = systemSounds, .menuBarPress = menuBarPress, .news = news, .memory = mind ? *mind : memory,
                .feelings = feelings, .words = words, .workdayOnly = workdayOnly, .soundWatch = sound ? *sound : soundWatch,
                .lidWatch = lidWatch, .dimmer = dimmer, .flashGuard = flashGuard, .store = store,
                .monitor = keys ? *keys : monitor, .input = tap ? *tap : input, .appActive = std::move(appActive)};
    }
};
