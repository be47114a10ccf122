// One display frame of a visit drawn at device pixel ratio 2, and one tick of the click-through:
// the two things a visit costs while it is on screen.
#include "friends/HelloRecord.h"
#include "OffscreenApp.h"

#include "games/Visitor.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeVisitorWindow.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Theme.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace {

struct World {
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations;
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random;
    platform::fake::FakeVisitorWindow desktop;
    Visitor::Stage stage{.talk = {defaults, translations, words, clock, random},
                         .theme = theme,
                         .window = desktop,
                         .play = {},
                         .babble = {},
                         .ownMascot = [] { return MascotCharacter::razare; }};
};

friendsrecords::Hello gift()
{
    friendsrecords::Hello hello;
    hello.id = QStringLiteral("bench");
    hello.kind = QStringLiteral("gift");
    hello.costume = QStringLiteral("beanie");
    hello.from.nickname = QStringLiteral("Ayla");
    return hello;
}

void visitFrame(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    World world;
    const Visitor::Visit visit(world.stage.talk, gift(), friendsrecords::GiftOutcome::yours, false, 250, false);
    QImage image(760, 500, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    double t = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Visitor::paintScene(painter, Visitor::SceneFrame::at(visit, t, std::nullopt), world.stage, 250);
        t = t > 6.5 ? 0 : t + 1.0 / 60;
    }
}
BENCHMARK(visitFrame)->Unit(benchmark::kMicrosecond);

// The same display frames as the panel draws them: a frame that shows what the one on screen shows
// is not drawn at all, and the layers that stand come from their kept pictures. "drawn" is the share
// of display frames drawn.
void visitFrameAsThePanelDraws(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    World world;
    const Visitor::Visit visit(world.stage.talk, gift(), friendsrecords::GiftOutcome::yours, false, 250, false);
    QImage image(760, 500, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    Visitor::KeptScene kept;
    std::optional<Visitor::SceneFrame> shown;
    double t = 0;
    double drawn = 0;
    for (auto _ : state) {
        const Visitor::SceneFrame frame = Visitor::SceneFrame::at(visit, t, std::nullopt);
        if (!shown || !(frame == *shown)) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            Visitor::paintScene(painter, frame, world.stage, 250, &kept);
            shown = frame;
            ++drawn;
        }
        t = t > 6.5 ? 0 : t + 1.0 / 60;
    }
    state.counters["drawn"] = benchmark::Counter(drawn / double(state.iterations()));
}
BENCHMARK(visitFrameAsThePanelDraws)->Unit(benchmark::kMicrosecond);

// The same display frames into the panel's kept picture: drawn again only where a layer changed,
// and only what came out different compared. "pixels" is the share of the picture sent a frame.
void visitFrameDrawnInPart(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    World world;
    const Visitor::Visit visit(world.stage.talk, gift(), friendsrecords::GiftOutcome::yours, false, 250, false);
    Visitor::ScenePicture picture;
    double t = 0;
    double sent = 0;
    for (auto _ : state) {
        const QRegion changed =
            picture.draw(Visitor::SceneFrame::at(visit, t, std::nullopt), world.stage, 250, QSize(380, 250), 2);
        for (const QRect& part : changed)
            sent += double(part.width()) * part.height() / (760.0 * 500.0);
        t = t > 6.5 ? 0 : t + 1.0 / 60;
    }
    state.counters["pixels"] = benchmark::Counter(sent / double(state.iterations()));
}
BENCHMARK(visitFrameDrawnInPart)->Unit(benchmark::kMicrosecond);

void clickThroughTick(benchmark::State& state)
{
    const friendsrecords::Hello hello = gift();
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Visitor::clickable(hello, false, false, false, 250, t));
        t = t > 6.5 ? 0 : t + 1.0 / 15;
    }
}
BENCHMARK(clickThroughTick);

} // namespace
