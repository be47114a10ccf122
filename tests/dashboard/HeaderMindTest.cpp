#include "../dashboard/HeaderRig.h"
#include "LiveMascotRig.h"
#include "support/WaitUntil.h"

#include "app/ViewSources.h"
#include "dashboard/DashboardServices.h"
#include "dashboard/DashboardView.h"
#include "dashboard/HeaderView.h"
#include "dashboard/HintBubble.h"
#include "dashboard/SpeechBubble.h"
#include "platform/fake/FakeColorScheme.h"
#include "support/TestEnvironment.h"
#include "talk/AppInfo.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>

using namespace headertest;

namespace {

// The header row with a real mind on the header rig: hover, bubbles and their place.
struct HeaderMindTest : HeaderTest {
    platform::fake::FakeColorScheme colorScheme;
    Theme theme{defaults, colorScheme};
    DashboardHeader* mind = nullptr;
    const AppInfo appInfo{nullptr};

    HeaderMindTest() { Fonts::registerAll(); }

    DashboardServices services()
    {
        return DashboardServices{
            .store = store, .history = parts->history, .theme = theme, .defaults = defaults, .clock = clock, .translations = translations,
            .words = words, .settings = settings, .apps = appInfo, .sound = {},
            .makeHeader =
                [this](QObject* parent) {
                    mind = new DashboardHeader(HeaderTest::services(), parent);
                    return mind;
                },
            .game = &game, .friends = nullptr, .makeMascot = {}, .copyCard = {},
            .tiredness = ViewSources::tiredness(*parts),
            .silenceMenu = [this](const QString& name, QObject* parent) {
                return ViewSources::silenceMenu(*parts, defaults, clock, {}, name, parent);
            },
            .header = HeaderWiring::row(*parts)};
    }
    // The same with the live mascot under its lamp.
    DashboardServices servicesWithMascot()
    {
        DashboardServices with = services();
        with.makeMascot = [this](QWidget* parent) { return live.make(parent, *this, *parts, theme, &acts); };
        return with;
    }
    LiveMascotRig live{defaults};

    // The row on screen at `size`, nothing of it animated.
    static void showStill(HeaderView& row, QSize size)
    {
        row.setAnimated(false);
        row.resize(size);
        row.show();
        QCoreApplication::processEvents();
    }
    // The row drawn over the window's background.
    QImage picture(HeaderView& row)
    {
        QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(theme.color(theme.palette().background));
        row.render(&image);
        return image;
    }

    static void hover(QWidget* area, bool in)
    {
        if (in) {
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QCoreApplication::sendEvent(area, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(area, &leave);
        }
    }
};

TEST_F(HeaderMindTest, AHoverShowsTheHintOverTheMascotAndALineTakesItsPlace)
{
    HeaderView row(services(), &modals);
    showStill(row, {1124, 140});
    ASSERT_TRUE(mind);

    hover(row.mascotArea(), true);
    wait(349ms);
    EXPECT_FALSE(row.bubble());
    wait(1ms);
    auto* hint = dynamic_cast<HintBubble*>(row.bubble());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("say hi"));
    // Over the mascot's top, 62 to the right of its left edge.
    EXPECT_EQ(hint->pos() + hint->bubbleRect().topLeft().toPoint(), row.mascotArea()->pos() + QPoint(62, -34));

    mind->say(QStringLiteral("you again. 4,210 keys and counting"));
    auto* speech = dynamic_cast<SpeechBubble*>(row.bubble());
    ASSERT_TRUE(speech);
    EXPECT_EQ(speech->pos() + speech->bubbleRect().topLeft().toPoint(), row.mascotArea()->pos() + QPoint(70, -32));

    const QString folder = testsupport::TestEnvironment::galleryFolder();
    EXPECT_TRUE(picture(row).save(folder + QStringLiteral("/dashboard-header-speaking.png")));

    hover(row.mascotArea(), false);
    wait(10s);  // the line ends; the pointer left, so no hint comes back
    EXPECT_FALSE(row.bubble());
}

TEST_F(HeaderMindTest, InARightToLeftLanguageTheBubblesStandOnTheMascotsOtherSideInsideTheRow)
{
    defaults.set(QStringLiteral("language"), QStringLiteral("ar"));
    for (const int width : {904, 1104}) {
        HeaderView row(services(), &modals);
        row.setLayoutDirection(Qt::RightToLeft);
        showStill(row, {width, 140});
        ASSERT_TRUE(mind);
        const QRect area(row.mascotArea()->pos(), row.mascotArea()->size());
        EXPECT_GT(area.center().x(), width / 2);  // the mascot leads at the right

        hover(row.mascotArea(), true);
        wait(350ms);
        auto* hint = dynamic_cast<HintBubble*>(row.bubble());
        ASSERT_TRUE(hint);
        const auto drawn = [](HeaderBubble* bubble) {
            return bubble->bubbleRect().translated(bubble->pos()).toRect();
        };
        // Mirrored about the mascot: its right edge 62 in from the area's right, all of it across the
        // row, and up into the window's title strip at most.
        const QRect window = row.rect().adjusted(0, -DashboardView::stripHeight, 0, 0);
        EXPECT_EQ(drawn(hint).right() + 1, area.x() + area.width() - 62) << width;
        EXPECT_TRUE(window.contains(hint->geometry())) << width;
        EXPECT_LE(area.x() + area.width(), width - 30) << width;  // the mascot keeps its margin on its own side

        mind->say(QStringLiteral("مرحباً، لقد كتبت 4,210 مفتاحًا اليوم"));
        auto* speech = dynamic_cast<SpeechBubble*>(row.bubble());
        ASSERT_TRUE(speech);
        EXPECT_EQ(drawn(speech).right() + 1, area.x() + area.width() - 70) << width;
        EXPECT_TRUE(window.contains(speech->geometry())) << width;
        EXPECT_TRUE(picture(row).save(testsupport::TestEnvironment::galleryFolder()
                                      + QStringLiteral("/dashboard-header-speaking-arabic-%1.png").arg(width)));
        hover(row.mascotArea(), false);
        wait(10s);
        mind = nullptr;
    }
}

TEST_F(HeaderMindTest, TheLiveMascotStandsUnderItsLampInTheAreaAndLeavesWhileAway)
{
    HeaderView row(servicesWithMascot(), &modals);
    showStill(row, {1124, 160});
    MascotView* mascot = row.mascot();
    ASSERT_TRUE(mascot);
    // The lamp's frame is the area; the mascot's own square stands at its bottom right.
    EXPECT_EQ(mascot->parentWidget(), row.mascotArea());
    EXPECT_EQ(mascot->geometry(), QRect(0, 0, 132, 106));
    EXPECT_EQ(row.mascotArea()->size(), QSize(132, 106));
    EXPECT_EQ(mascot->layerView().geometry(), QRect(44, 18, 88, 88));
    // The area reaches 14 above the row's slot and sits 7 higher still, 30 in from the edge.
    EXPECT_EQ(row.mascotArea()->x(), 30);
    EXPECT_FALSE(mascot->layerView().away());

    EXPECT_TRUE(picture(row).save(testsupport::TestEnvironment::galleryFolder()
                                  + QStringLiteral("/dashboard-header-mascot.png")));

    // Counting keeps the figure home; hiding sends it away, and back when the round ends.
    game.setPhase(HideAndSeek::Phase::counting);
    EXPECT_FALSE(mascot->layerView().away());
    game.setPhase(HideAndSeek::Phase::hiding);
    EXPECT_TRUE(mascot->layerView().away());
    game.setPhase(HideAndSeek::Phase::idle);
    EXPECT_FALSE(mascot->layerView().away());
}

TEST_F(HeaderMindTest, TheFigureShutsItsEyesWhileTheGameCountsAndOpensThemWhenTheCountEnds)
{
    HeaderView row(servicesWithMascot(), &modals);
    showStill(row, {1124, 160});
    MascotView* mascot = row.mascot();
    ASSERT_TRUE(mascot);
    MascotHost& host = mascot->layerView().host();
    ASSERT_TRUE(host.rig());
    const auto eyes = [&host] { return host.rig()->lastPose ? host.rig()->lastPose->eyes : MascotPose::Eyes::happy; };
    ASSERT_EQ(eyes(), MascotPose::Eyes::open);

    // Each way a count ends opens them again: the mascot goes off to hide, or the round is called
    // off with the figure home.
    const HideAndSeek::Phase ends[] = {HideAndSeek::Phase::hiding, HideAndSeek::Phase::idle};
    for (const HideAndSeek::Phase end : ends) {
        SCOPED_TRACE(int(end));
        game.setPhase(HideAndSeek::Phase::counting);
        EXPECT_TRUE(mascot->eyesShut());
        EXPECT_EQ(eyes(), MascotPose::Eyes::closed);  // at once, though the window is not active
        EXPECT_EQ(row.statusText(), QStringLiteral("eyes shut, counting… 0"));
        if (end == HideAndSeek::Phase::hiding) {
            EXPECT_TRUE(picture(row).save(testsupport::TestEnvironment::galleryFolder()
                                          + QStringLiteral("/dashboard-header-counting.png")));
        }
        game.setPhase(end);
        EXPECT_FALSE(mascot->eyesShut());
        EXPECT_EQ(eyes(), MascotPose::Eyes::open);
    }
    EXPECT_TRUE(picture(row).save(testsupport::TestEnvironment::galleryFolder()
                                  + QStringLiteral("/dashboard-header-after-counting.png")));

    // Live in the active window, every tick keeps them shut for the count: the pointer right over
    // the figure does not tickle them open.
    live.window.set(true, true, true);
    ASSERT_TRUE(host.running());
    host.setPointer([] { return std::optional(QPointF(4, 0)); });
    game.setPhase(HideAndSeek::Phase::counting);
    for (int i = 0; i < 8; ++i) {
        clock.advance(std::chrono::milliseconds(250));
        host.tick();
        EXPECT_EQ(eyes(), MascotPose::Eyes::closed) << i;
        EXPECT_FALSE(host.brain().isTickled()) << i;
    }
    game.setPhase(HideAndSeek::Phase::hiding);
    game.setPhase(HideAndSeek::Phase::idle);
    host.brain().stop();
    clock.advance(std::chrono::milliseconds(250));
    host.tick();
    EXPECT_EQ(eyes(), MascotPose::Eyes::happy);  // tickled, now that it sees the pointer
    EXPECT_TRUE(host.brain().isTickled());
}

TEST_F(HeaderMindTest, BubblesGrowInAndTheStatusFadesExceptWhileTheGameCounts)
{
    HeaderView row(services(), &modals);
    row.resize(1124, 160);
    row.show();
    QCoreApplication::processEvents();

    // The hint comes on its spring from 0.6 of its size, and settles whole.
    hover(row.mascotArea(), true);
    wait(350ms);
    ASSERT_TRUE(row.bubble());
    EXPECT_LT(row.bubble()->presence(), 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return row.bubble()->presence() == 1; }));

    // The countdown changes without a fade; the line after it fades in over the old one.
    game.setPhase(HideAndSeek::Phase::counting);
    EXPECT_FALSE(row.statusFading());
    game.setPhase(HideAndSeek::Phase::idle);
    EXPECT_TRUE(row.statusFading());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !row.statusFading(); }));
    // Once the window cannot be seen nothing moves.
    row.setAnimated(false);
    game.setPhase(HideAndSeek::Phase::strolling);
    game.setPhase(HideAndSeek::Phase::idle);
    EXPECT_FALSE(row.statusFading());
}

TEST(HeaderBubbleGrowth, GrowsAboutTheBubblesBottomLeadingCorner)
{
    const QRectF bubble(16, 16, 100, 40);
    struct Row {
        qreal smallest, presence;
        QPointF topRight;
    };
    const Row rows[] = {
        {0.6, 0, {16 + 60, 56 - 24}},
        {0.5, 0, {16 + 50, 56 - 20}},
        {0.6, 1, {116, 16}},
        {0.6, 0.5, {16 + 80, 56 - 32}},
    };
    for (const Row& row : rows) {
        const QTransform grown = HeaderBubble::grown(bubble, row.smallest, row.presence);
        EXPECT_EQ(grown.map(bubble.bottomLeft()), bubble.bottomLeft());
        EXPECT_EQ(grown.map(bubble.topRight()), row.topRight) << row.smallest << " " << row.presence;
    }
}

} // namespace
