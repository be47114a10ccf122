// One frame of the darts play area while a dart flies, on an offscreen image of device pixel ratio
// 2 (target: under 4 ms): a hot, windy board and a dart on its way to it. The
// wallet's server is a stand-in that answers at once with a fixed board and landing.
#include "Counts.h"
#include "OffscreenApp.h"

#include "economy/Inventory.h"
#include "economy/WalletCall.h"
#include "economy/WalletServer.h"
#include "games/DartsGame.h"
#include "games/TossGame.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

namespace {

// A server that answers the board and each throw on the next turn with the same board; nothing else.
class CannedBoard final : public WalletServer {
public:
    bool joined() const override { return true; }
    Problem problem(const QString& reason) const override { return {reason, {}, reason}; }
    WalletCall* wallet(QObject* maker) override { return offline(maker); }
    WalletCall* open(const QJsonObject&, QObject* maker) override { return offline(maker); }
    WalletCall* payDays(const QJsonArray&, QObject* maker) override { return offline(maker); }
    WalletCall* payHour(const QJsonObject&, QObject* maker) override { return offline(maker); }
    WalletCall* prices(QObject* maker) override { return offline(maker); }
    WalletCall* spin(QObject* maker) override { return offline(maker); }
    WalletCall* buy(const QString&, QObject* maker) override { return offline(maker); }
    WalletCall* board(QObject* maker) override
    {
        return WalletCall::answered(R"({"round": )" + boardJson + R"(, "tossesLeft": 8, "points": 500, "heat": 3})",
                                    maker);
    }
    WalletCall* toss(double, double, double, QObject* maker) override
    {
        return WalletCall::answered(
            R"({"landing": {"x": 160, "y": 120}, "won": 60, "points": 535, "tossesLeft": 7, "heat": 3, "next": )"
                + boardJson + "}",
            maker);
    }

private:
    WalletCall* offline(QObject* maker) const { return WalletCall::failing(problem(QStringLiteral("offline")), maker); }
    const QByteArray boardJson = R"({"x": 150, "y": 130, "distance": 4.5, "radius": 80, "wind": 2})";
};

} // namespace

void DartsFrame(benchmark::State& state)
{
    bench::ensureOffscreenWidgets();
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations{dir.path()};
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    CannedBoard server;
    Inventory inventory{dir.filePath(QStringLiteral("collection.json")), clock, {.server = &server}};
    DartsGame game({.inventory = inventory,
                    .duels = nullptr,
                    .clock = clock,
                    .random = random,
                    .later = [](std::chrono::milliseconds, std::function<void()>) {},
                    .effects = {},
                    .say = {}},
                   std::nullopt, {});
    Inventory::Wallet wallet;
    wallet.points = 500;
    wallet.tossesLeft = 8;
    inventory.apply(wallet);
    TossGame view(theme, InterfaceText(defaults, translations, words), [](Chime) {}, game);
    game.setUp();
    QCoreApplication::processEvents();  // the board's answer
    game.drag(QSizeF(-20, 110));
    game.release();
    QCoreApplication::processEvents();  // the throw's answer
    clock.advance(std::chrono::milliseconds(300));
    QImage image(QSize(700, 740), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.paintAt(painter, clock.monotonicMs(), clock.now());
    }
}
BENCHMARK(DartsFrame)->Unit(benchmark::kMillisecond)->Apply(bench::countable);

} // namespace
