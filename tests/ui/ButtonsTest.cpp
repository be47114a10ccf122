#include "ThemeFixture.h"

#include "ui/BigButton.h"
#include "ui/Buttons.h"
#include "ui/Chip.h"
#include "ui/KitStyle.h"
#include "ui/MoreButton.h"
#include "ui/RoundButton.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
struct Recorder {
    QList<Chime> played;
    PressSound::Player player()
    {
        return [this](Chime chime) { played << chime; };
    }
};
} // namespace

struct ButtonsRender : RenderTest {
    Recorder sounds;
};

TEST_P(ButtonsRender, PlainAndProminentPillsAreTheSameSize)
{
    PillButton plain(theme, "Take a break", false, Chime::tap, sounds.player());
    PillButton prominent(theme, "Take a break", true, Chime::tap, sounds.player());
    EXPECT_EQ(plain.sizeHint(), prominent.sizeHint());
    const QFont font = Fonts::ui(12.5, QFont::Medium);
    EXPECT_EQ(plain.sizeHint(), QSize(int(std::ceil(TextFit::width(font, "Take a break") + 24)),
                                      int(TextFit::lineHeight(font)) + 12));
    const QImage a = render(plain), b = render(prominent);
    const qreal mid = plain.width() / 2.0;
    EXPECT_TRUE(near(pixelAt(a, {mid, 0.25}), colorOf(&Palette::border), 8));
    EXPECT_TRUE(near(pixelAt(b, {mid, 0.25}), colorOf(&Palette::accent), 8));  // no outline
    EXPECT_TRUE(near(pixelAt(b, {6, plain.height() / 2.0}), colorOf(&Palette::accent), 8));
}

TEST_P(ButtonsRender, PressedPillDimsToSeventyPercent)
{
    PillButton pill(theme, "Start", true, Chime::tap, sounds.player());
    const QImage up = render(pill);
    pill.setDown(true);
    const QImage down = render(pill);
    const QPointF inside(6, pill.height() / 2.0);
    EXPECT_NEAR(pixelAt(down, inside).alphaF(), 0.7, 0.01);
    EXPECT_EQ(pixelAt(up, inside).alpha(), 255);
}

TEST_P(ButtonsRender, SoundAtPressDownOnlyAndAgainWhenDraggedBackOn)
{
    PillButton pill(theme, "Start", false, Chime::tap, sounds.player());
    render(pill);
    const QPointF centre = QRectF(pill.rect()).center();
    int clicks = 0;
    QObject::connect(&pill, &QAbstractButton::clicked, [&] { ++clicks; });
    sendMouse(pill, QEvent::MouseButtonPress, centre, true);
    EXPECT_EQ(sounds.played, QList<Chime>{Chime::tap});
    sendMouse(pill, QEvent::MouseMove, {-50, -50}, true);  // off the button
    sendMouse(pill, QEvent::MouseMove, centre, true);      // and back on
    EXPECT_EQ(sounds.played.size(), 2);
    sendMouse(pill, QEvent::MouseButtonRelease, centre, false);
    EXPECT_EQ(sounds.played.size(), 2);
    EXPECT_EQ(clicks, 1);

    PillButton silent(theme, "Quiet", false, std::nullopt, sounds.player());
    render(silent);
    sendMouse(silent, QEvent::MouseButtonPress, QRectF(silent.rect()).center(), true);
    EXPECT_EQ(sounds.played.size(), 2);
}

TEST_P(ButtonsRender, RowTakesTheWholeWidthAndLightsUnderThePointer)
{
    auto* label = new TextLine(theme, "Open dashboard", Fonts::ui(13), &Palette::text);
    RowButton row(theme, label, Chime::tap, sounds.player());
    QImage image = render(row, QSize(300, row.sizeHint().height()));
    EXPECT_EQ(label->x(), 8);
    EXPECT_EQ(pixelAt(image, {250, 10}).alpha(), 0);
    QEnterEvent enter(QPointF(250, 5), QPointF(250, 5), QPointF(250, 5));
    QCoreApplication::sendEvent(&row, &enter);  // far right of the label, still the row
    EXPECT_TRUE(row.isHovering());
    image = render(row, QSize(300, row.sizeHint().height()));
    EXPECT_TRUE(near(pixelAt(image, {250, 10}), colorOf(&Palette::accentSoft), 3));
    sendMouse(row, QEvent::MouseButtonPress, {280, 10}, true);
    EXPECT_EQ(sounds.played.size(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_FALSE(row.isHovering());
}

TEST_P(ButtonsRender, BareButtonDimsItsContentToEightyPercent)
{
    auto* content = new Chip(theme, "Tile", std::nullopt, Chip::Style::accent);  // a solid fill to measure
    QWidget holder;
    auto* bare = new BareButton(theme, content, Chime::press, sounds.player(), &holder);
    EXPECT_EQ(bare->sizeHint(), content->sizeHint());
    auto* layout = new QHBoxLayout(&holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bare);
    const QImage up = render(holder, bare->sizeHint());
    sendMouse(*bare, QEvent::MouseButtonPress, {2, 2}, true);
    EXPECT_EQ(sounds.played, QList<Chime>{Chime::press});
    const QImage down = render(holder, bare->sizeHint());
    const QRectF ink = inkBounds(up);
    qreal strongest = 0;
    for (int y = 0; y < up.height(); ++y)
        for (int x = 0; x < up.width(); ++x)
            if (up.pixelColor(x, y).alpha() == 255)
                strongest = std::max(strongest, qreal(down.pixelColor(x, y).alphaF()));
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_NEAR(strongest, 0.8, 0.01);
    sendMouse(*bare, QEvent::MouseButtonRelease, {2, 2}, false);
}

// What assistive technology reads for each button: its text, else the help its tooltip gives (all
// a symbol's button has to say), following a change of it; a name given by hand stays.
TEST(ButtonNames, TextElseTheTooltipsHelpElseTheNameGivenByHand)
{
    ThemeWorld world;
    const auto name = [](QWidget& button) {
        return QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name);
    };
    PillButton text(world.theme, "Take a break", false, Chime::tap, {});
    text.setToolTip(ToolTip::plain("a break now"));
    EXPECT_EQ(name(text), "Take a break");

    PillButton gear(world.theme, PillButton::Symbol{QStringLiteral("gearshape")}, Chime::tap, {});
    EXPECT_EQ(name(gear), "");
    gear.setToolTip(ToolTip::plain("settings (Ctrl+,) <b>"));
    EXPECT_EQ(name(gear), "settings (Ctrl+,) <b>");  // the help as it reads, not its markup
    gear.setToolTip(ToolTip::plain("settings"));
    EXPECT_EQ(name(gear), "settings");
    gear.setAccessibleName("preferences");
    gear.setToolTip(ToolTip::plain("settings again"));
    EXPECT_EQ(name(gear), "preferences");

    RoundButton round(world.theme, QStringLiteral("moon.fill"), RoundButton::Look::header, 30, "quiet hours: off", {});
    EXPECT_EQ(name(round), "quiet hours: off");
    round.setHelp("quiet hours: on");
    EXPECT_EQ(name(round), "quiet hours: on");

    // A pill first shown without text and given one later is named by its text from then on.
    PillButton later(world.theme, QString(), false, Chime::tap, {});
    later.setToolTip(ToolTip::plain("more"));
    EXPECT_EQ(name(later), "more");
    later.setText("12 more days");
    later.show();
    EXPECT_EQ(name(later), "12 more days");
}

// The kit's buttons are stock push buttons: Tab reaches them and a click never takes the focus, a
// window that is a dialog never makes one its default, and Space presses them.
TEST(ButtonNames, KitButtonsAreStockPushButtonsReachedByTab)
{
    ThemeWorld world;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* pill = new PillButton(world.theme, "Start", true, Chime::tap, {});
    auto* row = new RowButton(world.theme, new TextLine(world.theme, "Open", Fonts::ui(13), &Palette::text), {}, {});
    auto* bare = new BareButton(world.theme, new TextLine(world.theme, "More", Fonts::ui(13), &Palette::text), {}, {});
    auto* round = new RoundButton(world.theme, QStringLiteral("moon"), RoundButton::Look::header, 28, "quiet", {});
    auto* more = new MoreButton(world.theme, [] { return QList<MoreButton::Item>(); }, "more", "sure?", {});
    auto* big = new BigButton(world.theme, "Join", Chime::press, {});
    int clicks = 0;
    for (QPushButton* button : {static_cast<QPushButton*>(pill), static_cast<QPushButton*>(row),
                                static_cast<QPushButton*>(bare), static_cast<QPushButton*>(round),
                                static_cast<QPushButton*>(more), static_cast<QPushButton*>(big)}) {
        layout->addWidget(button);
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        EXPECT_FALSE(button->autoDefault());
        EXPECT_TRUE(KitStyle::kindOf(button).has_value());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &down);
        EXPECT_TRUE(button->isDown());
        QCoreApplication::sendEvent(button, &up);
    }
    EXPECT_EQ(clicks, 6);
}

// A round button of a look of its own: its fill and its symbol's colour; disabled, it dims as a
// whole, or, given a colour for that, keeps its disc and changes only its symbol's colour.
TEST_P(ButtonsRender, RoundButtonOfItsOwnPaintDimsOrRecoloursItsSymbolWhenDisabled)
{
    const RoundButton::Paint dims{.fill = &Palette::background,
                                  .ring = &Palette::border,
                                  .ringOpacity = 1,
                                  .symbol = &Palette::text,
                                  .symbolSide = 20,
                                  .disabledSymbol = std::nullopt};
    RoundButton::Paint recolours = dims;
    recolours.disabledSymbol = ThemeColor(&Palette::tertiary);
    const QPointF disc(5, 20);  // inside the ring, clear of the symbol
    const QRectF symbol(10, 10, 20, 20);
    for (const RoundButton::Paint& paint : {dims, recolours}) {
        RoundButton button(theme, QStringLiteral("play.fill"), paint, 40, QString(), sounds.player());
        EXPECT_EQ(button.size(), QSize(40, 40));
        const QImage on = render(button);
        EXPECT_TRUE(near(pixelAt(on, disc), colorOf(&Palette::background)));
        EXPECT_TRUE(shows(on, symbol, colorOf(&Palette::text)));
        button.setEnabled(false);
        const QImage off = render(button);
        if (paint.disabledSymbol) {
            EXPECT_TRUE(near(pixelAt(off, disc), colorOf(&Palette::background)));
            EXPECT_TRUE(shows(off, symbol, colorOf(&Palette::tertiary)));
            EXPECT_FALSE(shows(off, symbol, colorOf(&Palette::text)));
        } else {
            EXPECT_NEAR(pixelAt(off, disc).alphaF(), 0.45, 0.01);
        }
    }
}

VANTEL_RENDER_CASES(ButtonsRender);
