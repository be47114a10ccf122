#include "dashboard/DayRow.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "text/Fmt.h"

#include <cmath>

namespace {
const QString dash = QStringLiteral("\u2014");
}

const QList<Phrase>& DayRow::columns()
{
    static const QList<Phrase> titles{"Presses", "Busiest hour", "Peak speed", "Active time", "Typing time",
                                      "vs average"};
    return titles;
}

DayRow DayRow::make(const DayPoint& day, bool isToday, bool isBest, double average, const Fmt& fmt, const Say& say)
{
    const DayRecord& record = day.record();
    const qint64 total = record.total();
    DayRow row{day.date, isToday, isBest, {}};
    row.cells.append({fmt.integer(total), Weight::medium, Tone::text});

    const auto peak = record.peakHour();
    row.cells.append({peak ? QString::asprintf("%02d:00", *peak) : dash, Weight::regular, Tone::text});

    row.cells.append({say(Phrase::of(record.peakKPM, "/min")), Weight::regular, Tone::text});

    if (record.usage.isEmpty())
        row.cells.append({dash, Weight::regular, Tone::tertiary});
    else
        row.cells.append({fmt.duration(record.usageSeconds() / 60), Weight::regular, Tone::text});

    row.cells.append({fmt.duration(record.activeMinutes), Weight::regular, Tone::text});

    if (isToday || average == 0) {
        row.cells.append({dash, Weight::regular, Tone::tertiary});
    } else {
        const double change = double(total) / average - 1;
        row.cells.append({fmt.delta(change), Weight::regular, change >= 0 ? Tone::green : Tone::red});
    }
    return row;
}

std::optional<int> DayRow::at(qreal y, qsizetype rows)
{
    if (y < 0 || !std::isfinite(y))
        return std::nullopt;
    const qreal index = std::trunc(y / height);
    if (index >= qreal(rows))
        return std::nullopt;
    return int(index);
}

DayTableModel::Built DayTableModel::build(const KeyHistory& days, const Fmt& fmt, const DayRow::Say& say) const
{
    const QList<DayPoint> history = days.history();
    const auto best = days.bestDay();
    const double average = days.dailyAverage();
    const QString today = days.store().todayKey();

    Built built;
    built.days = history.size();
    built.allTime = days.allTimeTotal();
    const qsizetype shown = std::min<qsizetype>(m_limit, history.size());
    built.rows.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const DayPoint& day = history[i];
        built.rows.append(DayRow::make(day, day.key == today, best && best->key == day.key, average, fmt, say));
    }
    if (m_limit < history.size())
        built.more = int(std::min<qsizetype>(history.size() - m_limit, step));
    return built;
}

Phrase DayTableModel::countLine(qsizetype days, const QString& presses)
{
    return Phrase::of(qint64(days), " days · ", presses, " presses");
}

Phrase DayTableModel::moreLabel(int more)
{
    return Phrase::of("Show ", more, " more");
}
