#include "dashboard/KeysFigures.h"

#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "text/Fmt.h"
#include "text/Phrase.h"

namespace KeysFigures {

namespace {
QString say(const Render& render, const Phrase& phrase)
{
    return render ? render(phrase) : phrase.written();
}
const QString emDash = QStringLiteral("\u2014");
} // namespace

Data read(const KeyHistory& history, int range)
{
    Data data;
    data.points = history.points(range);
    data.counts = KeyHistory::keyCounts(data.points);
    data.shortcuts = KeyHistory::shortcutCounts(data.points);
    if (range == 1)
        data.hours = history.store().keyHours(history.store().todayKey());
    else if (range == -1)
        data.hours = history.store().keyHours(history.yesterdayKey());
    return data;
}

QList<RangeOption> ranges(const Render& render)
{
    return {{say(render, "Yesterday"), -1}, {say(render, "Today"), 1}, {say(render, "7d"), 7},
            {say(render, "30d"), 30},        {say(render, "All"), 0}};
}

QString subtitle(int range, const std::optional<QDateTime>& countedSince, int thisYear, const Fmt& fmt,
                 const Render& render)
{
    QString text = say(render, "Presses per key \u00B7 hover a key for its count");
    if (range != 1 && range != -1 && countedSince)
        text += say(render, Phrase::of(" \u00B7 counted since ", fmt.shortDay(*countedSince, thisYear)));
    return text;
}

std::optional<std::pair<qint64, qint64>> topKey(const QHash<qint64, qint64>& counts)
{
    std::optional<std::pair<qint64, qint64>> top;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!top || it.value() > top->second || (it.value() == top->second && it.key() < top->first))
            top = std::pair{it.key(), it.value()};
    }
    return top;
}

Stats stats(const QHash<qint64, qint64>& counts, const KeyNames& names, const Fmt& fmt, const Render& render)
{
    qint64 total = 0;
    for (qint64 v : counts)
        total += v;
    const auto top = topKey(counts);
    Stats s;
    s.presses = {say(render, "Presses"), fmt.integer(total), std::nullopt};
    // Plain digits: a count of distinct keys reads as a small label, not an amount.
    s.keysUsed = {say(render, "Keys used"), QString::number(counts.size()), std::nullopt};
    s.mostUsed = {say(render, "Most used"), top ? names.name(int(top->first)) : emDash,
                  top ? std::optional(fmt.compact(top->second)) : std::nullopt};
    // Backspace is stored as 51, where the capture puts it.
    s.deleteRate = {say(render, "Delete rate"), fmt.share(counts.value(51, 0), total),
                    total >= 1 ? std::optional(say(render, "of presses")) : std::nullopt};
    return s;
}

int lastHour(int range, int currentHour)
{
    return range == 1 ? std::clamp(currentHour, 0, 23) : 23;
}

QString wholeDay(int range, bool hasHours, const Render& render)
{
    if (range == 1)
        return say(render, "live");
    return hasHours ? say(render, "all day") : QString();
}

QString rangeLabel(int range, const Render& render)
{
    switch (range) {
    case 1:
        return say(render, "today");
    case -1:
        return say(render, "yesterday");
    case 0:
        return say(render, "all time");
    default:
        return say(render, Phrase::of("last ", range, " days"));
    }
}

QString shortcutsSubtitle(qint64 shortcutTotal, qint64 total, const Fmt& fmt, const Render& render)
{
    if (shortcutTotal < 1)
        return say(render, "keys pressed with Ctrl, Super or Alt");
    return say(render, Phrase::of(fmt.integer(shortcutTotal), " \u00B7 ", fmt.share(shortcutTotal, total),
                                  " of presses"));
}

QString appsTitle(int range, const Render& render)
{
    return say(render, Phrase::of("Apps \u00B7 ", rangeLabel(range, render)));
}

QString allKeysTitle(qsizetype keys, const Render& render)
{
    return say(render, Phrase::of("All keys \u00B7 ", qint64(keys)));
}

QString allKeysHelp(qsizetype keys, const Render& render)
{
    return say(render, Phrase::of("full list \u00B7 ", qint64(keys), " keys"));
}

QString allShortcutsTitle(qsizetype shortcuts, const Render& render)
{
    return say(render, Phrase::of("All shortcuts \u00B7 ", qint64(shortcuts)));
}

std::optional<HideAndSeek::Nook> nook(int range)
{
    switch (range) {
    case -1:
        return HideAndSeek::Nook::keysYesterday;
    case 30:
        return HideAndSeek::Nook::keysMonth;
    case 0:
        return HideAndSeek::Nook::keysAll;
    default:
        return std::nullopt;
    }
}

std::optional<int> rangeShowing(std::optional<HideAndSeek::Nook> nook)
{
    if (!nook)
        return std::nullopt;
    switch (*nook) {
    case HideAndSeek::Nook::keysYesterday:
        return -1;
    case HideAndSeek::Nook::keysMonth:
        return 30;
    case HideAndSeek::Nook::keysAll:
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace KeysFigures
