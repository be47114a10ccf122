#pragma once
#include "activity/BodyClock.h"
#include "activity/DayKey.h"
#include "activity/DayPoint.h"
#include "activity/DayRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class KeyStore;

// The questions asked of the stored days: ranges of days, streaks, totals, sums and typing speeds.
// It reads the store as it is at each question and keeps no copy of it, only the names of the days
// it has worked out, so a reader may hold one for as long as the store lives.
class KeyHistory {
public:
    explicit KeyHistory(const KeyStore& store);

    const KeyStore& store() const { return m_store; }

    struct Fastest {
        int wpm = 0;
        QDateTime date;
    };

    // ---- days ----
    QList<DayPoint> lastDays(int n) const;     // oldest first, ending today
    QDateTime todayDate() const;
    QString yesterdayKey() const;
    DayRecord yesterday() const;
    QList<DayPoint> history() const;           // days with presses, newest first
    QList<DayPoint> points(int range) const;   // -1 yesterday, 0 all history (oldest first), n last days
    QList<DayPoint> yearByMonth(const QDateTime& now) const;
    int streak() const;
    std::optional<DayPoint> bestDay() const;
    qint64 weekTotal() const;
    qint64 allTimeTotal() const;
    double dailyAverage() const;
    double yesterdayUntilNow(const QDateTime& now) const;
    std::optional<QDateTime> keysCountedSince() const;
    int weekdayIndex() const;                  // of today: 0 Monday ... 6 Sunday
    qint64 secondOfDay(const QDateTime& date) const;
    WeeklyRhythm weeklyRhythm(int days) const;
    static AppTotals appTotals(const QList<DayPoint>& points);
    static QHash<qint64, qint64> keyCounts(const QList<DayPoint>& points);
    static QHash<qint64, qint64> shortcutCounts(const QList<DayPoint>& points);
    // The same over the days of `range` as points(range) lists them; the whole history (0) is
    // answered from the store's running sums, not by walking every day.
    AppTotals appTotals(int range) const;
    QHash<qint64, qint64> keyCounts(int range) const;
    QHash<qint64, qint64> shortcutCounts(int range) const;

    // ---- typing speed ----
    std::optional<int> usualWPM() const;
    std::optional<double> usualFixes() const;
    // Today's typing of the last 20 minutes against the usual; nothing while there is too little to compare.
    std::optional<BodyClock::Fingers> fingers(const QDateTime& now) const;
    static std::optional<int> wpm(const QList<DayPoint>& points);
    std::optional<Fastest> fastestEver() const;

private:
    QList<DayPoint> daysWithPresses(bool newestFirst) const;
    int weekdayOf(const QDate& date) const { return date.dayOfWeek() - 1; }

    const KeyStore& m_store;
    mutable DayKey m_dayKey;
    // The streak last worked out, and what it was worked out over: a run of years of days is
    // walked again only when a record or the day changes.
    struct StreakMemo {
        quint64 generation = 0;
        QString todayKey;
        QDate today;
        int value = 0;
    };
    mutable std::optional<StreakMemo> m_streak;
};
