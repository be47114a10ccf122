#include "activity/RecordsTestSupport.h"
#include "talk/Calendar.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

namespace {

using talktest::fired;
using talktest::without;

const QStringList moon{QStringLiteral("fullMoon"), QStringLiteral("newMoon")};

QDateTime utc(int year, int month, int day, int hour = 15, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

// The occasions of a moment over a store, as the rules that fired.
class Occasions : public records::StoreTest {
protected:
    QStringList at(const QDateTime& now, const QString& region = {}, Language language = Language::english)
    {
        clock.setTimeZone(now.timeZone());
        clock.setNow(now);
        talktest::EchoVoice echo(language);
        return fired(Talk::occasions(reopenedHistory(), clock.now(), region, echo.voice()));
    }
    QStringList of(const Talk::Calendar& calendar, Language language = Language::english)
    {
        talktest::EchoVoice echo(language);
        return fired(Talk::occasions(calendar, echo.voice()));
    }
};

} // namespace

TEST_F(Occasions, FixedDatesAndTheEdgesOfAMonth)
{
    struct Row {
        QDateTime now;
        QStringList rules;
    };
    const Row rows[] = {
        {utc(2026, 1, 1), {"jan1", "jan1", "jan1"}},                               // no first-of-month lines
        {utc(2026, 2, 1), {"firstOfMonth", "firstOfMonth"}},
        {utc(2026, 12, 31), {"dec31", "dec31", "dec31"}},                          // no last-of-month lines
        {utc(2026, 1, 31), {"lastOfMonth", "lastOfMonth"}},
        {utc(2026, 2, 28), {"lastOfMonth", "lastOfMonth"}},                        // a common year
        {utc(2028, 2, 28), {}},
        {utc(2028, 2, 29), {"feb29", "feb29", "lastOfMonth", "lastOfMonth"}},
        {utc(2026, 9, 22), {"sep22or23"}},
        {utc(2026, 9, 23), {"sep22or23"}},
        {utc(2026, 9, 13), {"dayOfYear256", "dayOfYear256"}},                      // day 256 of a common year
        {utc(2028, 9, 12), {"dayOfYear256", "dayOfYear256"}},                      // and of a leap year
        {utc(2028, 9, 13), {}},
        {utc(2026, 2, 13), {"fridayThe13th", "fridayThe13th", "fridayThe13th"}},
        {utc(2026, 5, 1), {"may1", "firstOfMonth", "firstOfMonth"}},               // a Friday the first
        {utc(2026, 5, 10), {"maySecondSunday"}},
        {utc(2026, 6, 21), {"jun21", "juneThirdSunday"}},
        {utc(2026, 4, 22), {"apr22"}},                                             // every region, none too
        {utc(2026, 10, 13), {"octSecondTuesday"}},
        {utc(2026, 10, 29), {}},                                                   // Turkish days need Turkish
    };
    for (const Row& row : rows)
        EXPECT_EQ(without(at(row.now), moon), row.rules) << row.now.toString(Qt::ISODate).toStdString();
}

TEST_F(Occasions, TurkishDaysByLanguageOrRegionAndDaysByRegion)
{
    const QStringList republic{"trOct29", "trOct29", "trOct29"};
    EXPECT_EQ(without(at(utc(2026, 10, 29), QStringLiteral("US"), Language::turkish), moon), republic);
    EXPECT_EQ(without(at(utc(2026, 10, 29), QStringLiteral("TR"), Language::english), moon), republic);
    EXPECT_EQ(without(at(utc(2026, 10, 29), QStringLiteral("US"), Language::english), moon), QStringList());
    EXPECT_EQ(without(at(utc(2026, 10, 29), QStringLiteral("tr"), Language::english), moon), QStringList());  // exact

    struct Row {
        QDateTime now;
        const char* region;
        QStringList rules;
    };
    const Row rows[] = {
        {utc(2026, 11, 5), "GB", {"gbNov5"}},      {utc(2026, 11, 5), "US", {}},
        {utc(2026, 11, 5), "", {}},                {utc(2026, 7, 4), "US", {"usJul4"}},
        {utc(2026, 7, 4), "GB", {}},               {utc(2026, 12, 26), "GB", {"gbDec26"}},
        {utc(2026, 9, 7), "US", {"usSepFirstMonday"}},  // a Monday from 1 to 7 September
        {utc(2025, 9, 8), "US", {}},                    // a Monday 8 September
        {utc(2026, 11, 26), "US", {"usNovFourthThursday", "usNovFourthThursday"}},
        {utc(2026, 11, 26), "DE", {}},             {utc(2026, 4, 22), "US", {"apr22"}},
        {utc(2026, 5, 4), "GB", {"may4"}},         {utc(2026, 10, 13), "US", {"octSecondTuesday"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(without(at(row.now, QString::fromLatin1(row.region)), moon), row.rules)
            << row.now.toString(Qt::ISODate).toStdString() << " " << row.region;
}

TEST_F(Occasions, ClockTimesHoldForTheirMinute)
{
    struct Row {
        QDateTime now;
        QStringList rules;
    };
    const Row rows[] = {
        {utc(2026, 3, 7, 9, 0), {}},                                   // 09:00 on a Saturday
        {utc(2026, 3, 2, 9, 0, 59), {"at0900Weekday"}},                // 09:00:59 on a Monday
        {utc(2026, 3, 2, 9, 1), {}},
        {utc(2026, 3, 2, 12, 0), {"at1200"}},
        {utc(2026, 3, 2, 12, 34), {"at1234", "at1234"}},
        {utc(2026, 3, 2, 23, 11), {}},                                 // a 24-hour clock
        {utc(2026, 3, 3, 11, 11), {"at1111", "at1111"}},
        {utc(2026, 3, 6, 17, 0), {"at1700Weekday"}},
        {utc(2026, 3, 15, 17, 0), {}},                                 // a Sunday
        {utc(2026, 3, 2, 0, 0), {"at0000"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(without(at(row.now), moon), row.rules) << row.now.toString(Qt::ISODate).toStdString();
}

TEST_F(Occasions, TheMoon)
{
    EXPECT_NEAR(Talk::Calendar::moonPhaseAt(utc(2025, 1, 13, 22, 27)), 0.4817, 0.0001);
    EXPECT_EQ(at(utc(2025, 1, 13, 22, 27)), (QStringList{"fullMoon", "fullMoon", "fullMoon"}));
    EXPECT_NEAR(Talk::Calendar::moonPhaseAt(QDateTime::fromSecsSinceEpoch(947'182'440, QTimeZone::utc())), 0.0, 1e-9);
    const double before = Talk::Calendar::moonPhaseAt(utc(1999, 12, 20));  // before the reference new moon
    EXPECT_GE(before, 0.0);
    EXPECT_LT(before, 1.0);

    struct Row {
        double phase;
        QStringList rules;
    };
    const Row rows[] = {
        {0.47, {"fullMoon", "fullMoon", "fullMoon"}}, {0.53, {"fullMoon", "fullMoon", "fullMoon"}},
        {0.4699, {}},                                 {0.5301, {}},
        {0.03, {}},                                   {0.97, {}},
        {0.0299, {"newMoon", "newMoon"}},             {0.9701, {"newMoon", "newMoon"}},
        {0.0, {"newMoon", "newMoon"}},
    };
    for (const Row& row : rows) {
        Talk::Calendar calendar;
        calendar.month = 3, calendar.day = 10, calendar.hour = 15;
        calendar.moonPhase = row.phase;
        EXPECT_EQ(of(calendar), row.rules) << row.phase;
    }
}

TEST_F(Occasions, AClockChangeWithinTheWeek)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const QDateTime change = berlin.nextTransition(utc(2026, 3, 1)).atUtc;  // summer time on 29 March
    ASSERT_EQ(change, utc(2026, 3, 29, 1, 0));
    const auto clockChange = [&](const QDateTime& now) {
        return at(now.toTimeZone(berlin)).filter(QStringLiteral("clockChangeSoon")).size();
    };
    EXPECT_EQ(clockChange(change.addSecs(-(6 * 86400 + 23 * 3600))), 1);
    EXPECT_EQ(clockChange(change.addSecs(-7 * 86400)), 0);
    EXPECT_EQ(clockChange(utc(2026, 10, 20, 12)), 1);  // back to winter time on 25 October
    EXPECT_EQ(clockChange(utc(2026, 7, 1)), 0);
    EXPECT_EQ(Talk::Calendar::nextClockChange(change.addSecs(-3600).toTimeZone(berlin)), 3600);
    // A zone without daylight time never changes its clocks.
    EXPECT_FALSE(Talk::Calendar::nextClockChange(utc(2026, 3, 28)));
    EXPECT_FALSE(Talk::Calendar::nextClockChange(utc(2026, 3, 28).toTimeZone(QTimeZone("Europe/Istanbul"))));
}

TEST_F(Occasions, DaysSinceTheFirstRecordAreCalendarDays)
{
    const QDate today(2027, 3, 2);
    struct Row {
        int daysBefore;
        QStringList rules;
    };
    const Row rows[] = {{0, {}}, {7, {"sinceFirst7"}}, {100, {"sinceFirst100"}}, {365, {"sinceFirst365"}},
                        {366, {}}, {730, {"sinceFirst730"}}};
    for (const Row& row : rows) {
        writeDays({{DayKey::format(today.addDays(-row.daysBefore)), records::StoreTest::withPresses(10)},
                   {DayKey::format(today), records::StoreTest::withPresses(10)}});
        EXPECT_EQ(without(at(QDateTime(today, QTime(15, 0), QTimeZone::utc())), moon), row.rules) << row.daysBefore;
    }
    // Across a change to summer time a day of 23 hours is still a whole day.
    const QTimeZone berlin("Europe/Berlin");
    clock.setTimeZone(berlin);
    writeDays({{DayKey::format(QDate(2026, 3, 22)), records::StoreTest::withPresses(10)}});
    EXPECT_EQ(without(at(QDateTime(QDate(2026, 3, 29), QTime(0, 30), berlin)), moon),
              (QStringList{"clockChangeSoon", "sinceFirst7"}));
}

TEST_F(Occasions, ADayOfManyOccasionsSaysThemAllInOrder)
{
    Talk::Calendar calendar;
    calendar.month = 3, calendar.day = 13, calendar.weekday = 6, calendar.hour = 11, calendar.minute = 11;
    calendar.dayOfYear = 72, calendar.daysInMonth = 31;
    calendar.moonPhase = 0.5;
    calendar.clockChangeIn = 3 * 86400;
    EXPECT_EQ(of(calendar), (QStringList{"fridayThe13th", "fridayThe13th", "fridayThe13th", "at1111", "at1111", "fullMoon",
                                         "fullMoon", "fullMoon", "clockChangeSoon"}));
}

TEST(Calendar, TheRegionOfALocale)
{
    EXPECT_EQ(Talk::Calendar::regionOf(QLocale(QStringLiteral("en_US"))), QStringLiteral("US"));
    EXPECT_EQ(Talk::Calendar::regionOf(QLocale(QStringLiteral("en_GB"))), QStringLiteral("GB"));
    EXPECT_EQ(Talk::Calendar::regionOf(QLocale(QStringLiteral("tr_TR"))), QStringLiteral("TR"));
    EXPECT_EQ(Talk::Calendar::regionOf(QLocale::c()), QString());
}

TEST_F(Occasions, AMomentTheCalendarCannotReadTakesTheDefaults)
{
    const Talk::Calendar calendar = Talk::Calendar::at(history(), QDateTime(), QString());
    EXPECT_EQ(calendar.month, 1);
    EXPECT_EQ(calendar.day, 1);
    EXPECT_EQ(calendar.hour, 12);
    EXPECT_EQ(calendar.minute, 0);
    EXPECT_EQ(calendar.weekday, 2);
    EXPECT_EQ(calendar.dayOfYear, std::nullopt);
    EXPECT_EQ(calendar.daysInMonth, 30);
    EXPECT_FALSE(calendar.clockChangeIn);
    EXPECT_GE(calendar.moonPhase, 0.0);
    EXPECT_LT(calendar.moonPhase, 1.0);
}
