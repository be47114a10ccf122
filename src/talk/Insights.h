#pragma once
#include "talk/AppKind.h"
#include "talk/Talk.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class KeyHistory;
struct MascotState;
namespace platform {
class AppCategories;
class Random;
}

// The mascot's remarks on the user's habits over the four weeks before today, and on today
// against them: good lines, and ideas offered at most every 45 minutes.
class Insights {
public:
    // The habits of the 28 days before the store's current day, times in seconds after midnight.
    struct Habits {
        int storedDays = 0;                 // of any age, today included
        int activeDays = 0;                 // 1800 s of use or more
        std::optional<qint64> usualStart;   // the median first start at 04:00 or later
        qint64 startSpread = 0;             // between the first and third quarter of the starts
        std::optional<qint64> usualEnd;     // past 86400 when the night ran on
        int lateNights = 0;                 // of the last 14 days
        int lateNightsThisWeek = 0;
        int lateNightsLastWeek = 0;
        double hoursPerDay = 0;
        double hoursThisWeek = 0;
        double hoursLastWeek = 0;
        qint64 usualStretch = 0;            // the median longest stretch, seconds
        double breaksPerHour = 0;
        int breaksThisWeek = 0;
        int breaksLastWeek = 0;
        int weekendDays = 0;                // Saturdays and Sundays of the window, worked or not
        int weekendDaysWorked = 0;          // with an hour or more of use
        int idleDays = 0;                   // of the last 14 days
        std::optional<int> fastestHour;     // 6...21
        std::optional<int> slowestHour;
        std::optional<int> busiestWeekday;  // 1 Sunday ... 7 Saturday
        std::optional<int> quietestWeekday;
        qint64 pressesPerDay = 0;
        int lunchDays = 0;
        int skippedLunches = 0;
        double switchesPerHour = 0;         // app switches
        double clicksPerPress = 0;
        std::optional<Talk::AppKind> topKind;
        double topKindShare = 0;
        qint64 peakKPMThisWeek = 0;
        qint64 peakKPMLastWeek = 0;
        bool operator==(const Habits&) const = default;
    };

    // How apps are told apart: their kinds, and the app itself, never counted.
    struct Apps {
        platform::AppCategories& categories;
        QString ownAppId;
    };

    struct Found {
        QStringList good;
        QStringList ideas;
    };

    explicit Insights(platform::Random& random) : m_random(random) {}

    // Condensed afresh from the store at every call; the window hangs on the store's current day.
    static Habits habits(const KeyHistory& history, const Apps& apps);
    // Every good line and every idea that fits now, in rule order; only the six getting-to-know
    // lines while there is too little to go on. Reads only.
    static Found lines(const KeyHistory& history, const MascotState& state, const QDateTime& now, const Apps& apps,
                       const Talk::Voice& voice);
    // The same over habits already condensed; the store gives today and the days just before.
    static Found lines(const Habits& habits, const KeyHistory& history, const MascotState& state, const QDateTime& now,
                       const Talk::Voice& voice);
    // A span of seconds as the mascot says it: minutes under the hour, "an hour", an hour and a
    // half (a deck line: empty in English without it), then whole hours.
    static QString durationText(qint64 seconds, const Talk::Voice& voice);
    static std::span<const Talk::LinePair> insightLines();

    // One line not said lately, a good one more often than an idea, and ideas at least 45 minutes
    // apart; nothing when nothing fits.
    std::optional<QString> line(const KeyHistory& history, const MascotState& state, const QDateTime& now,
                                const QStringList& said, const Apps& apps, const Talk::Voice& voice);

private:
    platform::Random& m_random;
    std::optional<QDateTime> m_lastIdea;  // none since launch: the distant past
};
