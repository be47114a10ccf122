// A visit's panel offscreen: the scene frame by frame into the gallery, and one visit from show to
// end with the desktop faked: the click-through, one catch, the coin only once the server paid,
// and `done` once.
#include "friends/HelloRecord.h"
#include "games/CatchStandIn.h"
#include "games/Visitor.h"

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeVisitorWindow.h"
#include "support/TestEnvironment.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/ChangedArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../ui/ThemeFixture.h"

namespace visitorpaneltest {

using friendsrecords::Hello;

struct Panel : ThemeTestBase {
    Panel()
    {
        Words::Deck deck;
        deck.build = Words::build();
        words.install(deck);
    }
    Hello hello(const char* place = "bottomRight") const
    {
        Hello h;
        h.id = QStringLiteral("h1");
        h.kind = QStringLiteral("hello");
        h.sentAt = double(clock.now().toMSecsSinceEpoch());
        h.move = QStringLiteral("wink");
        h.place = QString::fromLatin1(place);
        h.from.nickname = QStringLiteral("Ayla");
        h.from.character = QStringLiteral("pinky");
        return h;
    }
    Hello gift() const
    {
        Hello h = hello("left");
        h.kind = QStringLiteral("gift");
        h.costume = QStringLiteral("beanie");
        return h;
    }
    // One frame of a visit drawn alone, as the panel would; through the kept layers of `kept` when
    // given.
    QImage render(const Visitor::Visit& visit, double t, std::optional<double> paid = {},
                  Visitor::KeptScene* kept = nullptr, qreal ratio = 2)
    {
        QImage image(QSize(380, int(visit.height())) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(0xE8, 0xEC, 0xF2));
        QPainter painter(&image);
        Visitor::paintScene(painter, Visitor::SceneFrame::at(visit, t, paid), stage, visit.height(), kept);
        return image;
    }

    Translations translations{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    Words words;
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0};
    platform::fake::FakeVisitorWindow desktop;
    gamestest::CatchStandIn catches;
    int& reports = catches.reports;
    std::function<void(bool)>& answer = catches.answer;
    QList<Chime> played;
    QStringList babbled;
    Visitor::Stage stage{
        .talk = {world.defaults, translations, words, clock, random, &catches},
        .theme = world.theme,
        .window = desktop,
        .play = [this](Chime chime, double, QWindow*) { played.append(chime); },
        .babble = [this](const QString& line, MascotCharacter, double, QWindow*) { babbled.append(line); },
        .ownMascot = [] { return MascotCharacter::razare; }};
    Visitor::Visits visits{stage};
};

TEST_F(Panel, AVisitFrameByFrame)
{
    Hello paidGift = gift();
    const Visitor::Visit giftVisit(stage.talk, paidGift, friendsrecords::GiftOutcome::points, false, 250, false);
    const Visitor::Visit helloVisit(stage.talk, hello(), {}, false, 250, false);
    const struct {
        const Visitor::Visit* visit;
        double t;
        std::optional<double> paid;
    } frames[] = {{&helloVisit, 0.3, {}}, {&helloVisit, 1.2, {}},  {&helloVisit, 2.0, 0.4},
                  {&giftVisit, 0.5, {}},  {&giftVisit, 1.6, {}},   {&giftVisit, 2.6, {}},
                  {&giftVisit, 4.0, {}},  {&giftVisit, 5.0, 0.2}, {&giftVisit, 6.0, {}}};
    QImage strip(QSize(380 * 3, 250 * 3) * 2, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(2);
    QPainter painter(&strip);
    int i = 0;
    for (const auto& f : frames) {
        painter.drawImage(QPointF(380 * (i % 3), 250 * (i / 3)), render(*f.visit, f.t, f.paid));
        ++i;
    }
    painter.end();
    const QString file = QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("visitor-visit.png"));
    EXPECT_TRUE(strip.save(file));

    // The reward rises from 122 to 152 above the panel's bottom while it fades.
    const Visitor::SceneFrame rewarded = Visitor::SceneFrame::at(helloVisit, 2.0, 0.0);
    ASSERT_TRUE(rewarded.reward);
    EXPECT_DOUBLE_EQ(rewarded.reward->bottomCentre.y(), 250 - 122);
    EXPECT_FALSE(Visitor::SceneFrame::at(helloVisit, 2.0, 1.2).reward);
    // In the middle the gift box stands 87 right of the centre; the outcome shows once half open.
    Hello middle = gift();
    middle.place = QStringLiteral("bottom");
    const Visitor::Visit middleVisit(stage.talk, middle, friendsrecords::GiftOutcome::yours, false, 250, false);
    const Visitor::SceneFrame opening = Visitor::SceneFrame::at(middleVisit, 2.0, {});
    ASSERT_TRUE(opening.box);
    EXPECT_DOUBLE_EQ(opening.box->frame.center().x(), 190 + 87);
    EXPECT_FALSE(opening.bubble.outcome);
    EXPECT_EQ(Visitor::SceneFrame::at(middleVisit, 3.0, {}).bubble.outcome, friendsrecords::GiftOutcome::yours);
}

// What became of a gift reads whole in the bubble whatever the gift, in each language the mascot
// speaks: a long title's outcome takes a second line, and the bubble stays inside the panel.
TEST_F(Panel, AGiftsOutcomeReadsWholeInTheBubbleInEachLanguage)
{
    using Outcome = friendsrecords::GiftOutcome;
    for (const char* code : {"en", "de", "ja", "tr"}) {
        world.defaults.set(QStringLiteral("language"), QString::fromLatin1(code));
        QStringList cut;
        for (const Costume costume : Costume::allCases()) {
            for (const Outcome outcome : {Outcome::yours, Outcome::backWithYou, Outcome::points, Outcome::sentBack}) {
                Hello given = gift();
                given.costume = costume.rawValue();
                const Visitor::Visit visit(stage.talk, given, outcome, false, 250, false);
                const Visitor::SceneFrame frame = Visitor::SceneFrame::at(visit, 4.0, {});
                ASSERT_EQ(frame.bubble.outcome, outcome);
                cut += Visitor::cutBubbleTexts(frame.bubble, stage);
                const QRectF bubble = Visitor::ScenePicture::bounds(Visitor::ScenePicture::bubble, frame, stage);
                if (bubble.top() < 0)
                    cut << QStringLiteral("above the panel: %1").arg(costume.rawValue());
            }
        }
        EXPECT_EQ(cut, QStringList()) << code;
    }
    // The longest outcome of all, as drawn.
    Hello given = gift();
    given.costume = QStringLiteral("silverCoin");
    world.defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    const Visitor::Visit visit(stage.talk, given, friendsrecords::GiftOutcome::points, false, 250, false);
    EXPECT_TRUE(render(visit, 4.0).save(
        QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("visitor-gift-outcome-longest.png"))));
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(p, q, size_t(a.width()) * 4) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x)
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
    }
    return largest;
}

// Frames drawn through kept layers show what frames drawn whole show: while a layer stands (the
// same moment drawn again, the figure standing while the bubble is up), when it changes again, and
// with the gift box opening, at one and two pixels a point. A layer fading as a whole rounds a step
// or two apart from one faded shape by shape; a layer out of place would differ by far more.
TEST_F(Panel, KeptLayersDrawWhatTheWholeDrawingDraws)
{
    const Visitor::Visit giftVisit(stage.talk, gift(), friendsrecords::GiftOutcome::points, false, 250, false);
    const Visitor::Visit helloVisit(stage.talk, hello(), {}, false, 250, false);
    const struct {
        const Visitor::Visit* visit;
        std::vector<double> times;
    } runs[] = {{&helloVisit, {0.3, 1.2, 1.2, 1.2, 1.25, 1.25, 1.25, 2.0, 2.0, 3.0, 3.0, 3.0}},
                {&giftVisit, {1.6, 1.6, 1.6, 2.6, 2.6, 2.6, 4.0, 4.0, 4.0, 5.0, 5.0, 6.0, 6.0, 6.0}}};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const auto& run : runs) {
            Visitor::KeptScene kept;
            QImage last;
            for (const double t : run.times) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", t " << t);
                last = render(*run.visit, t, {}, &kept, ratio);
                EXPECT_LE(largestDifference(last, render(*run.visit, t, {}, nullptr, ratio)), 4);
            }
            // The gift run's last frame, every layer from its picture, for the eye.
            if (ratio == 2 && run.visit == &giftVisit) {
                const QString file =
                    QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("visitor-visit-kept.png"));
                EXPECT_TRUE(last.save(file));
            }
        }
    }
}

// A picture brought from frame to frame, drawn again only where the scene changed, shows what the
// frame drawn whole shows, over whole visits of every way in at one and two pixels a point; and
// what it reports as changed holds every pixel that changed.
TEST_F(Panel, FramesDrawnInPartShowWhatWholeFramesShow)
{
    const auto visitOf = [this](const char* place, const char* move, const char* entrance) {
        Hello h = hello(place);
        h.move = QString::fromLatin1(move);
        if (entrance)
            h.entrance = QString::fromLatin1(entrance);
        return h;
    };
    const struct {
        Hello hello;
        std::optional<friendsrecords::GiftOutcome> outcome;
        double paidAt;  // the server pays for a catch this far in; 0: never
    } visitsIn[] = {
        {visitOf("bottomRight", "wink", nullptr), {}, 1.5},
        {visitOf("bottomLeft", "wink", "puff"), {}, 0},
        {visitOf("bottomRight", "hop", "door"), {}, 0},
        {visitOf("bottomLeft", "wink", "portal"), {}, 2.0},
        {visitOf("top", "wink", nullptr), {}, 0},
        {visitOf("left", "fallIn", nullptr), {}, 0},
        {visitOf("bottomRight", "backIn", nullptr), {}, 0},
        {visitOf("bottom", "peekIn", nullptr), {}, 0},
        {gift(), friendsrecords::GiftOutcome::points, 0},
    };
    const auto whole = [this](const Visitor::SceneFrame& frame, double height, qreal ratio) {
        QImage image(QSize(380, int(height)) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Visitor::paintScene(painter, frame, stage, height);
        return image;
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const auto& v : visitsIn) {
            const Visitor::Visit visit(stage.talk, v.hello, v.outcome, false, 250, false);
            const double length = Visitor::length(v.hello, visit.waits(), visit.height());
            Visitor::ScenePicture picture;
            QImage before, standing;
            for (double t = 0; t <= length; t += 1.0 / 12) {
                SCOPED_TRACE(testing::Message() << v.hello.place.value_or(QString()).toStdString() << ' '
                                                << v.hello.move.value_or(QString()).toStdString() << ' '
                                                << v.hello.entrance.value_or(QString()).toStdString() << ", ratio "
                                                << ratio << ", t " << t);
                const std::optional<double> paid = v.paidAt > 0 && t >= v.paidAt ? std::optional(t - v.paidAt) : std::nullopt;
                const Visitor::SceneFrame frame = Visitor::SceneFrame::at(visit, t, paid);
                const QRegion reported = picture.draw(frame, stage, visit.height(), QSize(380, 250), ratio);
                const QImage& now = picture.picture();
                EXPECT_LE(largestDifference(now, whole(frame, visit.height(), ratio)), 4);
                // The picture before with what was reported laid over it, as on screen, is the new one.
                if (!before.isNull()) {
                    QPainter patch(&before);
                    patch.setCompositionMode(QPainter::CompositionMode_Source);
                    for (const QRect& part : reported)
                        patch.drawImage(QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio), now, part);
                    patch.end();
                    EXPECT_TRUE(changedArea(before, now).isEmpty());
                }
                before = now.copy();
                if (standing.isNull() && t >= 1.9)
                    standing = before;
            }
            // The portal's visit standing with its bubble, drawn in part frame after frame, for the eye.
            if (ratio == 2 && v.hello.entrance == QStringLiteral("portal")) {
                QImage shown(standing.size(), QImage::Format_ARGB32_Premultiplied);
                shown.setDevicePixelRatio(ratio);
                shown.fill(QColor(0xE8, 0xEC, 0xF2));
                QPainter(&shown).drawImage(0, 0, standing);
                EXPECT_TRUE(shown.save(QDir(testsupport::TestEnvironment::galleryFolder())
                                           .filePath(QStringLiteral("visitor-visit-in-part.png"))));
            }
        }
    }
}

// The figure draws only inside the bounds it is drawn again within: every act at every stage, bare
// and in outfits that reach far (tall hats, capes, lamps beside it).
TEST_F(Panel, TheFigureStaysInsideItsBounds)
{
    const QList<QList<Costume>> outfits = {
        {},
        {Costume::wizardHat, Costume::cape, Costume::ufo},
        {Costume::propellerCap, Costume::featherBoa, Costume::lighthouse},
        {Costume::astronautHelmet, Costume::starShades, Costume::spotlight},
        {Costume::bunnyEars, Costume::lanyard, Costume::discoBall},
    };
    std::vector<std::optional<MascotAct>> acts = {std::nullopt};
    for (int a = 0; a <= int(MascotAct::fallIn); ++a)
        acts.push_back(MascotAct(a));
    QImage image(380, 250, QImage::Format_ARGB32_Premultiplied);
    for (const QList<Costume>& outfit : outfits) {
        for (const std::optional<MascotAct>& act : acts) {
            for (int step = 0; step <= (act ? 10 : 0); ++step) {
                Visitor::SceneFrame f;
                f.moment.act = act;
                if (act)
                    f.moment.progress = step / 10.0;
                f.character = MascotCharacter::pinky;
                f.costumes = outfit;
                f.figure = QRectF(91.4, 30, 197.2, 197.2);
                f.feet = QPointF(f.figure.center().x(), f.figure.top() + 0.7941176470588236 * 197.2);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                Visitor::paintScene(painter, f, stage, 250);
                painter.end();
                const QRect bounds = Visitor::ScenePicture::bounds(f, stage)[Visitor::ScenePicture::mascot].toAlignedRect();
                EXPECT_TRUE(bounds.contains(usedArea(image)))
                    << "act " << (act ? int(*act) : -1) << " at " << step / 10.0 << ", outfit " << outfits.indexOf(outfit);
            }
        }
    }
}

void deleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The panel asks for a frame only when the scene changed since the one on screen.
TEST_F(Panel, AStandingSceneIsNotDrawnAgain)
{
    Visitor::Visit visit(stage.talk, hello(), {}, false, 250, false);
    double t = 1.2;
    Visitor::VisitorPanel panel(stage, visit, [&] { return t; });
    panel.resize(380, 250);
    panel.show();
    const auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    panel.repaint();
    settle();
    const int painted = panel.framesPainted();
    ASSERT_GT(painted, 0);
    panel.nextFrame();
    settle();
    EXPECT_EQ(panel.framesPainted(), painted);
    t = 0.3;  // arriving: the figure moves
    panel.nextFrame();
    settle();
    EXPECT_EQ(panel.framesPainted(), painted + 1);
    panel.nextFrame();
    settle();
    EXPECT_EQ(panel.framesPainted(), painted + 1);
}

TEST_F(Panel, OneVisitFromShowToEnd)
{
    int done = 0;
    auto* show = new Visitor::VisitorShow(stage, hello(), {}, false, false, [&] { ++done; });
    const QPointer<QObject> owner = show;
    const QPointer<Visitor::VisitorPanel> panel = show->panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->geometry(), QRect(1060, 619, 380, 250));
    EXPECT_EQ(desktop.prepared, 1);
    EXPECT_EQ(played, QList<Chime>{Chime::pop});
    EXPECT_EQ(babbled, QStringList{"hi! 👋"});

    // Arriving: nothing takes a click; standing: the catch box does.
    show->tick();
    EXPECT_EQ(desktop.clickable.last(), std::nullopt);
    clock.advance(std::chrono::milliseconds(1000));
    show->tick();
    EXPECT_EQ(desktop.clickable.last(), QRect(263, 157, 82, 93));

    // Caught: click-through at once, one report, and the coin only once the server paid.
    show->visit().catchIt();
    show->visit().catchIt();
    EXPECT_EQ(desktop.clickable.last(), std::nullopt);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(played.contains(Chime::coin));
    answer(true);
    EXPECT_EQ(played.count(Chime::coin), 1);

    // Someone else hid the panel and let it go: the end still comes, once.
    delete panel.data();
    show->tick();
    show->end();
    show->end();
    EXPECT_EQ(done, 1);
    deleteLater();
    EXPECT_FALSE(owner);
}

// The visits own their panels: those still on screen close with them, a preview's too, and their
// ends are nobody's news any more. One that someone else already let go is not closed twice.
TEST_F(Panel, PanelsStillOnScreenCloseWithTheVisits)
{
    auto own = std::make_unique<Visitor::Visits>(stage);
    int done = 0;
    EXPECT_TRUE(own->show(hello(), {}, false, false, [&] { ++done; }));
    EXPECT_NE(own->open(gift(), friendsrecords::GiftOutcome::yours, true, false, [&] { ++done; }), nullptr);
    EXPECT_NE(own->open(hello("left"), {}, false, false, [&] { ++done; }), nullptr);
    QList<QPointer<QObject>> panels;
    for (QObject* panel : own->panels()) {
        auto* widget = qobject_cast<QWidget*>(panel);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        panels.append(panel);
    }
    ASSERT_EQ(panels.size(), 3);
    delete panels[2].data();
    EXPECT_EQ(own->panels().size(), 2);

    own.reset();
    for (const QPointer<QObject>& panel : panels)
        EXPECT_FALSE(panel);
    deleteLater();
    QCoreApplication::processEvents();
    EXPECT_EQ(done, 0);
}

TEST_F(Panel, PreviewsAndFreeHellosNeverTakeAClick)
{
    Hello free = hello();
    free.free = true;
    for (const auto& [h, preview] : {std::pair{hello(), true}, std::pair{free, false}}) {
        auto* show = new Visitor::VisitorShow(stage, h, {}, preview, false, [] {});
        clock.advance(std::chrono::milliseconds(1000));
        show->tick();
        show->visit().catchIt();
        EXPECT_FALSE(show->visit().caught());
        show->end();
    }
    deleteLater();
    EXPECT_EQ(reports, 0);
    for (const std::optional<QRect>& area : desktop.clickable)
        EXPECT_EQ(area, std::nullopt);
}

TEST_F(Panel, NoDesktopNoVisit)
{
    desktop.setAvailable(false);
    int done = 0;
    EXPECT_FALSE(visits.show(hello(), {}, false, false, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(played.isEmpty());
}

} // namespace visitorpaneltest
