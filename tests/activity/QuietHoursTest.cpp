#include "activity/QuietHours.h"
#include "platform/Defaults.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <limits>

TEST(QuietHours, EndWhereTheyShould)
{
    const QDateTime late(QDate(2026, 3, 2), QTime(23, 30, 15), QTimeZone::utc());
    EXPECT_EQ(QuietHours::ends(22 * 60, 8 * 60, late), QDateTime(QDate(2026, 3, 3), QTime(8, 0), QTimeZone::utc()));
    EXPECT_EQ(QuietHours::ends(9 * 60, 17 * 60, late), std::nullopt);
    // An end outside the day wraps onto the clock rather than overflowing.
    EXPECT_EQ(QuietHours::ends(0, std::numeric_limits<int>::max(), late),
              QDateTime(QDate(2026, 3, 3), QTime(2, 7), QTimeZone::utc()));
    platform::Defaults defaults;
    EXPECT_EQ(QuietHours::start(defaults), 0);
    defaults.set(QStringLiteral("friendsQuietStart"), 1320);
    defaults.set(QStringLiteral("friendsQuietEnd"), QStringLiteral("eight"));
    EXPECT_EQ(QuietHours::start(defaults), 1320);
    EXPECT_EQ(QuietHours::end(defaults), 0);
}
