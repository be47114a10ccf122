#pragma once
#include "OffscreenApp.h"

#include "economy-screen/CardServices.h"
#include "economy-screen/VantelScreen.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotView.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"
#include "support/MascotFakes.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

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

// The your-mascot card made with `services`, shown on a screen of `ratio`, its stage's mascot made
// as the dashboard makes it.
struct ShownCard {
    testsupport::MascotFakes mascot;
    MascotView* figure = nullptr;
    std::unique_ptr<VantelScreen> card;
    qreal ratio = 1;

    ShownCard(CardServices& services, qreal ratio) : ratio(ratio)
    {
        services.makeMascot = [this](QWidget* parent) {
            figure = new MascotView(mascot.services(),
                                    MascotView::Sources{.state = [](const QDateTime&) { return MascotState{}; },
                                                        .describe = [](const MascotState&) { return QString(); },
                                                        .defaults = mascot.defaults, .inventory = mascot.inventory,
                                                        .clock = mascot.clock,
                                                        .brightness = [] { return std::optional<double>(0.6); }},
                                    136, true, parent);
            return figure;
        };
        card = std::make_unique<VantelScreen>(services);
        card->resize(1100, 699);
        QScreen* screen = bench::screen(ratio);
        card->setScreen(screen);
        card->move(screen->geometry().topLeft() + QPoint(40, 40));
        card->show();
        QCoreApplication::processEvents();
    }
    // The stage's mascot in a shown window, past its first showing off and into its breath; no act
    // of its own comes.
    void rest()
    {
        mascot.window.set(true, true, true, ratio);
        if (!figure)
            return;
        MascotHost& host = figure->layerView().host();
        host.setEntersOnFocus(false);
        for (int i = 0; i < 600; ++i) {
            mascot.clock.advance(std::chrono::milliseconds(100));
            host.brain().setNextAct(1e12);
            host.tick();
        }
    }
};

} // namespace bench
