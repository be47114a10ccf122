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

// A line drawn from its kept layout shows what drawing its text anew at its baseline shows, pixel
// for pixel: at a fractional place, right to left, shrunk, cut short, and with a line break, which
// stays on the one line.
TEST_P(TextLineRender, AKeptLayoutDrawsWhatTheTextDrawnAnewDoes)
{
    struct Case {
        QString text;
        qreal room;
        qreal minimumScale;
    };
    const Case cases[] = {
        {QStringLiteral("Spin · 150"), 300, 1},
        {QStringLiteral("مرحبا بالعالم"), 300, 1},
        {QStringLiteral("Collection & market"), 90, 0.5},
        {QStringLiteral("A name far too long for the little room it has"), 120, 1},
        {QStringLiteral("two\nlines"), 300, 1},
    };
    const QFont font = Fonts::ui(13);
    for (const Case& c : cases) {
        const auto paint = [&](bool kept) {
            QImage image(QSize(320, 30) * ratio(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio());
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(Qt::black);
            const QRectF rect(3.5, 2.25, c.room, 24);
            // Twice: the second draw comes from what the first kept.
            for (int i = 0; i < 2; ++i) {
                image.fill(Qt::transparent);
                if (kept) {
                    TextFit::draw(painter, rect, c.text, font, Qt::AlignLeft, c.minimumScale);
                    continue;
                }
                const QFont used = TextFit::shrunk(font, c.text, c.room, c.minimumScale);
                const QFontMetricsF metrics(used);
                const QString shown = TextFit::width(used, c.text) > c.room + 0.01
                                          ? metrics.elidedText(c.text, Qt::ElideRight, c.room)
                                          : c.text;
                painter.setFont(used);
                painter.drawText(QPointF(rect.left(), rect.top() + (rect.height() - (metrics.ascent() + metrics.descent())) / 2
                                                          + metrics.ascent()),
                                 shown);
            }
            return image;
        };
        const QImage kept = paint(true);
        EXPECT_FALSE(inkBounds(kept).isEmpty()) << c.text.toStdString();
        EXPECT_EQ(kept, paint(false)) << c.text.toStdString();
    }
}
