#include "ThemeFixture.h"

#include "ui/TextLine.h"

struct TextLineRender : RenderTest {};

// A line wider than its text starts at the leading edge: the left in a left-to-right interface, the
// right in a right-to-left one, as a label's would; an absolute alignment stays where it is put.
TEST_P(TextLineRender, StartsAtTheLeadingEdgeOfItsDirection)
{
    struct Case {
        Qt::LayoutDirection direction;
        Qt::Alignment alignment;
        bool atRight;
    };
    const Case cases[] = {
        {Qt::LeftToRight, Qt::AlignLeft, false},
        {Qt::RightToLeft, Qt::AlignLeft, true},
        {Qt::RightToLeft, Qt::AlignRight, false},
        {Qt::RightToLeft, Qt::AlignLeft | Qt::AlignAbsolute, false},
    };
    for (const Case& c : cases) {
        TextLine line(theme, QStringLiteral("22:00"), Fonts::ui(13), &Palette::text);
        line.setAlignment(c.alignment | Qt::AlignVCenter);
        line.setLayoutDirection(c.direction);
        const QRectF ink = inkBounds(render(line, QSize(300, 24)));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.center().x() > 150, c.atRight) << int(c.direction) << " " << int(c.alignment);
    }
}

VANTEL_RENDER_CASES(TextLineRender);

// A line's fit is kept between paints: what shows follows the room and the font each time all the
// same, shrunk in a narrow room, whole again in the wide one, larger in a larger font.
TEST_P(TextLineRender, ItsFitFollowsTheRoomAndTheFontFromPaintToPaint)
{
    TextLine line(theme, QStringLiteral("Collection & market"), Fonts::ui(13), &Palette::text);
    line.setMinimumScale(0.5);
    const QImage wide = render(line, QSize(300, 24));
    const QRectF narrow = inkBounds(render(line, QSize(80, 24)));
    ASSERT_FALSE(narrow.isEmpty());
    EXPECT_LT(narrow.height(), inkBounds(wide).height() * 0.8);
    EXPECT_EQ(render(line, QSize(300, 24)), wide);
    TextLine larger(theme, QStringLiteral("Collection & market"), Fonts::ui(17), &Palette::text);
    EXPECT_GT(inkBounds(render(larger, QSize(300, 24))).width(), inkBounds(wide).width());
}
