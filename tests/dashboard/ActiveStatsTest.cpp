#include "KeysViewRig.h"
#include "dashboard/ActiveStats.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using ActiveStatsView = KeysViewRig;

// The five tiles, light and dark, to look at.
TEST_F(ActiveStatsView, Gallery)
{
    const QList<ActiveTiles::Tile> tiles{
        {QStringLiteral("Active time"), QStringLiteral("3h 59m"), true, {QStringLiteral("+25%"), true, QStringLiteral("vs yesterday")}},
        {QStringLiteral("Day span"), QStringLiteral("09:00 \u2192 13:59"), false, {std::nullopt, true, QStringLiteral("4h 59m from first to last")}},
        {QStringLiteral("Longest stretch"), QStringLiteral("2h 59m"), false, {std::nullopt, true, QStringLiteral("11:00\u201313:59")}},
        {QStringLiteral("Breaks"), QStringLiteral("1"), false, {std::nullopt, true, QStringLiteral("1h 0m away in between")}},
        {QStringLiteral("Screen brightness"), QStringLiteral("63%"), false, {std::nullopt, true, QStringLiteral("average while you're at it")}},
    };
    for (bool isDark : {false, true}) {
        world.setDark(isDark);
        ActiveStats row(theme, tiles, Language::english);
        row.show();
        const QImage image = renderWidget(row, 2, QSize(1100, row.sizeHint().height()), theme.color(theme.palette().background));
        save(image, QStringLiteral("keys-active-tiles-%1.png").arg(isDark ? QStringLiteral("dark") : QStringLiteral("light")));
        // Only the first tile's value, the one marked, is in the highlight ink. (A tile has no meta
        // object of its own, so the row's children are sorted out by their type.)
        QList<const StatTile*> shown;
        for (const QObject* child : row.children())
            if (const auto* tile = dynamic_cast<const StatTile*>(child))
                shown << tile;
        ASSERT_EQ(shown.size(), tiles.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shows(image, shown[i]->geometry(), theme.color(theme.palette().highlight)), i == 0) << i;
    }
}

// The five tiles stay in one row while each of their lines shows whole, shrunk as far as it may;
// in a narrower row they take rows of three and two, then of two, then one a row.
TEST_F(ActiveStatsView, TheTilesTakeFewerColumnsWhereFiveInARowWouldCutALine)
{
    const QList<ActiveTiles::Tile> tiles{
        {QStringLiteral("Active time"), QStringLiteral("0m"), true, {std::nullopt, true, QStringLiteral("none yesterday by this time")}},
        {QStringLiteral("Day span"), QStringLiteral("\u2014"), false, {std::nullopt, true, QStringLiteral("no activity yet")}},
        {QStringLiteral("Longest stretch"), QStringLiteral("\u2014"), false, {std::nullopt, true, QStringLiteral("without a break")}},
        {QStringLiteral("Breaks"), QStringLiteral("0"), false, {std::nullopt, true, QStringLiteral("no breaks yet")}},
        {QStringLiteral("Screen brightness"), QStringLiteral("\u2014"), false, {std::nullopt, true, QStringLiteral("not reported by this display")}},
    };
    ActiveStats row(theme, tiles, Language::english);
    row.show();
    struct Case {
        int width;
        int columns;
    };
    // 1104: the time tab at the window's standard width; 744, 904: windows 800 and 960 wide.
    for (const Case c : {Case{1104, 5}, Case{904, 5}, Case{744, 3}, Case{420, 2}, Case{250, 1}}) {
        EXPECT_EQ(row.columnsFor(c.width), c.columns) << c.width;
        row.resize(c.width, row.heightForWidth(c.width) > 0 ? row.heightForWidth(c.width) : 400);
        QCoreApplication::processEvents();
        EXPECT_EQ(row.columns(), c.columns) << c.width;
        row.resize(c.width, row.sizeHint().height());
        QCoreApplication::processEvents();
        // Each tile is given the room it needs, and the rows lie one under another.
        QList<QRect> frames;
        for (const QObject* child : row.children())
            if (const auto* tile = dynamic_cast<const StatTile*>(child)) {
                frames << tile->geometry();
                EXPECT_TRUE(tile->fitsIn(tile->width())) << c.width;
                EXPECT_LE(tile->geometry().right(), c.width) << c.width;
            }
        ASSERT_EQ(frames.size(), 5);
        for (qsizetype i = 1; i < frames.size(); ++i) {
            if (i % c.columns == 0) {
                EXPECT_GT(frames[i].top(), frames[i - 1].bottom()) << c.width << ' ' << i;
            } else {
                EXPECT_EQ(frames[i].top(), frames[i - 1].top()) << c.width << ' ' << i;
            }
        }
    }
    // With more room again the tiles are back in one row.
    row.resize(1104, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.columns(), 5);
}
