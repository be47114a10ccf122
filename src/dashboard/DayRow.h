#pragma once
#include "activity/DayPoint.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class KeyHistory;

// One day of the day history table with its six finished cells, in the order of the columns.
struct DayRow {
    // The colour a cell is drawn in: a role of the palette or a status colour.
    enum class Tone { text, tertiary, green, red };
    enum class Weight { regular, medium };

    struct Cell {
        QString text;
        Weight weight = Weight::regular;
        Tone tone = Tone::text;
        bool operator==(const Cell&) const = default;
    };

    QDateTime date;
    bool isToday = false;
    bool isBest = false;
    QList<Cell> cells;
    bool operator==(const DayRow&) const = default;

    // Interface phrases rendered as the table shows them.
    using Say = std::function<QString(const Phrase&)>;

    // The cells compare the day with `average` (0: nothing to compare with).
    static DayRow make(const DayPoint& day, bool isToday, bool isBest, double average, const Fmt& fmt,
                       const Say& say);

    // The column titles, in the order of the cells.
    static const QList<Phrase>& columns();

    // Geometry shared by the hover band, the drawing and the column titles.
    static constexpr qreal height = 47;      // a 1 px divider and 46 below it
    static constexpr qreal centre = 24;      // the texts' centre line below the row's top
    static constexpr qreal margin = 24;      // at both sides
    static constexpr qreal columnWidth = 124;
    // The row under a point `y` pixels below the first row's top; none outside the rows.
    static std::optional<int> at(qreal y, qsizetype rows);
};

// What the day history table lists, read afresh from the store at every build; only how many
// rows are shown is its own, and it only grows.
class DayTableModel {
public:
    static constexpr int step = 30;

    explicit DayTableModel(int limit = step) : m_limit(limit) {}

    struct Built {
        QList<DayRow> rows;
        qsizetype days = 0;       // every day with presses
        qint64 allTime = 0;       // presses over all stored days
        std::optional<int> more;  // how many the button offers; none: no button
    };
    Built build(const KeyHistory& days, const Fmt& fmt, const DayRow::Say& say) const;

    int limit() const { return m_limit; }
    void showMore() { m_limit += step; }

    // The count line at the top right: "{0} days · {1} presses".
    static Phrase countLine(qsizetype days, const QString& presses);
    static Phrase moreLabel(int more);

private:
    int m_limit;
};
