#include "catalog/MascotAct.h"
#include "economy/Inventory.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotView.h"
#include "mascot/MascotViewModel.h"
#include "mascot/SeenActs.h"
#include "motion/DrawingPool.h"
#include "motion/Layer.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeWindowState.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"
#include "ui/Theme.h"

#include "support/FigurePaints.h"
#include "support/ImageDifference.h"
#include "support/MascotFakes.h"
#include "support/ProcessTicks.h"
#include "support/RenderWaits.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

Costume firstOf(Costume::Slot slot)
{
    for (const Costume costume : Costume::allCases())
        if (costume.slot() == slot)
            return costume;
    return Costume::allCases().front();
}

// The fakes a mascot view needs, and the view itself.
struct ViewBench : testsupport::MascotFakes {
    std::optional<double> brightness;
    int brightnessReads = 0;

    std::unique_ptr<MascotView> make(bool showsLamp)
    {
        Fonts::registerAll();
        return std::make_unique<MascotView>(
            services(),
            MascotView::Sources{.state = [](const QDateTime&) { return MascotState{}; },
                                .describe = [](const MascotState&) { return QStringLiteral("calm"); },
                                .defaults = defaults, .inventory = inventory, .clock = clock,
                                .brightness = [this] {
                                    ++brightnessReads;
                                    return brightness;
                                }},
            88, showsLamp);
    }
    // Two seconds into a rest with no act due for a long while: only the breath moves.
    void rest(MascotHost& host)
    {
        host.brain().setNextAct(ReferenceDate::seconds(clock.now()) + 1000);
        host.tick();
        clock.advance(std::chrono::seconds(2));
        host.tick();
    }
    // A cartwheel asked for, 0.4 s into it.
    void cartwheel(MascotHost& host)
    {
        host.request(Mascot::rawValue(MascotAct::cartwheel), true, std::nullopt);
        host.tick();
        clock.advance(std::chrono::milliseconds(400));
        host.tick();
    }
    // Lets the real timers run for `span` milliseconds, the fake clock following them a `step` at a
    // time; the seconds that passed.
    double followTimers(qint64 span, std::chrono::milliseconds step)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 shown = 0;
        while (shown < span) {
            testsupport::waitUntil([] { return false; }, step);
            const qint64 now = std::min<qint64>(elapsed.elapsed(), span);
            clock.advance(std::chrono::milliseconds(now - shown));
            shown = now;
        }
        return elapsed.elapsed() / 1000.0;
    }
};

// A card for a view to stand on: a gradient, so that no two of its rows are alike.
class GradientCard : public QWidget {
public:
    int paints = 0;

    void paintCard(QPainter& painter) const
    {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0x30, 0xA0, 0x80));
        fill.setColorAt(1, Qt::white);
        painter.fillRect(rect(), fill);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        paintCard(painter);
    }
};

// A view standing on the card's gradient, as the your-mascot card has its mascot, shown in a key
// window.
MascotView* standOnCard(ViewBench& bench, GradientCard& card, bool showsLamp)
{
    card.resize(220, 180);
    MascotView* view = bench.make(showsLamp).release();
    view->setParent(&card);
    view->move(40, 50);
    view->setGround([&card, view](QPainter& painter) {
        painter.translate(-QPointF(view->pos()));
        card.paintCard(painter);
    });
    card.show();
    bench.window.set(true, true, true, 1);
    QCoreApplication::processEvents();
    return view;
}

} // namespace

TEST(MascotViewModel, ShowsTheChosenCharacterOnlyWhenOwned)
{
    struct Row {
        std::optional<QString> stored;
        QSet<QString> owned;
        MascotCharacter shown;
    };
    const Row rows[] = {
        {std::nullopt, {}, MascotCharacter::razare},
        {QStringLiteral("gramps"), {}, MascotCharacter::razare},
        {QStringLiteral("gramps"), {QStringLiteral("character.gramps")}, MascotCharacter::gramps},
        {QStringLiteral("Gramps"), {QStringLiteral("character.gramps")}, MascotCharacter::razare},
        {QStringLiteral("nobody"), {}, MascotCharacter::razare},
        {QStringLiteral("razare"), {}, MascotCharacter::razare},
    };
    for (const Row& row : rows) {
        platform::Defaults defaults;
        Inventory inventory;
        inventory.setOwned(row.owned);
        if (row.stored)
            defaults.set(QStringLiteral("mascot"), *row.stored);
        EXPECT_EQ(MascotViewModel::shown(defaults, inventory), row.shown) << row.stored.value_or(QString()).toStdString();
    }
}

TEST(MascotViewModel, WearsNeckFaceEyesHeadInThatOrderAndNeverTheLamp)
{
    Inventory inventory;
    inventory.setEquipped({{Costume::Slot::head, firstOf(Costume::Slot::head)},
                           {Costume::Slot::lamp, firstOf(Costume::Slot::lamp)},
                           {Costume::Slot::neck, firstOf(Costume::Slot::neck)},
                           {Costume::Slot::eyes, firstOf(Costume::Slot::eyes)}});
    EXPECT_EQ(MascotViewModel::worn(inventory),
              (QList<Costume>{firstOf(Costume::Slot::neck), firstOf(Costume::Slot::eyes), firstOf(Costume::Slot::head)}));
}

TEST(MascotViewModel, TheLabelNamesTheCharacterAndItsMood)
{
    EXPECT_EQ(MascotViewModel::accessibleName(MascotCharacter::razare, QStringLiteral("watching you type")),
              QStringLiteral("razare, watching you type"));
    EXPECT_EQ(MascotViewModel::accessibleName(MascotCharacter::gramps, QStringLiteral("tired, 83%")),
              QStringLiteral("gramps, tired, 83%"));
}

TEST(MascotView, WithoutTheLampIsTheMascotsSquareAlone)
{
    ViewBench bench;
    const auto view = bench.make(false);
    EXPECT_EQ(view->size(), QSize(88, 88));
    EXPECT_EQ(view->accessibleName(), QStringLiteral("razare, calm"));
    EXPECT_TRUE(view->layerView().testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_NE(view->layerView().host().rig(), nullptr);
    // Still until its window is key and visible: the first frame shows the resting figure.
    const QImage frame = view->grab().toImage();
    EXPECT_GT(frame.pixelColor(44, 60).alpha(), 0);
    EXPECT_TRUE(frame.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/mascot-view-88.png")));
}

TEST(MascotView, UnderTheLampTheLightFollowsTheBrightness)
{
    ViewBench bench;
    bench.inventory.setEquipped({{Costume::Slot::lamp, Costume(Costume::discoBall)}});
    const auto view = bench.make(true);
    EXPECT_EQ(view->size(), QSize(132, 106));
    EXPECT_EQ(view->layerView().geometry(), QRect(44, 18, 88, 88));
    // No brightness: the post only, no light.
    const QImage unlit = view->grab().toImage();
    bench.brightness = 0.72;
    view->refresh();
    const QImage lit = view->grab().toImage();
    EXPECT_NE(unlit, lit);
    EXPECT_TRUE(unlit.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/mascot-view-lamp-unlit.png")));
    EXPECT_TRUE(lit.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/mascot-view-lamp-lit.png")));
}

TEST(MascotView, AtRestEachFrameIsAWholeBreathAfterTheLast)
{
    // The timers are the real ones, so the fake clock follows them. Frames can only come later than
    // planned on a busy machine, never sooner, so the count is a ceiling.
    ViewBench bench;
    bench.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    const auto view = bench.make(false);
    MascotLayerView& layer = view->layerView();
    MascotHost& host = layer.host();
    host.brain().setNextAct(ReferenceDate::seconds(bench.clock.now()) + 1000);
    host.brain().setNextWander(ReferenceDate::seconds(bench.clock.now()) + 1000);
    view->show();
    bench.window.set(true, true, true, 2);
    host.tick();
    bench.clock.advance(std::chrono::seconds(2));  // the first blink and glide are over
    ASSERT_EQ(host.pace(), MascotHost::Pace::breath);

    const quint64 before = layer.framesPainted();
    const double seconds = bench.followTimers(1500, std::chrono::milliseconds(10));  // the next blink still ahead
    // The breath, or the gaze settling by less than a point a tick, drawn at the breath's pace.
    ASSERT_EQ(MascotLayerView::every(host.pace(), host.interval()), MascotLayerView::breathEvery);
    const double frames = double(layer.framesPainted() - before);
    // A frame each eighth of a second, the ticks' frames among them; a tick's frame used to be
    // followed by another a moment later.
    EXPECT_LE(frames, 1000.0 / MascotLayerView::breathEvery * seconds * 1.1 + 2) << seconds << " s";
    EXPECT_GE(frames, 3);
}

TEST(MascotView, UnderAStandingCardAnActDrawsEveryOtherFrame)
{
    // Covered, the faster paces come down to every other frame of an act; the slower ones stand.
    using Pace = MascotHost::Pace;
    const double interval = MascotHost::restingInterval;
    for (const Pace pace : {Pace::display, Pace::idle, Pace::glide})
        EXPECT_EQ(MascotLayerView::every(pace, interval, true), MascotLayerView::coveredEvery) << int(pace);
    for (const Pace pace : {Pace::none, Pace::breath, Pace::drift})
        EXPECT_EQ(MascotLayerView::every(pace, interval, true), MascotLayerView::every(pace, interval)) << int(pace);
    EXPECT_EQ(MascotLayerView::every(Pace::idle, interval, false), MascotLayerView::idleEvery);

    // The header's mascot beneath a card: on its ground, dimmed, with a strip of it showing. The
    // timers are the real ones, so the count is a ceiling.
    ViewBench bench;
    bench.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    const auto view = bench.make(false);
    MascotLayerView& layer = view->layerView();
    MascotHost& host = layer.host();
    layer.setBackdrop([](QPainter& painter, const QRect& area) { painter.fillRect(area, Qt::white); });
    layer.setCover({[](QPainter& painter, const QRect& area) { painter.fillRect(area, QColor(0, 0, 0, 60)); },
                    QRegion(0, 0, 88, 30)});
    view->show();
    bench.window.set(true, true, true, 1);
    bench.cartwheel(host);
    ASSERT_EQ(host.pace(), MascotHost::Pace::display);

    QCoreApplication::processEvents();
    const quint64 before = layer.framesPainted();
    const double seconds = bench.followTimers(800, std::chrono::milliseconds(5));
    ASSERT_EQ(host.pace(), MascotHost::Pace::display);
    const double frames = double(layer.framesPainted() - before);
    EXPECT_LE(frames, 1000.0 / MascotLayerView::coveredEvery * seconds * 1.1 + 2) << seconds << " s";
    EXPECT_GE(frames, 4);
}

TEST(MascotView, OnAPaintedGroundItLooksAsOverItsCardAndItsFramesRepaintNoneOfIt)
{
    ViewBench bench;
    bench.brightness = 0.72;
    GradientCard card;
    card.resize(220, 180);
    MascotView* view = bench.make(true).release();
    view->setParent(&card);
    view->move(40, 50);
    card.show();
    bench.window.set(true, true, true, 1);
    QCoreApplication::processEvents();
    const QImage seeThrough = card.grab().toImage();

    view->setGround([&](QPainter& painter) {
        painter.translate(-QPointF(view->pos()));
        card.paintCard(painter);
    });
    EXPECT_LE(testsupport::largestChannelDifference(card.grab().toImage(), seeThrough), 3);
    QCoreApplication::processEvents();
    card.paints = 0;
    const int reads = bench.brightnessReads;
    for (int frame = 0; frame < 3; ++frame)
        view->layerView().repaint();
    EXPECT_EQ(card.paints, 0);
    // The lamp shows the brightness its last refresh read: a frame reads none (on a laptop, files).
    EXPECT_EQ(bench.brightnessReads, reads);
    // Moved on the card, it shows the card where it now stands.
    view->move(40, 10);
    const QImage moved = card.grab().toImage();
    view->setGround(std::function<QColor()>());
    EXPECT_LE(testsupport::largestChannelDifference(moved, card.grab().toImage()), 3);
    card.paints = 0;
    view->layerView().repaint();
    EXPECT_GT(card.paints, 0);  // see-through again, each frame fills the card beneath it anew
}

// Beneath a standing card, as the header's figure lies under the your-mascot card with a strip of
// it showing above: on its ground the figure lays the layer's dimming and the card's shadow over
// itself, looking as the same figure see-through with the layer drawn over it, and each frame
// repaints the figure alone, resting and through an act.
TEST(MascotView, BeneathAStandingCardTheFigureDimsItselfAndRepaintsItselfAlone)
{
    ViewBench bench;
    bench.defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    QWidget window;
    window.resize(640, 420);
    GradientCard page;
    page.setParent(&window);
    page.resize(window.size());
    MascotView* view = bench.make(true).release();
    view->setParent(&page);
    platform::fake::FakeClock cards;
    ModalPresenter presenter{cards};
    QTemporaryDir strings;
    Translations translations{strings.path()};
    Words words;
    auto* host = new ModalHost(presenter, bench.theme, {}, bench.defaults, translations, words, &window);
    window.show();
    bench.window.set(true, true, true, 1);
    presenter.setModal(ModalPresenter::Modal{QStringLiteral("Your vantel"), 420,
                        [] {
                            auto* body = new QWidget;
                            body->setMinimumHeight(160);
                            return body;
                        },
                        false, {}});
    ASSERT_TRUE(testsupport::waitUntil([&] { return host->isSettled(); }));
    QCoreApplication::processEvents();
    // The figure's square (the view's bottom right) 30 points above the card's top edge.
    const QRect frame = host->cardFrame().toRect();
    view->move(frame.left() + 40, frame.top() - 30 - (view->height() - 88));

    const auto shot = [&] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    testsupport::FigurePaints paints(window, view->layerView());
    MascotHost& mascot = view->layerView().host();
    // At rest the frames are drawn straight into the window; through an act, into a picture first.
    bench.rest(mascot);
    for (const bool acting : {false, true}) {
        if (acting) {
            bench.cartwheel(mascot);
            ASSERT_TRUE(mascot.brain().act());
        }
        view->setGround([&](QPainter& painter) {
            painter.translate(-QPointF(view->pos()));
            page.paintCard(painter);
        });
        QCoreApplication::processEvents();
        paints.figures = paints.others = 0;
        const qint64 handed = bench.pool.handed();
        for (int repaint = 0; repaint < 3; ++repaint) {
            view->layerView().update();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(paints.figures, 3) << acting;
        EXPECT_EQ(paints.others, 0) << acting;
        // The strip is a few rows: even through an act it is drawn here, handing nothing over.
        EXPECT_EQ(bench.pool.handed(), handed) << acting;
        const QImage grounded = shot();
        view->setGround(std::function<QColor()>());
        QCoreApplication::processEvents();
        window.repaint();
        EXPECT_LE(testsupport::largestChannelDifference(grounded, shot()), 3) << acting;
    }
    presenter.dismiss();
}

// A part of the figure repainted (the strip of the header's mascot a card leaves uncovered, a band,
// a corner, two pieces at once) looks as that part of the figure drawn whole, on its ground and
// see-through, resting and in the middle of an act, at one and two pixels a point.
TEST(MascotView, APartOfTheFigureRepaintedLooksAsTheFigureDrawnWhole)
{
    ViewBench bench;
    bench.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    const auto view = bench.make(false);
    view->show();
    bench.window.set(true, true, true, 1);
    MascotHost& host = view->layerView().host();
    bench.rest(host);
    const QRegion strip(0, 0, 88, 32), band(0, 41, 88, 9), corner(60, 60, 28, 28),
        pieces = QRegion(10, 20, 30, 12) | QRegion(50, 70, 20, 18);
    for (const bool acting : {false, true}) {
        if (acting) {
            bench.cartwheel(host);
            ASSERT_TRUE(host.brain().act());
        }
        for (const bool grounded : {true, false}) {
            if (grounded)
                view->setGround([&bench] { return bench.theme.color(bench.theme.palette().background); });
            else
                view->setGround(std::function<QColor()>());
            for (const qreal ratio : {1.0, 2.0}) {
                const auto render = [&](const QRegion& part) {
                    QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::magenta);
                    view->render(&image, part.boundingRect().topLeft(), part, QWidget::DrawChildren);
                    return image;
                };
                render(QRegion(view->rect()));  // the pictures the figure keeps are made
                const QImage whole = render(QRegion(view->rect()));
                for (const QRegion& part : {strip, band, corner, pieces}) {
                    const QImage partly = render(part);
                    QImage inside = whole;
                    int outside = 0;
                    for (int y = 0; y < partly.height(); ++y)
                        for (int x = 0; x < partly.width(); ++x) {
                            if (!part.contains(QPoint(int(x / ratio), int(y / ratio)))) {
                                outside += partly.pixelColor(x, y) != QColor(Qt::magenta);
                                inside.setPixelColor(x, y, Qt::magenta);
                            }
                        }
                    // A resting figure's kept pictures, laid down in strips that follow the part, may
                    // differ by a shade at a few of their smoothed edges; a shape left out differs by
                    // far more.
                    EXPECT_LE(testsupport::largestChannelDifference(partly, inside), 12)
                        << acting << grounded << " " << ratio << " at " << part.boundingRect().y();
                    EXPECT_EQ(outside, 0) << acting << grounded << " " << ratio;
                }
            }
        }
    }
}

// The strip of the header's figure that a card leaves uncovered, drawn through an act on its
// ground, hands none of its fills to Qt's pool: a frame that did would wake its threads.
TEST(MascotView, AStripOfTheFigureThroughAnActWakesNoPool)
{
    ViewBench bench;
    const auto view = bench.make(false);
    view->show();
    bench.window.set(true, true, true, 1);
    MascotHost& host = view->layerView().host();
    view->setGround([&bench] { return bench.theme.color(bench.theme.palette().background); });
    bench.rest(host);
    bench.cartwheel(host);
    for (int moment = 0; moment < 12; ++moment) {
        ASSERT_TRUE(host.brain().act());
        EXPECT_LT(testsupport::waitsToRender(view->layerView(), 1, QRegion(0, 0, 88, 31), 3), 2) << moment;
        bench.clock.advance(std::chrono::milliseconds(180));
        host.tick();
    }
}

// On its ground, a frame of the figure repaints the figure alone, from the window down: under a lamp
// whose light is unknown, and under a lit one whose light stands still (the figure lays the light
// down over itself, looking as the light drawn over it). While the light glides to a new level, it
// is drawn over the figure with each frame.
TEST(MascotView, OnItsGroundAFrameRepaintsTheFigureAloneUnderAnUnlitOrASettledLamp)
{
    ViewBench bench;
    GradientCard card;
    MascotView* view = standOnCard(bench, card, true);
    testsupport::FigurePaints paints(card, view->layerView());
    const auto frames = [&] {
        paints.figures = paints.others = 0;
        for (int frame = 0; frame < 3; ++frame) {
            view->layerView().update();
            QCoreApplication::processEvents();
        }
    };
    frames();
    EXPECT_EQ(paints.figures, 3);
    EXPECT_EQ(paints.others, 0);

    bench.brightness = 0.72;
    view->refresh();
    QCoreApplication::processEvents();
    frames();
    EXPECT_EQ(paints.figures, 3);
    EXPECT_GE(paints.others, 3);  // gliding in
    const QImage glidden = [&] {
        bench.clock.advance(std::chrono::milliseconds(400));
        testsupport::waitUntil([] { return false; }, std::chrono::milliseconds(60));
        return card.grab().toImage();
    }();
    frames();
    EXPECT_EQ(paints.figures, 3);
    EXPECT_EQ(paints.others, 0);
    // The light the figure lays down looks as the light drawn over it: the same view see-through
    // has its light drawn over it by the light's own layer.
    view->setGround(std::function<QColor()>());
    QCoreApplication::processEvents();
    EXPECT_LE(testsupport::largestChannelDifference(card.grab().toImage(), glidden), 3);
    frames();
    EXPECT_GE(paints.others, 3);
}

TEST(MascotView, AtOnePixelAPointNoFrameGoesToAPoolNotEvenOneWithATallShapeDrawnLive)
{
    // The widget's pixels are the screen's: on one at 200 % the frames are four times the pixels,
    // and those of a figure acting are meant to go to the pool.
    if (QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->devicePixelRatio() != 1)
        GTEST_SKIP() << "the screen is not at one pixel a point";
    ViewBench bench;
    motion::DrawingPool& pool = bench.pool;
    const std::chrono::milliseconds expiry = pool.expiry();
    pool.setExpiry(std::chrono::milliseconds(20));
    bench.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    GradientCard card;
    MascotView* view = standOnCard(bench, card, false);
    MascotLayerView& layer = view->layerView();
    MascotHost& host = layer.host();
    host.brain().setNextAct(ReferenceDate::seconds(bench.clock.now()) + 1000);
    host.brain().setNextWander(ReferenceDate::seconds(bench.clock.now()) + 1000);
    // Whatever came first, the entrance, the first blink and glide, over.
    for (int tick = 0; tick < 10 && host.pace() != MascotHost::Pace::breath; ++tick) {
        host.tick();
        bench.clock.advance(std::chrono::seconds(2));
    }
    ASSERT_EQ(host.pace(), MascotHost::Pace::breath);
    // A second of breaths for the figure's pictures to be made: they are kept from then on.
    for (int frame = 0; frame < 8; ++frame) {
        bench.clock.advance(std::chrono::milliseconds(MascotLayerView::breathEvery));
        layer.repaint();
    }
    ASSERT_TRUE(pool.waitForThreads(0, QDeadlineTimer(std::chrono::seconds(30))));

    // At rest, only breathing: its frames are drawn where they are asked for.
    const qint64 atRest = pool.handed();
    const quint64 framesBefore = layer.framesPainted();
    for (int frame = 0; frame < 16; ++frame) {
        bench.clock.advance(std::chrono::milliseconds(MascotLayerView::breathEvery));
        layer.repaint();
    }
    ASSERT_EQ(layer.framesPainted(), framesBefore + 16);
    EXPECT_EQ(pool.handed(), atRest);
    EXPECT_EQ(pool.threads(), 0);

    // An act moves the figure at the display's pace. Its body comes from its pictures and only the
    // face is drawn live: the frames are still drawn here.
    host.request(Mascot::rawValue(MascotAct::hop), true, std::nullopt);
    ASSERT_EQ(host.pace(), MascotHost::Pace::display);
    layer.repaint();
    layer.repaint();
    EXPECT_EQ(pool.handed(), atRest);
    EXPECT_EQ(pool.threads(), 0);

    // A tall shape drawn live is laid down in bands: its frames are drawn here too, and wait for
    // no thread of Qt's pool either.
    auto tall = std::make_shared<motion::ShapeLayer>();
    tall->setFrame(QRectF(0, 0, 88, 88));
    QPainterPath outline;
    outline.addEllipse(QRectF(10, 10, 40, 60));
    tall->setPath(outline);
    tall->setFill(Qt::darkGreen);
    host.scene().addSublayer(tall);
    for (int frame = 0; frame < 3; ++frame) {
        const long waits = testsupport::waitsOfThisThread();
        layer.repaint();
        EXPECT_LT(testsupport::waitsOfThisThread() - waits, 2) << frame;
    }
    EXPECT_EQ(pool.handed(), atRest);
    EXPECT_EQ(pool.threads(), 0);
    tall->removeFromSuperlayer();
    layer.repaint();
    EXPECT_EQ(pool.handed(), atRest);

    // The act over, the frames are still drawn here, and the pool holds no thread.
    pool.setExpiry(std::chrono::milliseconds(20));
    bench.clock.advance(std::chrono::seconds(5));
    host.tick();
    bench.clock.advance(std::chrono::seconds(2));
    ASSERT_NE(host.pace(), MascotHost::Pace::display);
    ASSERT_NE(host.pace(), MascotHost::Pace::idle);
    const qint64 moved = pool.handed();
    layer.repaint();
    EXPECT_EQ(pool.handed(), moved);
    EXPECT_TRUE(pool.waitForThreads(0, QDeadlineTimer(std::chrono::seconds(30))));
    pool.setExpiry(expiry);
}

// Two live mascots in one window, one acting, the other breathing: the breathing one's frames and
// ticks come in the acting one's passes, so the window repaints about as often as the acting one
// draws, and neither draws more often than its own pace.
TEST(MascotView, TwoMascotsInOneWindowShareTheirPasses)
{
    ViewBench bench;
    bench.clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    QWidget top;
    top.resize(300, 160);
    const auto acting = bench.make(false), resting = bench.make(false);
    acting->setParent(&top);
    resting->setParent(&top);
    resting->move(150, 0);
    // The window's passes, and those in which the resting one drew alone.
    struct Passes : QObject {
        QObject* acting = nullptr;
        QObject* resting = nullptr;
        int count = 0, apart = 0;
        bool actingDrew = false, restingDrew = false;
        void close()
        {
            apart += restingDrew && !actingDrew ? 1 : 0;
            actingDrew = restingDrew = false;
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest) {
                close();
                ++count;
            } else if (event->type() == QEvent::Paint) {
                actingDrew |= watched == acting;
                restingDrew |= watched == resting;
            }
            return false;
        }
    } passes;
    passes.acting = &acting->layerView();
    passes.resting = &resting->layerView();
    for (QObject* watched : {static_cast<QObject*>(&top), passes.acting, passes.resting})
        watched->installEventFilter(&passes);
    const double far = ReferenceDate::seconds(bench.clock.now()) + 1000;
    for (MascotView* view : {acting.get(), resting.get()}) {
        view->layerView().host().brain().setNextAct(far);
        view->layerView().host().brain().setNextWander(far);
    }
    top.show();
    bench.window.set(true, true, true, 1);
    MascotHost& still = resting->layerView().host();
    still.tick();
    bench.clock.advance(std::chrono::seconds(2));  // the first blink and glide are over
    ASSERT_EQ(still.pace(), MascotHost::Pace::breath);
    MascotHost& mover = acting->layerView().host();
    mover.request(Mascot::rawValue(MascotAct::cartwheel), true, std::nullopt);
    mover.tick();
    ASSERT_EQ(mover.pace(), MascotHost::Pace::display);
    ASSERT_TRUE(mover.brain().act());
    // Within the act, the next blink still ahead.
    const qint64 span = std::min<qint64>(1200, qint64(mover.brain().act()->length * 1000) - 150);
    ASSERT_GE(span, 500);

    QCoreApplication::processEvents();
    const quint64 movingBefore = acting->layerView().framesPainted();
    const quint64 stillBefore = resting->layerView().framesPainted();
    passes.close();
    const int passesBefore = passes.count, apartBefore = passes.apart;
    const double seconds = bench.followTimers(span, std::chrono::milliseconds(5));
    ASSERT_EQ(mover.pace(), MascotHost::Pace::display);
    const double moves = double(acting->layerView().framesPainted() - movingBefore);
    const double breaths = double(resting->layerView().framesPainted() - stillBefore);
    passes.close();
    const int windowPasses = passes.count - passesBefore, apart = passes.apart - apartBefore;
    EXPECT_GE(breaths, 5);
    EXPECT_LE(breaths, 1000.0 / MascotLayerView::breathEvery * seconds * 1.1 + 2) << seconds << " s";
    // The resting one's frames come in the acting one's passes (one may fall apart on a busy machine,
    // when a pass comes late).
    EXPECT_LE(apart, 1) << windowPasses << " passes for " << moves << " and " << breaths << " frames";
}

// Something moving over the stage (a prize's burst) repaints it at every frame through a region in
// pieces: its still ground, its lamp's light and the figure are laid down again with no hand-off to
// Qt's pool, and look as a repaint of the whole.
TEST(MascotView, RepaintedInPiecesUnderSomethingThatMovesItHandsNothingOff)
{
    ViewBench bench;
    GradientCard card;
    bench.brightness = 0.72;
    MascotView* view = standOnCard(bench, card, true);
    bench.rest(view->layerView().host());
    view->refresh();
    QCoreApplication::processEvents();
    const QRect at = view->geometry();
    const QRegion inPieces = QRegion(at.adjusted(0, 0, 0, -at.height() / 2)) | QRegion(at.adjusted(20, at.height() / 2, -20, 0));
    for (const qreal ratio : {1.0, 2.0}) {
        bench.window.set(true, true, true, ratio);
        const auto rendered = [&] {
            QImage image(card.size() * ratio, QImage::Format_RGB32);  // as a window's backing store is on X
            image.setDevicePixelRatio(ratio);
            card.render(&image);
            return image;
        };
        const QImage whole = rendered();
        QImage image = rendered();
        constexpr int frames = 4;
        // On a screen of two pixels a point (the desktop scaled to 200 %) the view hands each frame
        // whole to its drawing pool and waits for it once; a fill handed to Qt's pool would cost a
        // wait of its own.
        const int handed = view->layerView().devicePixelRatioF() > 1 ? frames : 0;
        const long before = testsupport::waitsOfThisThread();
        for (int frame = 0; frame < frames; ++frame)
            card.render(&image, inPieces.boundingRect().topLeft(), inPieces);
        EXPECT_LT(testsupport::waitsOfThisThread() - before, 3 + handed) << "at a ratio of " << ratio;
        // The figure's kept pictures, laid down in strips that follow the part, may differ by a shade
        // at a few smoothed edges.
        EXPECT_LE(testsupport::largestChannelDifference(image, whole), 12) << "at a ratio of " << ratio;
    }
}
