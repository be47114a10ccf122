#pragma once
#include <QMap>
#include <QString>

#include <optional>

// The points side of the wallet: the balance, the real breaks credited each day and not paid yet,
// the spins since the last epic prize, the last day paid and whether the welcome bonus was given.
// The state and its rules alone: each change says whether it changed anything, and the wallet that
// keeps it tells and saves.
class PointsLedger {
public:
    static constexpr qint64 breaksADay = 4;

    qint64 points() const { return m_points; }
    bool setPoints(qint64 points);
    // A tenth of the points, counting at most 500 of them, rounded down.
    int interestDue() const;

    const QMap<QString, qint64>& breaks() const { return m_breaks; }
    void setBreaks(QMap<QString, qint64> breaks) { m_breaks = std::move(breaks); }
    // One more real break on that day; false once the day has its four.
    bool creditBreak(const QString& dayKey);
    // The breaks of the days after `paidThrough` alone: the rest were paid.
    void keepBreaksAfter(const QString& paidThrough);

    qint64 spinsSinceEpic() const { return m_spinsSinceEpic; }
    bool setSpinsSinceEpic(qint64 spins);
    const std::optional<QString>& paidThrough() const { return m_paidThrough; }
    void setPaidThrough(std::optional<QString> day) { m_paidThrough = std::move(day); }
    bool bonusGiven() const { return m_bonusGiven; }
    void setBonusGiven(bool given) { m_bonusGiven = given; }

private:
    qint64 m_points = 0;
    QMap<QString, qint64> m_breaks;
    qint64 m_spinsSinceEpic = 0;
    std::optional<QString> m_paidThrough;
    bool m_bonusGiven = false;
};
