// The hide-and-seek layer offscreen over frames that views lend: where the figure shows, which
// clicks it takes and which reach the view below, and every hiding place into the gallery.
#include "../ui/ThemeFixture.h"
#include "friends/FriendsReplies.h"

#include "games/HideAndSeekLayer.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "support/TestEnvironment.h"
#include "text/Words.h"
#include "ui/Card.h"
#include "ui/FocusRing.h"
#include "ui/Motion.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using Phase = HideAndSeek::Phase;
using Spot = HideAndSeek::Spot;

// The spots a round can draw without friends, in the order it lists them.
constexpr int candidates = 15;

// A host the size of a small window with one card in it, the layer over both, and the game.
struct LayerRig {
    ThemeWorld& world;
    platform::fake::FakeClock clock;
    platform::fake::FakeAlarms alarms{clock};
    platform::fake::FakeRandom random;
    Words words;
    HideAndSeek game{{.clock = clock, .alarms = alarms, .random = random, .defaults = world.defaults, .words = words,
                      .news = nullptr, .play = {}}};
    QWidget host;
    QPushButton* below = new QPushButton(QStringLiteral("below"), &host);
    Card* card = new Card(world.theme, 16, std::nullopt, new QWidget, &host);
    HideAndSeekLayer* layer;

    explicit LayerRig(ThemeWorld& w, QSize size = {360, 240}) : world(w), layer(nullptr)
    {
        host.resize(size);
        host.setAttribute(Qt::WA_DontShowOnScreen);
        below->setGeometry(0, 0, size.width(), size.height());
        card->setGeometry(70, 70, 220, 120);
        layer = new HideAndSeekLayer({.game = game, .theme = world.theme, .defaults = world.defaults,
                                      .inventory = &world.inventory,
                                      .say = [](const Phrase& phrase) { return phrase.written(); }},
                                     &host);
        host.show();
    }
    // Lends the card as the frame of the spot's place, nook or tab area.
    void lend(const Spot& spot)
    {
        if (spot.nook)
            game.frames().tag(*spot.nook, card);
        else
            game.frames().tag(spot.place.value_or(HidingPlace::content), card);
        if (spot.tab)
            game.setTab(*spot.tab);
    }
    // Starts a round that hides at the listed spot `index`, every side drawn as its second choice
    // (or `sides` for the first), and counts down to it.
    Spot hideAt(int index, double sides = 0.5)
    {
        random.push(0.5);  // along
        for (int i = 0; i < 4 + 1 + 8; ++i)
            random.push(sides);
        random.push((index + 0.5) / candidates);
        game.start();
        alarms.advance(5s);
        EXPECT_EQ(game.phase(), Phase::hiding);
        return *game.round().spot;
    }
    // Runs the events, and brings the figure to the end of any move it makes.
    void settle()
    {
        QCoreApplication::processEvents();
        for (MovingValue* value : {layer->motion()->presence(), layer->motion()->move(), layer->motion()->bubble()})
            hold(value, value->duration());
    }
    // Holds a move of the figure `ms` into it.
    static void hold(MovingValue* value, int ms)
    {
        if (value->state() == QAbstractAnimation::Running)
            value->pause();
        value->setCurrentTime(std::min(ms, value->duration()));
    }
};

TEST(HideAndSeekViewTest, OnlyTheFiguresClickAreaTakesClicksAndAClickOnItFindsIt)
{
    ThemeWorld world;
    LayerRig rig(world);
    const Spot spot = rig.hideAt(4);  // the card spot, at the card's leading side
    ASSERT_EQ(spot.place, HidingPlace::allTime);
    rig.lend(spot);
    rig.settle();
    ASSERT_TRUE(rig.layer->shown());
    QWidget* target = rig.layer->target();
    ASSERT_TRUE(target->isVisible());
    const QRectF square = Peeking::place(rig.layer->shown()->figure);
    // The part that sticks out takes the click; the square's hidden part and the space beside it
    // belong to the views below, and so does the layer everywhere else.
    const QPoint onFigure = QPointF(square.left() + 5, square.center().y()).toPoint();
    const QPoint hiddenPart = QPointF(square.right() - 2, square.center().y()).toPoint();
    const QPoint beside = QPointF(square.left() - 12, square.center().y()).toPoint();
    const QPoint elsewhere(20, 20);
    EXPECT_EQ(rig.host.childAt(onFigure), target);
    EXPECT_NE(rig.host.childAt(hiddenPart), target);
    EXPECT_EQ(rig.host.childAt(beside), rig.below);
    EXPECT_EQ(rig.host.childAt(elsewhere), rig.below);
    EXPECT_EQ(target->toolTip(), QStringLiteral("there you are…"));

    int pressed = 0;
    QObject::connect(rig.below, &QPushButton::clicked, [&pressed] { ++pressed; });
    QTest::mouseClick(rig.host.childAt(beside), Qt::LeftButton, {}, rig.below->mapFrom(&rig.host, beside));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(rig.game.phase(), Phase::hiding);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&rig.host, onFigure));
    EXPECT_EQ(rig.game.phase(), Phase::found);
    EXPECT_EQ(pressed, 1);
    rig.settle();
    // Out and found: the whole figure takes clicks, which now do nothing.
    EXPECT_TRUE(rig.layer->shown()->figure.out);
    EXPECT_EQ(rig.layer->shown()->line, QStringLiteral("found me! how?"));
    EXPECT_TRUE(target->toolTip().isEmpty());
}

// A layer over the whole window that draws nothing stays off screen, so a change anywhere beneath
// it does not paint it too; it is on screen from the moment the figure starts coming in.
TEST(HideAndSeekViewTest, TheLayerIsOnScreenOnlyWhileItDrawsTheFigure)
{
    ThemeWorld world;
    LayerRig rig(world);
    EXPECT_FALSE(rig.layer->isVisible());
    rig.lend(Spot(std::nullopt, std::nullopt, HidingPlace::allTime));
    ASSERT_EQ(rig.hideAt(4).place, HidingPlace::allTime);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.layer->isVisible());
    EXPECT_TRUE(rig.layer->motion()->moving());
    rig.settle();
    EXPECT_TRUE(rig.layer->isVisible());
    rig.game.stop();
    rig.settle();
    EXPECT_FALSE(rig.layer->shown());
    EXPECT_FALSE(rig.layer->isVisible());
}

TEST(HideAndSeekViewTest, AFrameOutOfSightOrATabNotShownDrawsNothingWhileTheRoundGoesOn)
{
    ThemeWorld world;
    LayerRig rig(world);
    const Spot tabSpot = rig.hideAt(1);  // the keys tab
    ASSERT_EQ(tabSpot.tab, DashboardTab::keys);
    rig.game.setTab(DashboardTab::activity);
    rig.settle();
    EXPECT_FALSE(rig.layer->shown());
    EXPECT_FALSE(rig.layer->target()->isVisible());
    rig.game.setTab(DashboardTab::keys);
    rig.settle();
    ASSERT_TRUE(rig.layer->shown());
    // Without a content frame a tab's figure peeks in from the window's edge.
    EXPECT_EQ(rig.layer->shown()->figure.rect, QRectF(rig.host.rect()));

    rig.game.stop();
    rig.settle();
    const Spot nook = rig.hideAt(12);
    ASSERT_EQ(nook.nook, HidingNook::wheel);
    rig.lend(nook);
    rig.settle();
    ASSERT_TRUE(rig.layer->shown());
    EXPECT_EQ(rig.layer->shown()->figure.rect, QRectF(70, 70, 220, 120));
    rig.card->hide();  // the card holding the nook closed
    rig.settle();
    EXPECT_FALSE(rig.layer->shown());
    EXPECT_EQ(rig.game.phase(), Phase::hiding);
    rig.card->show();
    rig.card->move(40, 90);  // the frame moved (a scroll, a new layout): the figure follows
    rig.settle();
    ASSERT_TRUE(rig.layer->shown());
    EXPECT_EQ(rig.layer->shown()->figure.rect, QRectF(40, 90, 220, 120));
    // Partly out of sight, as in a scrolled page: the figure keeps to the part that shows.
    auto* page = new QWidget(&rig.host);
    page->setGeometry(0, 100, 360, 140);
    rig.card->setParent(page);
    rig.card->move(40, -30);
    rig.card->show();
    page->show();
    rig.settle();
    rig.settle();
    ASSERT_TRUE(rig.layer->shown());
    EXPECT_EQ(rig.layer->shown()->figure.rect, QRectF(40, 100, 220, 90));
}

TEST(HideAndSeekViewTest, AnOpenCardCoversAFigureHiddenInTheDashboardButNotOneInItsOwnNook)
{
    struct Case {
        const char* what;
        int index;          // the listed spot
        bool inCard;        // its frame lies in the open card
    };
    for (const Case& c : {Case{"the all-time card", 4, false}, Case{"the wheel's nook", 12, true}}) {
        ThemeWorld world;
        LayerRig rig(world);
        // The modal layer, made before the game's layer as the dashboard makes it, its card over the
        // window's middle with a nook of its own.
        auto* modal = new QWidget(&rig.host);
        modal->setProperty(FocusRing::coversControls, true);
        modal->setGeometry(rig.host.rect());
        auto* open = new Card(world.theme, 16, std::nullopt, new QWidget, modal);
        open->setGeometry(rig.host.rect());
        auto* nook = new QWidget(open);
        nook->setGeometry(30, 30, 220, 100);
        rig.layer->stackUnder(modal);
        rig.layer->raise();  // as it stood before: over everything
        modal->show();
        const Spot spot = rig.hideAt(c.index);
        if (c.inCard)
            rig.game.frames().tag(*spot.nook, nook);
        else
            rig.lend(spot);
        rig.settle();
        ASSERT_TRUE(rig.layer->shown()) << c.what;
        // The middle of the part of the figure that takes clicks.
        QWidget* target = rig.layer->target();
        const QPoint onFigure = target->pos() + target->mask().boundingRect().center();
        ASSERT_TRUE(open->geometry().contains(onFigure)) << c.what << " " << onFigure.x() << "," << onFigure.y();
        QWidget* hit = rig.host.childAt(onFigure);
        EXPECT_EQ(hit == target, c.inCard) << c.what;
        const QObjectList& order = rig.host.children();
        EXPECT_EQ(order.indexOf(rig.layer) > order.indexOf(modal), c.inCard) << c.what;
        // As drawn: the card's own colour where a figure in the dashboard would have shown.
        const QImage image = renderWidget(rig.host, 1, rig.host.size());
        const QColor shown = image.pixelColor(onFigure);
        const QColor card = world.theme.color(world.theme.palette().card);
        EXPECT_EQ(shown == card, !c.inCard) << c.what << " " << shown.name().toStdString();
    }
}

TEST(HideAndSeekViewTest, ALostRoundWhoseCardIsOutOfSightGloatsOnTheGoalCard)
{
    ThemeWorld world;
    LayerRig rig(world);
    rig.hideAt(4);  // the all-time card, never lent here
    rig.game.frames().tag(HidingPlace::goal, rig.card);
    rig.alarms.advance(120s);
    rig.settle();
    EXPECT_FALSE(rig.layer->shown());  // the reveal: the spot cannot be drawn
    rig.alarms.advance(2s);
    rig.settle();
    // No deck: the lost line is empty, and the figure still comes out on the goal card.
    ASSERT_EQ(rig.game.phase(), Phase::lost);
    ASSERT_TRUE(rig.game.round().line);
    ASSERT_TRUE(rig.layer->shown());
    EXPECT_EQ(rig.layer->shown()->figure.spot.place, HidingPlace::goal);
    EXPECT_EQ(rig.layer->shown()->figure.spot.side, Spot::Side::top);
}

// Every hiding place with the figure peeking, then out with its line, light and dark.
TEST(HideAndSeekViewTest, EveryHidingPlaceIntoTheGallery)
{
    for (const bool dark : {false, true}) {
        ThemeWorld world;
        world.setDark(dark);
        const QSize tile(360, 240);
        const int columns = 4;
        const int rows = (candidates + 1 + columns - 1) / columns;
        QImage sheet(tile.width() * columns * 2, tile.height() * rows * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(2);
        sheet.fill(world.theme.color(world.theme.palette().background));
        QPainter painter(&sheet);
        for (int index = 0; index <= candidates; ++index) {
            world.defaults.remove(platform::keys::hideAndSeekDay);  // each tile plays its own day
            LayerRig rig(world, tile);
            rig.below->hide();
            Spot spot;
            if (index < candidates) {
                // Every other place at its first side, to show both.
                spot = rig.hideAt(index, index % 2 ? 0.2 : 0.5);
                rig.lend(spot);
                // The last row shows the mascot found, saying its line.
                if (index >= 12) {
                    rig.settle();
                    rig.game.tapped();
                }
            } else {
                // A friend's darts tab takes a round with friends: drawn from its figure alone.
                spot = Spot(std::nullopt, HidingNook::friendDarts, std::nullopt, Spot::Side::leading, 0.5);
            }
            rig.settle();
            const QPoint at((index % columns) * tile.width(), (index / columns) * tile.height());
            painter.save();
            painter.translate(at);
            painter.setClipRect(QRect(QPoint(0, 0), tile));
            rig.host.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            if (index == candidates)
                HideAndSeekLayer::paint(painter, {{spot, QRectF(70, 70, 220, 120), QRectF(70, 70, 220, 120), 24, false}, {}, false},
                                        MascotCharacter::razare, {}, world.theme);
            painter.setPen(world.theme.color(world.theme.palette().secondary));
            painter.setFont(Fonts::ui(11));
            QStringList name;
            for (const Phrase& piece : spot.name())
                name << piece.written();
            painter.drawText(QRectF(76, 196, 220, 20), Qt::AlignLeft, name.join(QStringLiteral(" · ")));
            painter.restore();
            if (index < candidates) {
                EXPECT_TRUE(rig.layer->shown()) << index;
            }
        }
        painter.end();
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(dark ? QStringLiteral("hide-and-seek-dark.png") : QStringLiteral("hide-and-seek-light.png"));
        EXPECT_TRUE(sheet.save(file));
    }
}

// The figure coming in, springing out when found, and leaving, held at instants of each move.
TEST(HideAndSeekViewTest, TheFiguresMovesIntoTheGallery)
{
    constexpr int instants[] = {0, 40, 80, 130, 250, 550};
    for (const bool dark : {false, true}) {
        ThemeWorld world;
        world.setDark(dark);
        LayerRig rig(world);
        rig.below->hide();
        rig.card->setGeometry(70, 100, 220, 90);  // room above for the found mascot's bubble
        PeekingMotion* motion = rig.layer->motion();
        const QSize tile(360, 240);
        QImage sheet(tile.width() * int(std::size(instants)) * 2, tile.height() * 3 * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(2);
        sheet.fill(world.theme.color(world.theme.palette().background));
        QPainter painter(&sheet);
        const auto row = [&](int number, const std::initializer_list<MovingValue*>& values) {
            for (size_t i = 0; i < std::size(instants); ++i) {
                for (MovingValue* value : values)
                    LayerRig::hold(value, instants[i]);
                painter.save();
                painter.translate(int(i) * tile.width(), number * tile.height());
                painter.setClipRect(QRect(QPoint(0, 0), tile));
                rig.host.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
                painter.setPen(world.theme.color(world.theme.palette().secondary));
                painter.setFont(Fonts::ui(11));
                painter.drawText(QRectF(76, 196, 220, 20), Qt::AlignLeft, QStringLiteral("%1 ms").arg(instants[i]));
                painter.restore();
            }
        };
        // In: a card spot, the figure growing from its feet as it fades in.
        rig.lend(Spot(std::nullopt, std::nullopt, HidingPlace::allTime));
        ASSERT_EQ(rig.hideAt(4).place, HidingPlace::allTime);
        QCoreApplication::processEvents();
        ASSERT_TRUE(motion->moving());
        // While it comes in, a click already finds it where it is headed.
        EXPECT_EQ(rig.layer->target()->geometry(),
                  Peeking::place(rig.layer->shown()->figure).adjusted(-6, -6, 6, 6).toAlignedRect());
        row(0, {motion->presence()});
        // Found: out at full size with its line, the bubble growing from its corner.
        rig.game.tapped();
        QCoreApplication::processEvents();
        ASSERT_TRUE(motion->moving());
        row(1, {motion->move(), motion->bubble()});
        // Gone: the round stopped, the figure shrinks back and fades, bubble and all.
        rig.game.stop();
        QCoreApplication::processEvents();
        ASSERT_TRUE(motion->moving());
        EXPECT_FALSE(rig.layer->target()->isVisible());  // nothing leaving takes a click
        row(2, {motion->presence()});
        EXPECT_FALSE(motion->drawn());
        painter.end();
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(dark ? QStringLiteral("hide-and-seek-moves-dark.png") : QStringLiteral("hide-and-seek-moves-light.png"));
        EXPECT_TRUE(sheet.save(file));
    }
}

} // namespace
