#pragma once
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
#include <QThreadPool>

#include <gtest/gtest.h>

// The central model on fakes, with a user whose last input the test moves.
struct ModelFixture : ::testing::Test {
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc())};
    platform::fake::FakeRandom random{{}, 0.9};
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
    bool active = false;
    QDateTime lastInput = clock.now();

    ModelFixture() { idleNow(); }  // the user was just at the keys

    AppModel::Services services()
    {
        return {.clock = clock, .random = random, .defaults = defaults, .settings = settings,
                .desktopNotifications = desktop, .notifier = notifier, .loginItem = loginItem,
                .brightness = brightness, .inventory = inventory, .typingSounds = typingSounds, .chimes = chimes,
                .systemSounds = systemSounds, .menuBarPress = menuBarPress, .news = news, .memory = memory,
                .feelings = feelings, .words = words, .soundWatch = soundWatch, .lidWatch = lidWatch, .dimmer = dimmer,
                .flashGuard = flashGuard, .store = store, .monitor = monitor, .input = input,
                .appActive = [this] { return active; }};
    }
    std::unique_ptr<AppModel> model = std::make_unique<AppModel>(services());

    void settle()
    {
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    void idleNow() { input.setSecondsSinceInput(double(lastInput.msecsTo(clock.now())) / 1000.0); }
    // A key press now (a letter unless told), as the capture thread hands it over.
    void press(int keyCode = 0)
    {
        platform::InputTap::KeyEvent event;
        event.keyCode = keyCode;
        input.send(event);
        lastInput = clock.now();
        idleNow();
    }
    // Seconds of typing, one press and one tick a second.
    void type(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            press();
            model->tick();
        }
    }
    // Seconds without input, one tick each.
    void pause(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            idleNow();
            model->tick();
        }
    }
    // The computer sleeps: no ticks at all.
    void sleep(int seconds)
    {
        clock.advance(std::chrono::seconds(seconds));
        idleNow();
    }
    // A fresh process on the same stored state.
    void restart()
    {
        model->persistFatigue(clock.now());
        model = std::make_unique<AppModel>(services());
        model->start();
        settle();
    }
    QStringList posted()
    {
        settle();
        QStringList keys;
        for (const auto& n : desktop.posted)
            keys.append(n.identifier);
        return keys;
    }
};
