#include "ThemeFixture.h"

#include "ui/StatCell.h"
#include "ui/TextLine.h"

struct StatCellRender : RenderTest {};

TEST_P(StatCellRender, DetailBesideWhenItFitsElseUnder)
{
    StatCell cell(theme, "Keys", "24,310", QStringLiteral("+12% vs yesterday"), &Palette::accent);
    const qreal beside = TextFit::width(Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced), "24,310") + 6
                         + TextFit::width(Fonts::ui(12), "+12% vs yesterday");
    EXPECT_TRUE(cell.detailBeside(std::ceil(beside)));
    EXPECT_FALSE(cell.detailBeside(std::floor(beside) - 1));
    const int oneLine = cell.heightForWidth(400), twoLines = cell.heightForWidth(80);
    EXPECT_LT(oneLine, twoLines);
    EXPECT_EQ(twoLines, int(std::ceil(StatCell::tallestHeight())));

    // Drawn both ways: beside, the ink ends on the figure's line; under, it reaches lower.
    const QRectF wide = inkBounds(render(cell, QSize(400, twoLines)));
    const QRectF narrow = inkBounds(render(cell, QSize(80, twoLines)));
    EXPECT_GT(wide.right(), beside - 2);
    EXPECT_GT(narrow.bottom(), wide.bottom() + 8);
    EXPECT_LE(narrow.right(), 80.5);  // one line, cut rather than wrapped
}

TEST_P(StatCellRender, NoDetailLeavesNoGap)
{
    StatCell cell(theme, "Clicks", "3,022", std::nullopt, &Palette::text);
    EXPECT_TRUE(cell.detailBeside(1000));
    EXPECT_EQ(cell.heightForWidth(10), cell.heightForWidth(1000));
    const QFont figure = Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced);
    EXPECT_EQ(cell.sizeHint().width(), int(std::ceil(std::max(TextFit::width(Fonts::ui(12.5), "Clicks"),
                                                               TextFit::width(figure, "3,022")))));
}

TEST_P(StatCellRender, EveryStatRowIsEquallyTall)
{
    StatRow under({new StatCell(theme, "Keys", "24,310", QStringLiteral("a rather long remark"), &Palette::accent),
                   new StatCell(theme, "Active", "5h 12m", QStringLiteral("longest yet"), &Palette::text)});
    StatRow plain({new StatCell(theme, "Keys", "24,310", std::nullopt, &Palette::accent),
                   new StatCell(theme, "Clicks", "3,022", std::nullopt, &Palette::text)});
    render(under, QSize(220, under.sizeHint().height()));
    render(plain, QSize(220, plain.sizeHint().height()));
    EXPECT_EQ(under.height(), plain.height());
    EXPECT_EQ(plain.height(), int(std::ceil(StatCell::tallestHeight())));
    const auto cells = plain.findChildren<StatCell*>();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0]->y(), cells[1]->y());
    EXPECT_EQ(cells[1]->x() - cells[0]->geometry().right() - 1, 16);
}

VANTEL_RENDER_CASES(StatCellRender);
