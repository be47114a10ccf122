#include "../ui/ThemeFixture.h"
#include "platform/fake/FakeClock.h"
#include "support/ImageDifference.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/ContinuousCorners.h"
#include "ui/CoveredView.h"
#include "ui/Buttons.h"
#include "ui/FocusRing.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"
#include "ui/ModalToast.h"
#include "ui/OpenPopover.h"
#include "ui/TextLine.h"

#include <QDir>
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The window's own content: the palette's background, and a count of the clicks that reach it.
class Beneath final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;
    int clicks = 0;
    QRegion painted;  // every region painted, in the window's coordinates

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region().translated(pos());
        QPainter painter(this);
        painter.fillRect(rect(), role(&Palette::background));
        painter.setPen(role(&Palette::text));
        painter.setFont(Fonts::ui(22, QFont::DemiBold));
        painter.drawText(QRectF(rect()).adjusted(24, 20, 0, 0), Qt::AlignLeft | Qt::AlignTop, "today: 12,480 keys");
    }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

// Counts the paint events of the widgets it watches.
struct PaintCount : QObject {
    int& paints;
    explicit PaintCount(int& count) : paints(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A window with content and the layer over it, the sounds it plays recorded.
struct Stage {
    ThemeWorld world;
    platform::fake::FakeClock clock;
    ModalPresenter presenter{clock};
    QTemporaryDir strings;
    Translations translations{strings.path()};
    Words words;
    QList<Chime> played;
    QWidget window;
    Beneath* beneath = new Beneath(world.theme, &window);
    ModalHost* host;
    int builds = 0, thens = 0;

    explicit Stage(QSize size = {760, 560})
    {
        world.defaults.set(QStringLiteral("language"), QStringLiteral("en"));
        window.resize(size);
        beneath->resize(size);
        host = new ModalHost(presenter, world.theme, [this](Chime chime) { played << chime; }, world.defaults,
                             translations, words, &window);
    }
    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void settle() { ASSERT_TRUE(testsupport::waitUntil([&] { return host->isSettled(); })); }
    // A card whose body is built by the test's own factory, counted.
    ModalPresenter::Modal card(const QString& title = "Typing speed", bool rebuildsItself = false)
    {
        return {title, 420,
                [this] {
                    ++builds;
                    auto* body = new QWidget;
                    auto* rows = new QVBoxLayout(body);
                    rows->setContentsMargins(0, 0, 0, 0);
                    rows->setSpacing(10);
                    rows->addWidget(new TextLine(world.theme, "Your best this week: 74 wpm", Fonts::ui(14), &Palette::text));
                    rows->addWidget(new TextLine(world.theme, "Typed for a minute, counted in words of five letters",
                                                 Fonts::ui(12), &Palette::secondary));
                    rows->addWidget(new PillButton(world.theme, "Start a test", true, Chime::tap, {}), 0, Qt::AlignLeft);
                    return body;
                },
                rebuildsItself, [this] { ++thens; }};
    }
    void clickWindow(QPointF at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, modifiers, at.toPoint());
    }
};

} // namespace

TEST(ModalHost, EscapeBackdropAndCloseButtonEachPlayBackOnceAndClose)
{
    struct Way {
        const char* name;
        std::function<void(Stage&)> close;
    };
    const Way ways[] = {
        {"escape", [](Stage& s) { QTest::keyClick(s.host->card()->content(), Qt::Key_Escape); }},
        {"backdrop", [](Stage& s) { s.clickWindow({12, 12}); }},
        {"close button",
         [](Stage& s) {
             QAbstractButton* close = s.host->card()->closeButton();
             s.clickWindow(close->mapTo(&s.window, QRectF(close->rect()).center()));
         }},
    };
    for (const Way& way : ways) {
        Stage stage;
        stage.show();
        stage.presenter.setModal(stage.card());
        stage.settle();
        // A click on the card itself closes nothing.
        stage.clickWindow(stage.host->cardFrame().center() + QPointF(0, 40));
        ASSERT_TRUE(stage.presenter.modal()) << way.name;
        way.close(stage);
        EXPECT_EQ(stage.played, QList<Chime>{Chime::back}) << way.name;
        EXPECT_FALSE(stage.presenter.modal()) << way.name;
        EXPECT_EQ(stage.thens, 1) << way.name;
        EXPECT_EQ(stage.beneath->clicks, 0) << way.name;
        // With the card gone, Escape is the program's again and clicks reach the window.
        QTest::keyClick(stage.beneath, Qt::Key_Escape);
        stage.clickWindow({12, 12});
        EXPECT_EQ(stage.played.size(), 1) << way.name;
        EXPECT_EQ(stage.beneath->clicks, 1) << way.name;
    }
}

TEST(ModalHost, EscapeWithAMenuOpenFromTheCardClosesOnlyTheMenu)
{
    Stage stage;
    stage.show();
    stage.presenter.setModal(stage.card());
    stage.settle();
    QWidget* body = stage.host->card()->content();
    QMenu menu(body);
    menu.addAction("one");
    menu.addAction("two");
    const auto popUp = [&] {
        menu.popup(body->mapToGlobal(QPoint(10, 10)));
        return testsupport::waitUntil([&] { return QApplication::activePopupWidget() == &menu; });
    };

    // Sent to the card (the focus was there): the menu takes it.
    ASSERT_TRUE(popUp());
    QTest::keyClick(body, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !menu.isVisible(); }));
    EXPECT_TRUE(stage.presenter.modal());
    // Sent to the menu itself: it goes its own way.
    ASSERT_TRUE(popUp());
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !menu.isVisible(); }));
    EXPECT_TRUE(stage.presenter.modal());
    EXPECT_TRUE(stage.played.isEmpty());
    // The next Escape closes the card.
    QTest::keyClick(body, Qt::Key_Escape);
    EXPECT_FALSE(stage.presenter.modal());
    EXPECT_EQ(stage.played, QList<Chime>{Chime::back});
}

namespace {

// A layer over the card's content that closes on Escape by itself, as a prize over the wheel.
class InnerLayer final : public QWidget {
public:
    InnerLayer(int& escapes, QWidget* parent) : QWidget(parent), m_escapes(escapes)
    {
        setProperty(ModalLayer::takesEscape, true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            ++m_escapes;
            hide();
        }
    }

private:
    int& m_escapes;
};

} // namespace

TEST(ModalHost, EscapeWithALayerShownInTheCardClosesOnlyThatLayer)
{
    Stage stage;
    stage.show();
    stage.presenter.setModal(stage.card());
    stage.settle();
    QWidget* body = stage.host->card()->content();
    int escapes = 0;
    auto* inner = new InnerLayer(escapes, body);
    inner->show();
    QTest::keyClick(body, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(stage.presenter.modal());
    EXPECT_TRUE(stage.played.isEmpty());
    // Gone, it takes nothing more: the next Escape closes the card.
    QTest::keyClick(body, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(stage.presenter.modal());
    EXPECT_EQ(stage.played, QList<Chime>{Chime::back});
}

TEST(ModalHost, AnotherPaletteBuildsTheContentAnewUnlessItRebuildsItself)
{
    for (const bool rebuildsItself : {false, true}) {
        Stage stage;
        stage.presenter.setModal(stage.card("Your mascot", rebuildsItself));
        EXPECT_EQ(stage.builds, 1);
        QWidget* first = stage.host->card()->content();
        stage.world.setDark(true);  // light/dark: a repaint only
        EXPECT_EQ(stage.builds, 1);
        stage.world.theme.setPalette(Palette::grape());
        EXPECT_EQ(stage.builds, rebuildsItself ? 1 : 2);
        EXPECT_EQ(stage.host->card()->content() == first, rebuildsItself);
        stage.world.setDark(false);
        stage.world.theme.setPalette(Palette::grape());  // the same palette again
        EXPECT_EQ(stage.builds, rebuildsItself ? 1 : 2);
    }
}

TEST(ModalHost, AReplacedCardGoesWithoutItsActionAndTheNewOneTakesClicks)
{
    Stage stage;
    stage.show();
    stage.presenter.setModal(stage.card("Typing speed"));
    stage.presenter.setModal(stage.card("Day history"));
    stage.settle();
    const auto* title = stage.host->card()->findChild<TextLine*>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "day history");
    EXPECT_EQ(stage.builds, 2);
    EXPECT_EQ(stage.thens, 0);
    // The same title again takes the old card's place at once, built afresh.
    stage.presenter.setModal(stage.card("Day history"));
    EXPECT_TRUE(stage.host->isSettled());
    EXPECT_TRUE(stage.host->card()->isVisible());
    EXPECT_EQ(stage.builds, 3);
    // Hovering the close button lights its circle.
    QAbstractButton* close = stage.host->card()->closeButton();
    QEnterEvent enter(QPointF(13, 13), QPointF(13, 13), QPointF(13, 13));
    QCoreApplication::sendEvent(close, &enter);
    EXPECT_TRUE(stage.host->card()->isHoveringClose());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(close, &leave);
    EXPECT_FALSE(stage.host->card()->isHoveringClose());
    stage.clickWindow({12, 12});
    EXPECT_FALSE(stage.presenter.modal());
    EXPECT_EQ(stage.thens, 1);
}

// With nothing to draw, the layer is not there at all: a part of the window beneath that changes
// repaints that part alone, not the window down to it. A card or a toast brings it back until it has
// gone, fading.
TEST(ModalHost, WithNoCardOrToastTheLayerIsGoneAndAChangeBeneathRepaintsItselfAlone)
{
    Stage stage;
    stage.beneath->setAttribute(Qt::WA_OpaquePaintEvent);
    stage.show();
    EXPECT_FALSE(stage.host->isVisible());
    int hostPaints = 0;
    PaintCount counter(hostPaints);
    stage.host->installEventFilter(&counter);
    stage.beneath->update(QRect(40, 40, 60, 30));
    QCoreApplication::processEvents();
    EXPECT_EQ(hostPaints, 0);

    stage.presenter.setModal(stage.card());
    EXPECT_TRUE(stage.host->isVisible());
    stage.settle();
    stage.presenter.dismiss();
    EXPECT_TRUE(stage.host->isVisible());  // the card fades out
    stage.settle();
    EXPECT_FALSE(stage.host->isVisible());

    stage.presenter.show("Invite copied");
    EXPECT_TRUE(stage.host->isVisible());
    stage.settle();
    EXPECT_FALSE(stage.host->toastFrame().isEmpty());
}

TEST(ModalHost, AClickWhereTheToastShowsReachesTheViewBeneath)
{
    Stage stage;
    stage.show();
    stage.presenter.show("Invite copied");
    stage.settle();
    const QRectF toast = stage.host->toastFrame();
    ASSERT_FALSE(toast.isEmpty());
    EXPECT_EQ(toast.top(), 16);  // in the empty band above the header, over no value
    EXPECT_NEAR(toast.center().x(), stage.window.width() / 2.0, 1);
    stage.clickWindow(toast.center());
    EXPECT_EQ(stage.beneath->clicks, 1);
    EXPECT_TRUE(stage.presenter.toast());
}

TEST(ModalHost, ACardWhoseContentGrowsIsPlacedAnewAtItsHeight)
{
    Stage stage;
    stage.show();
    QLabel* error = nullptr;
    stage.presenter.setModal(ModalPresenter::Modal{"Move your profile", 420,
                              [&] {
                                  auto* body = new QWidget;
                                  auto* rows = new QVBoxLayout(body);
                                  rows->setContentsMargins(0, 0, 0, 0);
                                  rows->addWidget(new TextLine(stage.world.theme, "Save your profile to a file",
                                                               Fonts::ui(14), &Palette::text));
                                  error = new QLabel(body);
                                  error->setWordWrap(true);
                                  error->hide();
                                  rows->addWidget(error);
                                  return body;
                              },
                              false, {}});
    stage.settle();
    ASSERT_TRUE(error);
    const int before = stage.host->card()->height();
    // An error line of three lines shows under it: the card takes its height, nothing is squeezed.
    error->setText(QStringLiteral("That didn't work: the folder can't be written to. Pick another folder, or "
                                  "check that the disk has room left, then try again."));
    error->show();
    QApplication::processEvents();
    EXPECT_GT(stage.host->card()->height(), before + 2 * QFontMetrics(error->font()).height());
    EXPECT_EQ(stage.host->card()->height(), stage.host->card()->sizeHint().height());
    EXPECT_GE(error->height(), error->heightForWidth(error->width()));
}

TEST(ModalHost, TitlesAndToastsArePlainLowerCaseText)
{
    Stage stage;
    stage.world.defaults.set(QStringLiteral("language"), QStringLiteral("tr"));
    stage.presenter.setModal(stage.card("<b>IŞIK</b> & Ana"));
    stage.presenter.show("Hi back to <i>İPEK</i>");
    const auto* title = stage.host->card()->findChild<TextLine*>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "<b>ışık</b> & ana");
    EXPECT_EQ(stage.host->toastLine()->text(), "hi back to <i>ipek</i>");
    EXPECT_FALSE(stage.host->card()->closeButton()->toolTip().isEmpty());
}

// The layer as it looks, to open and look at: a card and a toast over the window, light and dark,
// at device pixel ratios 1 and 2.
struct ModalHostRender : RenderTest {};

TEST_P(ModalHostRender, CardAndToastOverTheWindow)
{
    Stage stage;
    stage.world.setDark(shade() == Shade::dark);
    stage.show();
    stage.presenter.setModal(stage.card());
    stage.presenter.show("Today's card copied — paste it anywhere");
    stage.settle();
    const QImage image = renderWidget(stage.window, ratio(), stage.window.size());
    const QString name = QStringLiteral("/modal-%1-x%2.png")
                             .arg(QLatin1String(shade() == Shade::dark ? "dark" : "light"))
                             .arg(int(ratio()));
    EXPECT_TRUE(image.save(testsupport::TestEnvironment::galleryFolder() + name));

    const Theme& theme = stage.world.theme;
    const QColor background = theme.color(theme.palette().background);
    const QColor dimmed = QColor::fromRgbF(background.redF() * 0.86f, background.greenF() * 0.86f,
                                           background.blueF() * 0.86f);
    EXPECT_TRUE(near(pixelAt(image, {stage.window.width() - 4.0, 4}), dimmed, 3));  // 14 % black over the window
    const QRectF card = stage.host->cardFrame();
    EXPECT_EQ(card.width(), 420);
    const QColor cardColor = theme.color(theme.palette().card);
    EXPECT_TRUE(near(pixelAt(image, card.center() + QPointF(150, 0)), cardColor, 3));
    // 16 px continuous corners: the very corner is not the card, a point 16 px in along the
    // diagonal is.
    EXPECT_FALSE(near(pixelAt(image, card.topLeft() + QPointF(1, 1)), cardColor, 10));
    EXPECT_TRUE(near(pixelAt(image, card.topLeft() + QPointF(16, 16)), cardColor, 3));
    const QRectF toast = stage.host->toastFrame();
    EXPECT_EQ(toast.top(), 16);  // in the empty band above the header, over no value
    EXPECT_TRUE(near(pixelAt(image, {toast.center().x(), toast.top() + 3}), cardColor, 6));
}

VANTEL_RENDER_CASES(ModalHostRender);

// What changes on a card standing open (a mascot's frame, the wheel's lights) repaints the card, not
// the window's content beneath its opaque middle as well; its rounded corners still show what lies
// beneath, and once it is gone, so does the rest.
TEST(ModalHost, WhatChangesOnAStandingCardRepaintsNothingBeneathItsMiddle)
{
    Stage stage;
    stage.show();
    stage.presenter.setModal(stage.card());
    stage.settle();
    QCoreApplication::processEvents();
    const QRect frame = stage.host->cardFrame().toRect();
    QWidget* body = stage.host->card()->content();
    ASSERT_TRUE(body);

    stage.beneath->painted = QRegion();
    body->repaint();
    EXPECT_TRUE(stage.beneath->painted.isEmpty());
    // The whole card again: only its corners are drawn over what lies beneath them.
    stage.host->card()->repaint();
    const QRegion middle = ContinuousCorners::solidMiddle(frame, ModalCard::cornerRadius);
    EXPECT_FALSE(stage.beneath->painted.isEmpty());
    EXPECT_TRUE((stage.beneath->painted & middle).isEmpty());
    EXPECT_TRUE(stage.beneath->painted.contains(frame.topLeft() + QPoint(1, 1)));
    // Nor does the layer's own backdrop or the card's shadow fill anything there.
    QImage own(stage.host->size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::magenta);
    stage.host->render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(own.pixelColor(frame.center()), QColor(Qt::magenta));
    EXPECT_EQ(own.pixelColor(frame.topLeft() + QPoint(40, 3)), QColor(Qt::magenta));
    EXPECT_NE(own.pixelColor(QPoint(frame.center().x(), frame.bottom() + 6)), QColor(Qt::magenta));  // the shadow

    stage.presenter.dismiss();
    stage.settle();
    QCoreApplication::processEvents();
    stage.beneath->painted = QRegion();
    stage.window.repaint(QRect(frame.center(), QSize(20, 20)));
    EXPECT_TRUE(stage.beneath->painted.contains(frame.center() + QPoint(5, 5)));
}

namespace {

// A live view on the window's content that draws the whole of its square (a gradient and a disc),
// and lays what the modal layer hands it over itself; its paints counted.
class LiveSquare final : public QWidget, public CoveredView {
public:
    explicit LiveSquare(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QWidget& coveredWidget() override { return *this; }
    bool drawsWhole() const override { return m_whole; }
    bool covered() const { return bool(cover().paint); }
    void setWhole(bool whole)
    {
        m_whole = whole;
        changed();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QPainter painter(this);
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor(0xE0, 0x40, 0x60));
        fill.setColorAt(1, QColor(0x30, 0x90, 0xF0));
        painter.fillRect(rect(), fill);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(rect()).adjusted(12, 12, -12, -12));
        if (cover().paint)
            cover().paint(painter, event->rect());
    }

private:
    bool m_whole = true;
};

} // namespace

// A live view beneath a standing card, half under it: the layer leaves the part of it that it dims
// to the view, which lays the dimming and the card's shadow over its own frames. The window looks as
// with the layer drawn over the view, and a frame of the view repaints the view alone. A widget over
// the view keeps the layer over it there; the part follows the view as it moves; a click on it is a
// click on the backdrop.
TEST(ModalHost, ALiveViewBeneathAStandingCardDimsItselfAndRepaintsItselfAlone)
{
    Stage stage;
    auto* live = new LiveSquare(stage.beneath);
    // A widget beneath the layer far from the view, over the view's own: the card's shield masks it
    // off the card, with a mask that reaches well beyond it and covers nothing of the view.
    auto* corner = new QWidget(&stage.window);
    corner->setGeometry(stage.window.width() - 100, 8, 94, 41);
    corner->stackUnder(stage.host);
    stage.show();
    stage.presenter.setModal(stage.card());
    stage.settle();
    const QRect frame = stage.host->cardFrame().toRect();
    live->setGeometry(frame.left() + 60, frame.top() - 40, 90, 90);
    live->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(live->covered());
    EXPECT_FALSE(stage.host->mask().contains(live->geometry().topLeft() + QPoint(30, 10)));

    const auto shot = [&] {
        QCoreApplication::processEvents();
        return stage.window.screen()->grabWindow(stage.window.winId()).toImage();
    };
    // What shows against the same window with the layer drawn over the view.
    const auto looksAsUnderTheLayer = [&](const char* when) {
        const QImage covered = shot();
        live->setWhole(false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(live->covered()) << when;
        stage.window.repaint();
        const QImage plain = shot();
        live->setWhole(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(live->covered()) << when;
        EXPECT_LE(testsupport::largestChannelDifference(covered, plain), 1) << when;
    };
    looksAsUnderTheLayer("standing");

    int hostPaints = 0;
    PaintCount counter(hostPaints);
    stage.host->installEventFilter(&counter);
    stage.host->card()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    hostPaints = 0;
    stage.beneath->painted = QRegion();
    const int paints = live->paints;
    for (int repaint = 0; repaint < 3; ++repaint) {
        live->update();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(live->paints, paints + 3);
    EXPECT_EQ(hostPaints, 0);
    EXPECT_TRUE(stage.beneath->painted.isEmpty());
    // Something else beneath moves: the view's part is as it was, and the view is not repainted.
    auto* elsewhere = new QWidget(stage.beneath);
    elsewhere->setGeometry(10, 10, 20, 20);
    elsewhere->show();
    QCoreApplication::processEvents();
    const int still = live->paints;
    elsewhere->move(30, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(live->paints, still);

    // A see-through one: its text drawn over the view.
    auto* badge = new QLabel(QStringLiteral("new"), stage.beneath);
    badge->setStyleSheet(QStringLiteral("color: #20C040; font-weight: bold;"));
    badge->setGeometry(live->x() + 10, live->y() + 6, 30, 16);
    badge->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stage.host->mask().contains(badge->geometry().center()));
    looksAsUnderTheLayer("under a badge");
    live->move(live->x() + 40, live->y() - 10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(stage.host->mask().contains(live->geometry().topLeft() + QPoint(60, 10)));
    looksAsUnderTheLayer("moved");

    stage.clickWindow(live->geometry().topLeft() + QPoint(60, 10));
    EXPECT_EQ(stage.beneath->clicks, 0);
    EXPECT_FALSE(stage.presenter.modal());
    EXPECT_EQ(stage.played, QList<Chime>{Chime::back});
    EXPECT_FALSE(live->covered());
    EXPECT_TRUE(stage.host->mask().isEmpty());
}

// Whatever part of a card is repainted, alone or with others, shows the pixels of its rounded
// shape and its edge's line drawn whole: its middle, its edge, its corners, at either ratio.
TEST(ModalHost, APartOfTheCardRepaintedLooksAsItsShapeDrawnWhole)
{
    ThemeWorld world;
    ModalCard card(world.theme, QStringLiteral("Typing speed"), 420, QStringLiteral("Close"), {});
    card.resize(420, 300);
    const Theme& theme = world.theme;
    const QRegion middle(100, 100, 150, 120), edge(40, 0, 200, 6), corner(0, 0, 30, 30), side(414, 120, 6, 80),
        foot(300, 270, 120, 30);
    for (const qreal ratio : {1.0, 2.0}) {
        const auto blank = [&] {
            QImage image(card.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            return image;
        };
        QImage shape = blank();
        {
            QPainter painter(&shape);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(ContinuousCorners::rect(QRectF(card.rect()), ModalCard::cornerRadius), theme.color(theme.palette().card));
            painter.setPen(QPen(theme.color(theme.palette().border), 1.0));
            painter.drawPath(ContinuousCorners::insideStroke(QRectF(card.rect()), ModalCard::cornerRadius));
        }
        for (const QRegion& part : {QRegion(card.rect()), middle, edge, corner, side, foot, middle | edge | corner | side | foot}) {
            QImage partly = blank();
            card.render(&partly, part.boundingRect().topLeft(), part, QWidget::RenderFlags());  // the card alone
            int differ = 0, outside = 0;
            for (int y = 0; y < partly.height(); ++y)
                for (int x = 0; x < partly.width(); ++x) {
                    const bool in = part.contains(QPoint(int(x / ratio), int(y / ratio)));
                    differ += in && partly.pixel(x, y) != shape.pixel(x, y);
                    outside += !in && partly.pixelColor(x, y) != QColor(Qt::magenta);
                }
            EXPECT_EQ(differ, 0) << ratio << " " << part.boundingRect().x() << "," << part.boundingRect().y();
            EXPECT_EQ(outside, 0) << ratio;
        }
    }
}

namespace {

// Tab (or Shift+Tab) `times` over, from wherever the keyboard is, and the controls it went to.
QList<QWidget*> tabs(QWidget& window, int times, bool forward = true)
{
    QList<QWidget*> went;
    for (int i = 0; i < times; ++i) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        went << QApplication::focusWidget();
    }
    return went;
}

} // namespace

TEST(ModalHost, TabGoesRoundTheCardAndTheKeyboardComesBackAsItCloses)
{
    Stage stage;
    auto* opener = new PillButton(stage.world.theme, "open", false, Chime::tap, {}, stage.beneath);
    auto* other = new PillButton(stage.world.theme, "other", false, Chime::tap, {}, stage.beneath);
    other->move(0, 60);
    stage.show();
    stage.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
    opener->setFocus(Qt::TabFocusReason);

    QList<QWidget*> controls;
    ModalPresenter::Modal modal = stage.card();
    modal.content = [&] {
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        for (const char* name : {"first", "second", "third"}) {
            controls << new PillButton(stage.world.theme, name, false, Chime::tap, {}, body);
            rows->addWidget(controls.last());
        }
        return body;
    };
    stage.presenter.setModal(modal);
    stage.settle();
    QWidget* card = stage.host->card();
    const QSet<QWidget*> stops{controls[0], controls[1], controls[2], stage.host->card()->closeButton()};

    // Round the card, each of its controls once a round, never beneath it; back the other way too.
    const QList<QWidget*> forward = tabs(stage.window, 8);
    for (QWidget* at : forward)
        EXPECT_TRUE(at && card->isAncestorOf(at)) << (at ? at->objectName().toStdString() : "nothing");
    EXPECT_EQ(QSet<QWidget*>(forward.begin(), forward.begin() + 4), stops);
    EXPECT_EQ(forward.mid(4), forward.mid(0, 4));
    const QList<QWidget*> backward = tabs(stage.window, 4, false);
    EXPECT_EQ(backward[0], forward[6]);
    EXPECT_EQ(backward[1], forward[5]);
    for (QWidget* at : backward)
        EXPECT_TRUE(at && card->isAncestorOf(at));

    // A layer shown within the card keeps Tab to its own controls.
    auto* layer = new QWidget(card->findChild<QWidget*>());
    layer->setProperty(ModalLayer::takesEscape, true);
    auto* yes = new PillButton(stage.world.theme, "yes", false, Chime::tap, {}, layer);
    auto* no = new PillButton(stage.world.theme, "no", false, Chime::tap, {}, layer);
    no->move(0, 40);
    layer->resize(200, 80);
    layer->show();
    const QList<QWidget*> inLayer = tabs(stage.window, 5);
    EXPECT_EQ(QSet<QWidget*>(inLayer.begin(), inLayer.end()), (QSet<QWidget*>{yes, no}));
    delete layer;

    // A popover over the card keeps Tab to itself.
    auto* picked = new QWidget;
    auto* pickRows = new QVBoxLayout(picked);
    auto* one = new PillButton(stage.world.theme, "one", false, Chime::tap, {}, picked);
    auto* two = new PillButton(stage.world.theme, "two", false, Chime::tap, {}, picked);
    pickRows->addWidget(one);
    pickRows->addWidget(two);
    QFrame* popover = openPopover(stage.world.theme, controls[0], picked);
    ASSERT_TRUE(testsupport::waitUntil([&] { return QApplication::activePopupWidget() == popover; }));
    QList<QWidget*> inPopover;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(popover->focusWidget() ? popover->focusWidget() : popover, Qt::Key_Tab);
        inPopover << popover->focusWidget();
    }
    EXPECT_EQ(QSet<QWidget*>(inPopover.begin(), inPopover.end()), (QSet<QWidget*>{one, two}));
    popover->close();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !QApplication::activePopupWidget(); }));

    // Closed from the keyboard, the card gives the keyboard back to the control it came up over.
    stage.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &stage.window, Qt::Key_Escape);
    EXPECT_FALSE(stage.presenter.modal());
    EXPECT_EQ(stage.window.focusWidget(), opener);
    // And Tab is the window's own again.
    QTest::keyClick(opener, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST(ModalHost, TheFocusRingShowsRoundTheCardsControlsAfterTheCardCameUpFromTheKeyboard)
{
    for (const bool dark : {false, true}) {
        Stage stage;
        stage.world.setDark(dark);
        // Beneath the middle of the card to come, where the layer masks what lies beneath it.
        auto* opener = new PillButton(stage.world.theme, "open", false, Chime::tap, {}, stage.beneath);
        opener->move(350, 265);
        auto* ring = new FocusRing(stage.world.theme, &stage.window);
        stage.show();
        stage.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
        opener->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ring->isVisible());

        stage.presenter.setModal(stage.card());
        stage.settle();
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &stage.window, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && stage.host->card()->isAncestorOf(focus));
        ASSERT_EQ(ring->target(), focus);
        QCoreApplication::processEvents();
        // The ring's accent, read from the window as drawn (at its pixels a point), on the control's
        // left edge 3 points out.
        const QImage shot = stage.window.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect at(focus->mapTo(&stage.window, QPoint()), focus->size());
        const QColor accent = stage.world.theme.color(stage.world.theme.palette().accent);
        int ringed = 0;
        for (int y = at.top() + 4; y < at.bottom() - 4; ++y) {
            const QColor seen = shot.pixelColor((QPointF(at.left() - 3, y) * ratio).toPoint());
            ringed += std::abs(seen.red() - accent.red()) + std::abs(seen.green() - accent.green())
                          + std::abs(seen.blue() - accent.blue()) < 60;
        }
        EXPECT_GT(ringed, (at.height() - 8) / 2) << (dark ? "dark" : "light");
    }
}
