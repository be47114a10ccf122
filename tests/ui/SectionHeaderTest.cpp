#include "ThemeFixture.h"

#include "ui/SectionHeader.h"

struct SectionHeaderRender : RenderTest {};

TEST_P(SectionHeaderRender, TitlesAtTheLeftTrailingAtTheRightOnTheBottom)
{
    auto* trailing = new QWidget;
    trailing->setFixedSize(120, 20);
    SectionHeader header(theme, "Activity", "Keys and clicks", trailing);
    render(header, QSize(500, header.sizeHint().height()));
    EXPECT_EQ(trailing->geometry().right(), 499);
    EXPECT_EQ(trailing->geometry().bottom(), header.height() - 1);

    SectionHeader bare(theme, "Activity", "Keys and clicks");
    const QImage image = render(bare, QSize(500, bare.sizeHint().height()));
    const QRectF ink = inkBounds(image);
    EXPECT_LT(ink.left(), 3);  // the title block stays at the left
    EXPECT_LT(ink.right(), 250);
}

VANTEL_RENDER_CASES(SectionHeaderRender);
