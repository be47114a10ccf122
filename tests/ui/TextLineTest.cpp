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
