// The whole-history totals are kept as running sums: they must answer exactly as a fresh walk
// over every day, however the days change.
#include "RecordsTestSupport.h"

#include <random>

using namespace records;

namespace {

const QStringList apps = {QStringLiteral("org.mozilla.firefox"), QStringLiteral("code"), QStringLiteral("slack"),
                          QStringLiteral("org.gnome.Ptyxis"), QStringLiteral("caf\u00e9 \"x\""), QStringLiteral("zoom")};

DayRecord randomDay(std::mt19937& random)
{
    DayRecord r;
    const bool idle = random() % 9 == 0;   // some days hold apps but no presses
    for (int h = 8; h < 18; ++h)
        r.hours[h] = idle ? 0 : random() % 900;
    for (int k = 0; k < 40; ++k)
        r.keys[qint64(random() % 300)] = random() % 500;   // codes past the usual 256 too
    for (int k = 0; k < 8; ++k)
        r.shortcuts[qint64(random() % 300) | qint64(random() % 20) << 8] = random() % 50;
    for (const QString& app : apps) {
        if (random() % 3 == 0)
            continue;
        if (random() % 2)
            r.appPresses[app] = random() % 3000;
        r.appSeconds[app] = random() % 9000;
    }
    return r;
}

class RunningSums : public StoreTest {
protected:
    void expectSameAsWalk(const char* when)
    {
        SCOPED_TRACE(when);
        const KeyHistory& h = history();
        const QList<DayPoint> all = h.points(0);
        EXPECT_EQ(h.keyCounts(0), KeyHistory::keyCounts(all));
        EXPECT_EQ(h.shortcutCounts(0), KeyHistory::shortcutCounts(all));
        const AppTotals sums = h.appTotals(0);
        const AppTotals walked = KeyHistory::appTotals(all);
        EXPECT_EQ(sums.presses, walked.presses);
        EXPECT_EQ(sums.seconds, walked.seconds);
        qint64 total = 0;
        for (const auto& entry : store().days())
            total = addCapped(total, entry.second->total());
        EXPECT_EQ(h.allTimeTotal(), total);
    }
    QDateTime dayAgo(int days, int hour) const
    {
        return QDateTime(clock.now().date().addDays(-days), QTime(hour, 10), QTimeZone::utc());
    }
};

} // namespace

TEST_F(RunningSums, FollowEveryChangeOfYearsOfDays)
{
    std::mt19937 random(11);
    std::map<QString, DayRecord> history;
    for (int d = 1500; d >= 1; --d)
        if (random() % 6 != 0)
            history[DayKey::format(clock.now().date().addDays(-d))] = randomDay(random);
    // Counts at the limit: the sums hold there instead of wrapping.
    DayRecord huge = randomDay(random);
    huge.hours[3] = std::numeric_limits<qint64>::max() - 5;
    huge.keys[7] = std::numeric_limits<qint64>::max() - 1;
    huge.appSeconds[apps[0]] = std::numeric_limits<qint64>::max();
    history[DayKey::format(clock.now().date().addDays(-1600))] = huge;
    writeDays(history);

    ASSERT_EQ(store().days().size(), history.size());
    expectSameAsWalk("loaded");
    for (int step = 0; step < 400; ++step) {
        const int ago = int(random() % 1700);   // old days, days never stored, and today
        const QDateTime at = dayAgo(ago, 8 + int(random() % 10));
        switch (random() % 4) {
        case 0:
        case 1:
            store().record({press(at, qint64(random() % 300), int(random() % 3) * 8),
                            press(at.addSecs(1), qint64(random() % 300))},
                           clock.now());
            break;
        case 2:
            store().recordApp(apps[int(random() % apps.size())], qint64(random() % 5), 0, 30, at);
            store().publishPending();
            break;
        default:
            store().recordPointer(1, 0, 1, at);
            store().publishPending();
            break;
        }
        if (step % 7 == 0)
            expectSameAsWalk("after an edit");
        if (step == 150) {   // midnight: today becomes yesterday
            clock.setNow(QDateTime(clock.now().date().addDays(1), QTime(0, 0, 30), QTimeZone::utc()));
            store().record({press(clock.now(), 4)}, clock.now());
            expectSameAsWalk("after midnight");
        }
        if (step == 300) {
            ASSERT_TRUE(store().save());
            reopen();
            expectSameAsWalk("reloaded");
        }
    }
    expectSameAsWalk("at the end");
}

TEST_F(RunningSums, DayGainingItsFirstPressJoinsTheLists)
{
    store().recordApp(apps[1], 0, 0, 60, dayAgo(3, 10));
    store().publishPending();
    EXPECT_TRUE(history().appTotals(0).seconds.isEmpty());   // a day without presses is not listed
    store().record({press(dayAgo(3, 11), 5, 8)}, clock.now());
    EXPECT_EQ(history().appTotals(0).seconds, (QHash<QString, qint64>{{apps[1], 60}}));
    EXPECT_EQ(history().keyCounts(0), (QHash<qint64, qint64>{{5, 1}}));
    EXPECT_EQ(history().shortcutCounts(0), (QHash<qint64, qint64>{{5 | 8 << 8, 1}}));
    EXPECT_EQ(history().allTimeTotal(), 1);
}

// A negative count (only a hand-edited file has one) makes the capped sum depend on the order of
// the days: the answer is then the walk's, in the days' order.
TEST_F(RunningSums, NegativeCountsAnswerAsTheWalk)
{
    std::map<QString, DayRecord> days;
    DayRecord top = withPresses(std::numeric_limits<qint64>::max());
    top.keys[1] = std::numeric_limits<qint64>::max();
    DayRecord more = withPresses(5);
    more.keys[1] = 5;
    DayRecord below = withPresses(3);
    below.keys[1] = -10;
    days[QStringLiteral("2026-02-01")] = top;
    days[QStringLiteral("2026-02-02")] = more;
    days[QStringLiteral("2026-02-03")] = withPresses(-10);
    days[QStringLiteral("2026-02-04")] = below;
    writeDays(days);
    // The limit, +5 held there, -10, +3: not the exact sum (the limit - 2).
    EXPECT_EQ(history().allTimeTotal(), std::numeric_limits<qint64>::max() - 7);
    EXPECT_EQ(history().keyCounts(0).value(1), std::numeric_limits<qint64>::max() - 10);
    expectSameAsWalk("negative counts");
}
