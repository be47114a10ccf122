// The insight lines over habits the test sets, and the pick of one line against a fake clock
// and scripted chance.
#include "activity/RecordsTestSupport.h"
#include "mascot/MascotState.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeRandom.h"
#include "talk/Insights.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

namespace {

using talktest::fired;
using talktest::without;

// Enough days to get past getting to know the user, and nothing else to remark on but the few
// lines every such record has.
Insights::Habits known()
{
    Insights::Habits h;
    h.storedDays = 10;
    h.activeDays = 5;
    return h;
}
const QStringList everyTime{"firstWeeks", "shortDays"};

// The fired lines of the given rules only.
QStringList only(const QStringList& lines, const QStringList& rules)
{
    QStringList kept;
    for (const QString& line : lines)
        if (rules.contains(line.section(u'|', 0, 0)))
            kept.append(line);
    return kept;
}

class InsightLines : public records::StoreTest {
protected:
    struct Fired {
        QStringList good, ideas;
    };
    Fired lines(const Insights::Habits& h, Language language = Language::english)
    {
        talktest::EchoVoice echo(language, more);
        const Insights::Found found = Insights::lines(h, reopenedHistory(), state, clock.now(), echo.voice());
        return {fired(found.good), fired(found.ideas)};
    }
    QString duration(qint64 seconds, Language language = Language::english)
    {
        talktest::EchoVoice echo(language, more);
        return Insights::durationText(seconds, echo.voice());
    }

    MascotState state;
    QHash<QString, QString> more;
};

} // namespace

TEST_F(InsightLines, TooLittleToGoOn)
{
    Insights::Habits h = known();
    h.storedDays = 4;
    h.hoursPerDay = 12;
    h.lateNights = 9;
    const Fired few = lines(h);
    EXPECT_EQ(few.good, QStringList(6, QStringLiteral("gettingToKnow")));
    EXPECT_EQ(few.ideas, QStringList());
    h.storedDays = 5;
    h.activeDays = 3;
    EXPECT_EQ(lines(h).good, QStringList(6, QStringLiteral("gettingToKnow")));
    h.activeDays = 4;
    EXPECT_NE(lines(h).good, QStringList(6, QStringLiteral("gettingToKnow")));
    EXPECT_EQ(without(lines(known()).good, everyTime), QStringList());
}

TEST_F(InsightLines, TheUsualStart)
{
    const QStringList rules{"earlyStart", "morningStart", "lateStart"};
    struct Row {
        qint64 start;
        QStringList good, ideas;
    };
    const Row rows[] = {
        {26999, {"earlyStart|07:29", "earlyStart", "earlyStart|07:29", "earlyStart", "earlyStart"}, {"earlyStart"}},
        {27000, QStringList(5, "morningStart|07:30"), {}},
        {37799, QStringList(5, "morningStart|10:29"), {}},
        {37800, {"lateStart|10:30", "lateStart", "lateStart|10:30"}, {"lateStart|10:30"}},
    };
    for (const Row& row : rows) {
        Insights::Habits h = known();
        h.usualStart = row.start;
        const Fired found = lines(h);
        EXPECT_EQ(only(found.good, rules), row.good) << row.start;
        EXPECT_EQ(only(found.ideas, rules), row.ideas) << row.start;
    }
}

TEST_F(InsightLines, AnEndPastMidnight)
{
    Insights::Habits h = known();
    h.usualEnd = 90000;
    const Fired found = lines(h);
    EXPECT_EQ(found.ideas, (QStringList{"lateFinish|01:00", "lateFinish|01:00"}));
    EXPECT_EQ(without(found.good, everyTime), QStringList());
}

TEST_F(InsightLines, Durations)
{
    EXPECT_EQ(duration(3599), "59 minutes");
    EXPECT_EQ(duration(3600), "an hour");
    EXPECT_EQ(duration(4499), "an hour");
    EXPECT_EQ(duration(4500), "");  // the deck has no text for an hour and a half
    EXPECT_EQ(duration(6299), "");
    EXPECT_EQ(duration(6300), "2 hours");
    EXPECT_EQ(duration(119), "1 minutes");
    EXPECT_EQ(duration(90), "1 minutes");
    EXPECT_EQ(duration(120), "2 minutes");
    EXPECT_EQ(duration(4500, Language::turkish), "bir buçuk saat");
    EXPECT_EQ(duration(3600, Language::turkish), "bir saat");
    EXPECT_EQ(duration(90, Language::turkish), "1 dakika");
    more.insert(QStringLiteral("3065a82cef5bd111"), QStringLiteral("an hour and a half"));
    EXPECT_EQ(duration(4500), "an hour and a half");
}

TEST_F(InsightLines, AStretchLineWithAnEmptyDurationIsStillSaid)
{
    Insights::Habits h = known();
    h.usualStretch = 4500;
    EXPECT_EQ(only(lines(h).good, {"fairStretches"}),
              (QStringList{"fairStretches|", "fairStretches", "fairStretches|", "fairStretches"}));
}

TEST_F(InsightLines, TodaysStretchAgainstTheUsualOne)
{
    const QStringList rules{"stretchAsUsual", "stretchTooLong"};
    struct Row {
        int minutes;
        QStringList good, ideas;
    };
    const Row rows[] = {
        {39, {}, {}},
        {40, {"stretchAsUsual|50 minutes|40 minutes", "stretchAsUsual|40 minutes"}, {}},
        {55, {"stretchAsUsual|50 minutes|55 minutes", "stretchAsUsual|55 minutes"}, {}},
        {56, {}, {}},
        {64, {}, {}},
        {65, {}, {"stretchTooLong|50 minutes", "stretchTooLong|an hour"}},
    };
    for (const Row& row : rows) {
        Insights::Habits h = known();
        h.usualStretch = 3000;
        state.minutes = row.minutes;
        state.resting = false;
        Fired found = lines(h);
        EXPECT_EQ(only(found.good, rules), row.good) << row.minutes;
        EXPECT_EQ(only(found.ideas, rules), row.ideas) << row.minutes;
        state.resting = true;
        found = lines(h);
        EXPECT_EQ(only(found.good + found.ideas, rules), QStringList()) << row.minutes;
    }
}

TEST_F(InsightLines, HoursPeaksSwitchesAndKinds)
{
    Insights::Habits h = known();
    h.hoursPerDay = 8.5;
    EXPECT_EQ(only(lines(h).good, {"fairDays", "longDays"}), QStringList(3, "fairDays|9"));
    h.hoursPerDay = 9.0;
    Fired found = lines(h);
    EXPECT_EQ(only(found.good, {"fairDays", "longDays"}), QStringList());
    EXPECT_EQ(only(found.ideas, {"longDays"}),
              (QStringList{"longDays|9", "longDays|9", "longDays|9", "longDays", "longDays", "longDays"}));

    // Ratios in double precision: 1.1 x 100 is a little over 110.
    struct Peak {
        qint64 thisWeek;
        QStringList good;
    };
    for (const Peak& peak : {Peak{110, {}}, Peak{111, {"fasterPeak"}}, Peak{85, {"slowerPeak"}}, Peak{86, {}}}) {
        h = known();
        h.peakKPMLastWeek = 100;
        h.peakKPMThisWeek = peak.thisWeek;
        EXPECT_EQ(only(lines(h).good, {"fasterPeak", "slowerPeak"}), peak.good) << peak.thisWeek;
    }

    h = known();
    h.switchesPerHour = 40.9;
    EXPECT_EQ(lines(h).ideas, (QStringList{"manySwitches|40", "manySwitches", "manySwitches"}));

    h = known();
    h.topKind = Talk::AppKind::code;
    h.topKindShare = 0.375;
    EXPECT_EQ(only(lines(h).good, {"codeDays"}), QStringList{"codeDays|38"});
    h.topKind = Talk::AppKind::finder;
    h.topKindShare = 0.9;
    EXPECT_EQ(without(lines(h).good, everyTime), QStringList());
    h.topKind = Talk::AppKind::browser;
    h.topKindShare = 0.29;
    EXPECT_EQ(without(lines(h).good, everyTime), QStringList());
}

TEST_F(InsightLines, MondayRecapUntilTwo)
{
    Insights::Habits h = known();
    h.hoursThisWeek = 12.5;
    h.lateNightsThisWeek = 2;
    h.breaksThisWeek = 7;
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(13, 59), QTimeZone::utc()));
    EXPECT_EQ(only(lines(h).good, {"mondayRecap"}), QStringList{"mondayRecap|13|2|7"});
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc()));
    EXPECT_EQ(only(lines(h).good, {"mondayRecap"}), QStringList());
    clock.setNow(QDateTime(QDate(2026, 3, 3), QTime(9, 0), QTimeZone::utc()));
    EXPECT_EQ(only(lines(h).good, {"mondayRecap"}), QStringList());
}

TEST_F(InsightLines, WeekdayNamesFromTheDeckOrInEnglish)
{
    Insights::Habits h = known();
    h.busiestWeekday = 1;
    h.quietestWeekday = 4;
    EXPECT_EQ(only(lines(h).good, {"busiestDay", "quietestDay"}),
              (QStringList{"busiestDay|sunday", "busiestDay|sunday|sunday", "quietestDay|wednesday"}));
    more.insert(QStringLiteral("38eb5481cfb8217c"), QStringLiteral("Sun|Mon|Tue|Wed|Thu|Fri|Sat"));
    EXPECT_EQ(only(lines(h).good, {"quietestDay"}), QStringList{"quietestDay|Wed"});
    more.insert(QStringLiteral("38eb5481cfb8217c"), QStringLiteral("Sun|Mon|Tue"));
    EXPECT_EQ(only(lines(h).good, {"quietestDay"}), QStringList{"quietestDay|wednesday"});
}

namespace {

// A store whose habits give good lines and ideas: eight long days.
class InsightPick : public records::StoreTest {
protected:
    InsightPick()
    {
        for (int n = 1; n <= 8; ++n) {
            DayRecord day;
            day.usage.append(UsageSpan{8 * 3600, 18 * 3600});
            longDays[DayKey::format(clock.now().date().addDays(-n))] = day;
        }
        writeDays(longDays);
        reopen();
        linesAt(at(9, 0));
    }
    // The lists at a moment, as the pick sees them.
    void linesAt(const QDateTime& now)
    {
        const Insights::Found found = Insights::lines(history(), state, now, apps, echo.voice());
        good = found.good;
        ideas = found.ideas;
    }
    // Where the pick stands in the lists made for its moment: "idea first", "good last", "good 3".
    QString picked(const QDateTime& now, std::deque<double> chance, const QStringList& said = {})
    {
        const auto line = pick(now, std::move(chance), said);
        if (!line)
            return QStringLiteral("nothing");
        const bool isIdea = ideas.contains(*line);
        const QStringList& list = isIdea ? ideas : good;
        const qsizetype at = list.indexOf(*line);
        const QString place = at == 0 ? QStringLiteral("first")
                              : at == list.size() - 1 ? QStringLiteral("last")
                                                     : QString::number(at);
        return (isIdea ? QStringLiteral("idea ") : QStringLiteral("good ")) + place;
    }
    std::optional<QString> pick(const QDateTime& now, std::deque<double> chance, const QStringList& said = {})
    {
        linesAt(now);
        random = platform::fake::FakeRandom(std::move(chance));
        return insights.line(history(), state, now, said, apps, echo.voice());
    }
    static QDateTime at(int hour, int minute, int second = 0)
    {
        return QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second), QTimeZone::utc());
    }

    talktest::EchoVoice echo;
    platform::fake::FakeAppCategories categories;
    Insights::Apps apps{categories, QStringLiteral("vantel")};
    MascotState state;
    platform::fake::FakeRandom random;
    Insights insights{random};
    std::map<QString, DayRecord> longDays;
    QStringList good, ideas;
};

} // namespace

TEST_F(InsightPick, IdeasComeAtMostEveryFortyFiveMinutes)
{
    ASSERT_FALSE(good.isEmpty());
    ASSERT_FALSE(ideas.isEmpty());
    // 0.3 is under 0.35: an idea, the first one.
    EXPECT_EQ(picked(at(10, 0), {0.3, 0.0}), "idea first");
    EXPECT_EQ(picked(at(10, 44, 59), {0.0, 0.0}), "good first");
    EXPECT_EQ(picked(at(10, 45), {0.0, 0.0}), "idea first");
    // Ideas left out while said: an idea cannot come, so a good line does.
    EXPECT_EQ(picked(at(12, 0), {0.0, 0.0}, ideas), "good first");
    EXPECT_EQ(picked(at(13, 0), {0.35, 0.0}), "good first");
}

TEST_F(InsightPick, NoGoodLinesAndARecentIdeaGiveNothing)
{
    EXPECT_EQ(picked(at(10, 0), {0.0, 0.0}), "idea first");
    EXPECT_EQ(pick(at(10, 20), {0.0, 0.0}, good), std::nullopt);
    // Without good lines an idea comes with no draw between the lists, once 45 minutes have passed.
    EXPECT_EQ(picked(at(10, 45), {0.99}, good), "idea last");
}

TEST_F(InsightPick, ASaidLineNeverReturns)
{
    QStringList said = good + ideas;
    said.removeOne(good.last());
    said.removeOne(ideas.last());
    int week = 0;
    for (double chance : {0.0, 0.2, 0.34, 0.35, 0.6, 0.999}) {
        const auto line = pick(at(9, 0).addDays(7 * ++week), {chance, chance}, said);  // the same hour of a Monday
        ASSERT_TRUE(line) << chance;
        EXPECT_TRUE(*line == good.last() || *line == ideas.last()) << chance;
    }
    EXPECT_EQ(pick(at(9, 0).addDays(7 * ++week), {0.0}, good + ideas), std::nullopt);
}

TEST_F(InsightPick, GettingToKnowNeverGivesAnIdeaNorSpendsOne)
{
    writeDays({{DayKey::format(clock.now().date()), DayRecord()}});  // one stored day
    reopen();
    for (double chance : {0.0, 0.5, 0.99}) {
        const auto line = pick(at(10, 0), {chance, chance});
        ASSERT_TRUE(line);
        EXPECT_EQ(fired({*line}), QStringList{"gettingToKnow"});
    }
    // No idea was spent: with the long days back, one may come at once.
    writeDays(longDays);
    reopen();
    EXPECT_EQ(picked(at(10, 1), {0.0, 0.0}), "idea first");
}
