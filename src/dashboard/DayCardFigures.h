#pragma once
#include "activity/DayRecord.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>

// What the card of the day shows of today's record, worked out afresh at every render.
struct DayCardFigures {
    qint64 total = 0;
    double tallestHour = 1;    // the busiest hour's presses, at least 1
    double progress = 0;       // against the goal, not clamped
    int percent = 0;           // progress × 100 truncated, at most 999
    std::optional<qint64> topKey;
    qint64 activeMinutes = 0;
    qint64 clicks = 0;
    qint64 peak = 0;
    int streak = 0;

    static DayCardFigures of(const DayRecord& day, int goal, int streak);
    bool showsStreak() const { return streak >= 2; }
    // A bar's height in the 54 px row: its share of the busiest hour, never under 4.
    double barHeight(qint64 presses) const;

    // The three biggest counts above 0, the bigger first, equal counts by key (codes as numbers,
    // ids as strings); ties keep their order.
    template <typename Map>
    static auto top3(const Map& counts)
    {
        using Key = std::decay_t<decltype(counts.begin()->first)>;
        QList<std::pair<Key, qint64>> kept;
        for (const auto& [key, value] : counts)
            if (value > 0)
                kept.append({key, value});
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        if (kept.size() > 3)
            kept.resize(3);
        return kept;
    }

    // The top-three blocks: none at all on a day without key presses; no apps while apps are not
    // counted, and never our own.
    struct Tops {
        QList<std::pair<qint64, qint64>> keys;
        QList<std::pair<QString, qint64>> apps;
        QList<std::pair<qint64, qint64>> shortcuts;
        bool isEmpty() const { return keys.isEmpty(); }
    };
    static Tops tops(const DayRecord& day, bool tracksApps, const QString& ownAppId);
};
