#pragma once
#include "OffscreenApp.h"

#include "economy-screen/CardServices.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Theme.h"

#include <QTemporaryDir>

namespace bench {

// What the economy's benches make a card's views with, offscreen: the defaults, the theme, the
// texts, a fake clock and chance, and a wallet kept in a folder of its own.
struct CardWorld {
    struct Application {
        Application() { ensureOffscreenWidgets(); }
    } application;
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations{dir.path()};
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    testsupport::HeldWallet heldWallet{dir.filePath(QStringLiteral("collection.json")), clock};
    Inventory& inventory = *heldWallet;
    CardServices services{theme, InterfaceText(defaults, translations, words), inventory, defaults, clock, random, {},
                          [](std::chrono::milliseconds, std::function<void()>) {}, {}};
};

} // namespace bench
