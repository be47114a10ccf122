#include "ThemeFixture.h"

#include "ui/ChipPicker.h"
#include "ui/ToolTip.h"

#include <QAbstractButton>

namespace {
QList<ChipPicker::Option> ranges()
{
    return {{"Day", 0}, {"Week", 1}, {"Month", 2}, {"Year", 3}};
}
} // namespace

struct ChipPickerRender : RenderTest {
    QList<Chime> played;
    PressSound::Player player()
    {
        return [this](Chime chime) { played << chime; };
    }
};

TEST_P(ChipPickerRender, ClickingWritesTheValueAndFlipsEvenWhenAlreadySelected)
{
    ChipPicker picker(theme, ranges(), 1, {3}, std::nullopt, false, player());
    QList<QVariant> written;
    QObject::connect(&picker, &ChipPicker::selected, [&](const QVariant& value) {
        written << value;
        picker.setSelection(value);
    });
    render(picker);
    for (int index : {1, 2}) {
        QAbstractButton* chip = picker.chip(index);
        const QPointF centre = QRectF(chip->rect()).center();
        sendMouse(*chip, QEvent::MouseButtonPress, centre, true);
        sendMouse(*chip, QEvent::MouseButtonRelease, centre, false);
    }
    EXPECT_EQ(written, (QList<QVariant>{1, 2}));
    EXPECT_EQ(played, (QList<Chime>{Chime::flip, Chime::flip}));
    EXPECT_TRUE(picker.isSelected(2));

    // The disabled chip takes no click and plays nothing.
    QAbstractButton* year = picker.chip(3);
    sendMouse(*year, QEvent::MouseButtonPress, QRectF(year->rect()).center(), true);
    sendMouse(*year, QEvent::MouseButtonRelease, QRectF(year->rect()).center(), false);
    EXPECT_EQ(written.size(), 2);
    EXPECT_EQ(played.size(), 2);
}

TEST_P(ChipPickerRender, ADisabledSelectionShowsNoChipSelected)
{
    ChipPicker picker(theme, ranges(), 3, {3});
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(picker.isSelected(i));
    const QImage image = render(picker);
    // No accentSoft pill anywhere: the year chip's middle shows the picker's card fill.
    const QRect year = picker.chip(3)->geometry();
    EXPECT_TRUE(near(pixelAt(image, {year.left() + 3.0, year.center().y() + 0.0}), colorOf(&Palette::card), 4));
}

TEST_P(ChipPickerRender, SelectingNeverMovesTheChips)
{
    ChipPicker picker(theme, ranges(), 0);
    render(picker);
    QList<QRect> before;
    for (int i = 0; i < 4; ++i)
        before << picker.chip(i)->geometry();
    picker.setSelection(2);
    render(picker);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(picker.chip(i)->geometry(), before[i]);
    const QImage image = render(picker);
    const QRect week = picker.chip(2)->geometry();
    EXPECT_TRUE(near(pixelAt(image, {week.left() + 4.0, week.center().y() + 0.0}), colorOf(&Palette::accentSoft), 4));
}

TEST_P(ChipPickerRender, CompactChangesSpacingTextAndPaddingOnly)
{
    ChipPicker wide(theme, ranges(), 0), compact(theme, ranges(), 0, {}, std::nullopt, true);
    render(wide);
    render(compact);
    EXPECT_EQ(wide.chip(1)->x() - wide.chip(0)->geometry().right() - 1, 4);
    EXPECT_EQ(compact.chip(1)->x() - compact.chip(0)->geometry().right() - 1, 2);
    const int wideText = wide.chip(0)->width() - 20, compactText = compact.chip(0)->width() - 14;
    EXPECT_LE(compactText, wideText);
    EXPECT_EQ(wide.chip(0)->y(), 3);
}

TEST(ChipPicker, TooltipsOnlyOnDisabledChipsAndAsPlainText)
{
    ThemeWorld world;
    ChipPicker withHelp(world.theme, ranges(), 0, {3}, QStringLiteral("Needs <b>a year</b> & more"));
    EXPECT_TRUE(withHelp.chip(0)->toolTip().isEmpty());
    EXPECT_EQ(withHelp.chip(3)->toolTip(), ToolTip::plain("Needs <b>a year</b> & more"));
    EXPECT_TRUE(withHelp.chip(3)->toolTip().contains("&lt;b&gt;"));
    ChipPicker without(world.theme, ranges(), 0, {3});
    EXPECT_TRUE(without.chip(3)->toolTip().isEmpty());
}

VANTEL_RENDER_CASES(ChipPickerRender);
