#include "dashboard/ActiveTiles.h"

#include "activity/KeyHistory.h"
#include "text/Fmt.h"
#include "text/Phrase.h"

#include <cmath>

namespace ActiveTiles {

namespace {
const QString emDash = QStringLiteral("\u2014");
}

QString clock(qint64 second)
{
    return QString::asprintf("%02d:%02d", int(second / 3600), int((second % 3600) / 60));
}

QList<Tile> tiles(const KeyHistory& history, int range, const QDateTime& now, const Fmt& fmt,
                  const std::function<QString(const Phrase&)>& render)
{
    auto say = [&render](const Phrase& p) { return render ? render(p) : p.written(); };
    const bool today = range == 1, yesterday = range == -1, single = today || yesterday;
    const int n = yesterday ? 1 : std::max(1, range);
    QList<DayPoint> list;
    if (yesterday) {
        list = history.lastDays(3);
        if (list.size() >= 3)
            list = list.mid(0, 2);
    } else {
        list = history.lastDays(2 * n);
    }
    const QList<DayPoint> current = list.mid(std::max<qsizetype>(0, list.size() - n));
    const QList<DayPoint> previous = list.mid(0, std::min<qsizetype>(n, list.size()));
    const UsageSummary summary(current);

    qint64 baseline = 0;
    if (today) {
        const qint64 nowSecond = history.secondOfDay(now);
        for (const UsageSpan& span : history.yesterday().usage)
            baseline += std::max<qint64>(0, std::min(nowSecond, span.end) - span.start);
    } else {
        baseline = UsageSummary(previous).total();
    }
    const qint64 total = summary.total();
    const auto duration = [&fmt](qint64 seconds) { return fmt.duration(seconds / 60); };

    QList<Tile> out;
    // 1. Active time against the earlier period.
    Tile active{say("Active time"), duration(total), true, {}};
    if (baseline < 1) {
        active.detail.text = today ? say("none yesterday by this time")
                                   : yesterday ? say("nothing the day before") : say("no earlier days to compare");
    } else {
        const double change = double(total) / double(baseline) - 1;
        active.detail.change = fmt.delta(change);
        active.detail.rise = change >= 0;
        active.detail.text = today ? say("vs yesterday")
                                   : yesterday ? say("vs the day before") : say(Phrase::of("vs previous ", range, " days"));
    }
    out.append(active);

    // 2. Daily average, or the single day's span.
    if (single) {
        const QList<UsageSpan> spans = current.isEmpty() ? QList<UsageSpan>() : current.last().record().usage;
        Tile span{say("Day span"), emDash, false, {}};
        if (spans.isEmpty()) {
            span.detail.text = today ? say("no activity yet") : say("no activity");
        } else {
            span.value = clock(spans.first().start) + QStringLiteral(" \u2192 ") + clock(spans.last().end);
            span.detail.text = say(Phrase::of(duration(spans.last().end - spans.first().start), " from first to last"));
        }
        out.append(span);
    } else {
        const qsizetype activeDays = summary.activeDays().size();
        out.append({say("Daily average"), duration(activeDays > 0 ? total / activeDays : 0), false,
                    {std::nullopt, true, say(Phrase::of(qint64(activeDays), " of ", range, " days at the computer"))}});
    }

    // 3. Longest stretch.
    const auto longest = summary.longest();
    Tile stretch{say("Longest stretch"), longest ? duration(longest->span.length()) : emDash, false, {}};
    if (!longest) {
        stretch.detail.text = say("without a break");
    } else {
        const QString times = clock(longest->span.start) + QStringLiteral("\u2013") + clock(longest->span.end);
        stretch.detail.text = single ? times : fmt.shortDay(longest->day.date, now.date().year()) + QStringLiteral(" \u00B7 ") + times;
    }
    out.append(stretch);

    // 4. Breaks of a single day, or the average day.
    if (single) {
        const qint64 away = summary.away();
        out.append({say("Breaks"), QString::number(summary.breaks()), false,
                    {std::nullopt, true,
                     away < 1 ? (today ? say("no breaks yet") : say("no breaks"))
                              : say(Phrase::of(duration(away), " away in between"))}});
    } else {
        const auto average = summary.averageDay();
        out.append({say("Average day"),
                    average ? clock(average->start) + QStringLiteral(" \u2192 ") + clock(average->end) : emDash, false,
                    {std::nullopt, true, say("first and last activity")}});
    }

    // 5. Screen brightness while at the computer.
    qint64 weighted = 0, seconds = 0;
    for (const DayPoint& day : current) {
        for (int h = 0; h < 24; ++h) {
            weighted += day.record().brightness[h];
            seconds += day.record().brightnessSeconds[h];
        }
    }
    if (seconds > 0) {
        const double percent = double(weighted) / double(seconds);
        out.append({say("Screen brightness"), fmt.percent(qint64(std::round(percent))), false,
                    {std::nullopt, true, say("average while you're at it")}});
    } else {
        out.append({say("Screen brightness"), emDash, false, {std::nullopt, true, say("not reported by this display")}});
    }
    return out;
}

} // namespace ActiveTiles
