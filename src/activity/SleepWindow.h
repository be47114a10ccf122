#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

struct DayPoint;

// The sleep rhythm learned from the day records: the user's usual bedtime and wake time, as minutes
// after local midnight. Everything here is a function of its arguments.
struct SleepWindow {
    int bedtime = 0;                  // 0...1439
    int wake = 420;                   // 0...1439
    int nights = 0;                   // nights the window rests on
    std::optional<int> movedFrom;     // the usual bedtime when the last two nights moved away from it

    bool operator==(const SleepWindow&) const = default;

    // Used wherever no window has been learned yet: 00:00 to 07:00.
    static SleepWindow fallback() { return {}; }

    // A stretch of time, with or without activity.
    struct Span {
        QDateTime start;
        QDateTime end;
        bool operator==(const Span& o) const { return start == o.start && end == o.end; }
    };
    // One day's recorded usage: spans in seconds after the start of the day.
    struct Day {
        QDateTime date;  // start of the day
        QList<std::pair<int, int>> usage;
    };

    // The usage of the days as the day records hold it.
    static QList<Day> usageDays(const QList<DayPoint>& points);

    // `days` oldest first, the last one today.
    static std::optional<SleepWindow> learn(const QList<Day>& days, const QTimeZone& zone);
    // The stretches without activity between the days' usage and the extra spans, in time order.
    static QList<Span> stretchesAway(const QList<Day>& days, const QList<Span>& extra);

    struct Mean {
        int mean = 0;
        double agreement = 0;
    };
    static Mean circularMean(const QList<double>& minutes);

    // Minutes since bedtime when the date's time of day lies in the window, else nothing.
    std::optional<int> minutesPastBedtime(const QDateTime& date, const QTimeZone& zone) const;
    // A minute of the day as a clock time, to the quarter hour: 1389 gives "23:15".
    static QString spoken(int minutes);

    // Helpers shared with the body clock.
    static int minuteOfDay(const QDateTime& date, const QTimeZone& zone);
    static int circularDistance(int a, int b);
    static QDate wakeDay(const Span& span, const QTimeZone& zone);
};
