#include "activity/DayKey.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

namespace {
qint64 at(const QTimeZone& zone, int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), zone).toMSecsSinceEpoch();
}
}

TEST(DayKey, SplitsAtLocalMidnight)
{
    platform::fake::FakeClock clock;
    const QTimeZone tokyo("Asia/Tokyo");
    clock.setTimeZone(tokyo);
    DayKey keys(clock);
    EXPECT_EQ(keys.string(at(tokyo, 2025, 3, 6, 23, 59, 59)), QStringLiteral("2025-03-06"));
    EXPECT_EQ(keys.string(at(tokyo, 2025, 3, 7, 0, 0, 0)), QStringLiteral("2025-03-07"));
    EXPECT_EQ(keys.secondOfDay(at(tokyo, 2025, 3, 7, 13, 2, 5)), 13 * 3600 + 2 * 60 + 5);
}

TEST(DayKey, ShortAndLongDaylightSavingDaysKeepOneKeyAndWallClockHours)
{
    platform::fake::FakeClock clock;
    const QTimeZone berlin("Europe/Berlin");
    clock.setTimeZone(berlin);
    DayKey keys(clock);
    // 29 March 2026 has 23 hours, 25 October 2026 has 25.
    EXPECT_EQ(keys.string(at(berlin, 2026, 3, 29, 0, 30, 0)), QStringLiteral("2026-03-29"));
    EXPECT_EQ(keys.string(at(berlin, 2026, 3, 29, 23, 30, 0)), QStringLiteral("2026-03-29"));
    EXPECT_EQ(keys.hour(at(berlin, 2026, 3, 29, 3, 30, 0)), 3);
    EXPECT_EQ(keys.hour(at(berlin, 2026, 3, 29, 23, 30, 0)), 23);
    const qint64 lateOctober = at(berlin, 2026, 10, 25, 23, 59, 0);
    EXPECT_EQ(keys.string(lateOctober), QStringLiteral("2026-10-25"));
    EXPECT_EQ(keys.hour(lateOctober), 23);
    EXPECT_EQ(keys.day(QDate(2026, 10, 25)).end - keys.day(QDate(2026, 10, 25)).start, 25 * 3'600'000);
}

TEST(DayKey, FollowsAChangeOfTimeZone)
{
    platform::fake::FakeClock clock;
    DayKey keys(clock);
    const qint64 instant = QDateTime(QDate(2025, 3, 7), QTime(22, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    EXPECT_EQ(keys.string(instant), QStringLiteral("2025-03-07"));
    const QDateTime utcStart = *keys.date(QStringLiteral("2025-03-08"));
    clock.setTimeZone(QTimeZone("Asia/Tokyo"));
    keys.checkZone();
    EXPECT_EQ(keys.string(instant), QStringLiteral("2025-03-08"));
    EXPECT_NE(keys.date(QStringLiteral("2025-03-08"))->toMSecsSinceEpoch(), utcStart.toMSecsSinceEpoch());
}

TEST(DayKey, OnlyRealDaysParse)
{
    platform::fake::FakeClock clock;
    DayKey keys(clock);
    for (const char* bad : {"", "word", "2025-3-07", "2025-02-30", "2025-13-01", "2025/03/07", "../../etc",
                            "2025-03-07x", "٢٠٢٥-03-07"})
        EXPECT_FALSE(keys.date(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(keys.date(QStringLiteral("word")));   // asked again, still nothing
    EXPECT_EQ(keys.date(QStringLiteral("2024-02-29"))->date(), QDate(2024, 2, 29));
    EXPECT_EQ(DayKey::format(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
}
