#pragma once
#include "talk/AppKind.h"

#include <QDateTime>
#include <QString>

#include <optional>

class KeyNames;
class KeyHistory;
struct DayRecord;
namespace platform {
class AppCategories;
class Displays;
}

// Where the day's facts come from besides the day records.
struct Talk::Senses {
    const KeyNames& names;                 // the caps under the current layout
    platform::AppCategories& categories;   // kinds of apps the prefixes do not know
    const platform::Displays& displays;
    QString ownAppId;                      // never counted toward a kind
};

// The facts of the current local day that the mascot remarks on, gathered afresh from the day
// records each time they are asked for.
struct Talk::Today {
    using Senses = Talk::Senses;
    struct Letter {
        QString letter;
        qint64 count = 0;
        bool operator==(const Letter&) const = default;
    };
    struct KindTime {
        AppKind kind;
        qint64 seconds = 0;
        bool operator==(const KindTime&) const = default;
    };

    qint64 keys = 0;
    qint64 enters = 0;
    qint64 escapes = 0;
    qint64 tabs = 0;
    qint64 arrows = 0;
    qint64 capsLocks = 0;
    qint64 forwardDeletes = 0;
    qint64 spaces = 0;
    qint64 backspaces = 0;
    qint64 vim = 0;
    qint64 letters = 0;
    std::optional<Letter> favourite;
    qint64 quits = 0;
    qint64 closes = 0;
    qint64 newTabs = 0;
    qint64 reopened = 0;
    qint64 finds = 0;
    qint64 selectAlls = 0;
    qint64 redos = 0;
    qint64 reloads = 0;
    qint64 screenshots = 0;
    qint64 spotlights = 0;
    qint64 interrupts = 0;
    qint64 comments = 0;
    qint64 cuts = 0;
    qint64 copies = 0;
    std::optional<qint64> started;  // seconds after midnight
    qint64 longest = 0;
    qint64 pauses = 0;
    qint64 active = 0;
    qint64 clicks = 0;
    qint64 rightClicks = 0;
    qint64 pointer = 0;
    qint64 yesterdayByNow = 0;
    qint64 best = 0;
    qint64 allTime = 0;
    qint64 streak = 0;
    qint64 goal = 10000;  // the same goal for everyone
    qint64 daysKnown = 0;
    std::optional<KindTime> kind;
    qint64 screens = 0;

    static Today gather(const KeyHistory& history, const QDateTime& now, const Senses& senses);

    // Seconds of the record's use between `since` (from midnight when it is on another day) and now.
    static qint64 activeSeconds(const DayRecord& record, const QDateTime& since, const KeyHistory& history,
                                const QDateTime& now);
};
