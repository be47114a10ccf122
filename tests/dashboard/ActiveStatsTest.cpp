#include "KeysViewRig.h"
#include "dashboard/ActiveStats.h"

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
