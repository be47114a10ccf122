#pragma once
#include <QDateTime>

#include <optional>

// The darts in hand at a time and when the next one comes.
struct DartsInHand {
    int darts = 0;
    std::optional<QDateTime> next;
};

// The wallet's darts: how many are in hand and when the next one comes, the free throws, the heat
// of the board and the day's throws left as the server last told them. The state and its rules
// alone: each change says whether it changed anything, and the wallet that keeps it tells and
// saves.
class DartsHand {
public:
    static constexpr int full = 10;
    // The darts in hand at a time and when the next one comes: one more for each hourly refill
    // already due, up to a full hand; no next refill once it is full.
    using Hand = DartsInHand;
    Hand at(const QDateTime& at) const;
    // A count from the server or the file, kept to 0 to a full hand.
    static qint64 inHand(qint64 darts);

    qint64 darts() const { return m_darts; }
    bool setDarts(qint64 darts) { return take(m_darts, inHand(darts)); }
    const std::optional<QDateTime>& nextDart() const { return m_nextDart; }
    bool setNextDart(std::optional<QDateTime> next) { return take(m_nextDart, std::move(next)); }
    qint64 freeTosses() const { return m_freeTosses; }
    bool setFreeTosses(qint64 tosses) { return take(m_freeTosses, tosses); }
    qint64 freeWonToday() const { return m_freeWonToday; }
    bool setFreeWonToday(qint64 won) { return take(m_freeWonToday, won); }
    qint64 heat() const { return m_heat; }
    // Kept to 0 to 5.
    bool setHeat(qint64 heat);
    // The throws the day has left, as heard at `heard`.
    bool setDayLeft(qint64 left, const QDateTime& heard);
    // No throw is left today: the last word of the server on the day's throws was heard today
    // and said none.
    bool dayDone(const QDateTime& now) const;

private:
    template <typename T>
    static bool take(T& field, T value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        return true;
    }
    struct Day {
        qint64 left = 0;
        QDateTime heard;
        bool operator==(const Day&) const = default;
    };

    qint64 m_darts = full;
    std::optional<QDateTime> m_nextDart;
    qint64 m_freeTosses = 0;
    qint64 m_freeWonToday = 0;
    std::optional<Day> m_day;
    qint64 m_heat = 0;
};
