// The flow grid: how many columns a width holds, and where the cells land.
#include "ThemeFixture.h"

#include "ui/FlowGrid.h"

#include <QWidget>

TEST(FlowGrid, ColumnsForAWidth)
{
    const FlowGrid::Spec chips{.minimumColumn = 150, .columns = 0, .columnSpacing = 6, .rowSpacing = 6, .stretch = true};
    const FlowGrid::Spec tiles{.minimumColumn = 70, .columns = 0, .columnSpacing = 6, .rowSpacing = 8, .stretch = false};
    const FlowGrid::Spec two{.minimumColumn = 10, .columns = 2, .columnSpacing = 6, .rowSpacing = 6, .stretch = true};
    const struct {
        const FlowGrid::Spec& spec;
        int width;
        int columns;
    } cases[] = {
        {chips, 0, 1},   {chips, 149, 1}, {chips, 305, 1}, {chips, 306, 2}, {chips, 480, 3},
        {tiles, 200, 2}, {tiles, 222, 3}, {tiles, 320, 4}, {tiles, 480, 6},
        {two, 0, 2},     {two, 480, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlowGrid::columnsFor(c.spec, c.width), c.columns) << c.spec.minimumColumn << " at " << c.width;
    EXPECT_DOUBLE_EQ(FlowGrid::columnWidth(chips, 320, 2), 157);
}

TEST(FlowGrid, CellsFillRowsFromTheLeadingEdge)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget host;
        host.setLayoutDirection(direction);
        auto* grid = new FlowGrid({.minimumColumn = 150, .columns = 0, .columnSpacing = 6, .rowSpacing = 6, .stretch = true},
                                  &host);
        QList<QWidget*> cells;
        for (int i = 0; i < 3; ++i) {
            auto* cell = new QWidget(&host);
            cell->setFixedHeight(i == 1 ? 40 : 30);
            cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            grid->addWidget(cell);
            cells.append(cell);
        }
        EXPECT_EQ(grid->heightForWidth(320), 40 + 6 + 30);  // a row as tall as its tallest cell
        grid->setGeometry(QRect(0, 0, 320, 76));
        const bool ltr = direction == Qt::LeftToRight;
        // A cell of fixed height keeps it, centred in its row.
        EXPECT_EQ(cells[0]->geometry(), QRect(ltr ? 0 : 163, 5, 157, 30));
        EXPECT_EQ(cells[1]->geometry(), QRect(ltr ? 163 : 0, 0, 157, 40));
        EXPECT_EQ(cells[2]->geometry(), QRect(ltr ? 0 : 163, 46, 157, 30));
    }
}
