#include "talk/Today.h"

#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "platform/AppCategories.h"
#include "platform/Displays.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Capped rather than wrapped: a hand-edited day file may hold counts near the 64-bit limit.
qint64 daySum(const HourSlots& perHour)
{
    return std::accumulate(perHour.begin(), perHour.end(), qint64(0), addCapped);
}

qint64 counts(const CodeCounts& map, std::initializer_list<qint64> codes)
{
    qint64 total = 0;
    for (qint64 code : codes)
        total = addCapped(total, map.value(code));
    return total;
}

// Spans joined across gaps under 180 s make a stretch; gaps of 300 s and more are pauses.
void pace(const QList<UsageSpan>& spans, Talk::Today& today)
{
    if (spans.isEmpty())
        return;
    qint64 stretchStart = spans.first().start;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const UsageSpan& span = spans[i];
        today.active += span.end - span.start;
        if (!today.started && span.start >= 14400)  // use before 04:00 belongs to the night before
            today.started = span.start;
        if (i == 0)
            continue;
        const qint64 previousEnd = spans[i - 1].end;
        const qint64 gap = span.start - previousEnd;
        if (gap >= 180) {
            today.longest = std::max(today.longest, previousEnd - stretchStart);
            stretchStart = span.start;
        }
        if (gap >= 300)
            ++today.pauses;
    }
    today.longest = std::max(today.longest, spans.last().end - stretchStart);
}

std::optional<Talk::Today::KindTime> leadingKind(const AppCounts& apps, const Talk::Today::Senses& senses)
{
    std::array<qint64, Talk::AppKind::count> totals{};
    qint64 denominator = 0;
    for (const auto& [app, seconds] : apps) {
        denominator = addCapped(denominator, seconds);
        if (app == senses.ownAppId)
            continue;
        if (auto kind = Talk::AppKind::ofApp(app, senses.categories))
            totals[size_t(*kind)] = addCapped(totals[size_t(*kind)], seconds);
    }
    // On a tie the earlier kind leads.
    const auto lead = std::max_element(totals.begin(), totals.end());
    const qint64 seconds = *lead;
    if (seconds < 1800 || double(seconds) / double(std::max<qint64>(denominator, 1)) < 0.35)
        return std::nullopt;
    return Talk::Today::KindTime{Talk::AppKind::allCases()[size_t(lead - totals.begin())], seconds};
}

} // namespace

Talk::Today Talk::Today::gather(const KeyHistory& history, const QDateTime& now, const Senses& senses)
{
    Today today;
    const DayRecord day = history.store().today();
    today.keys = daySum(day.hours);

    today.enters = counts(day.keys, {36, 76});
    today.escapes = counts(day.keys, {53});
    today.tabs = counts(day.keys, {48});
    today.arrows = counts(day.keys, {123, 124, 125, 126});
    today.capsLocks = counts(day.keys, {57});
    today.forwardDeletes = counts(day.keys, {117});
    today.spaces = counts(day.keys, {49});
    today.backspaces = counts(day.keys, {51});
    today.vim = counts(day.keys, {4, 38, 40, 37});

    for (int code = 0; code <= 50; ++code) {
        if (code == 36 || code == 48 || code == 49)
            continue;
        const qint64 count = day.keys.value(code);
        if (count < 1)
            continue;
        const QString cap = senses.names.cap(code).toLower();
        if (cap.size() != 1 || !cap.front().isLetter())
            continue;
        today.letters = addCapped(today.letters, count);
        if (!today.favourite || count > today.favourite->count)
            today.favourite = Letter{cap, count};
    }

    constexpr qint64 command = 8 << 8, commandShift = 12 << 8, control = 1 << 8;
    today.quits = counts(day.shortcuts, {command + 12});
    today.closes = counts(day.shortcuts, {command + 13});
    today.newTabs = counts(day.shortcuts, {command + 17});
    today.reopened = counts(day.shortcuts, {commandShift + 17});
    today.finds = counts(day.shortcuts, {command + 3});
    today.selectAlls = counts(day.shortcuts, {command + 0});
    today.redos = counts(day.shortcuts, {commandShift + 6});
    today.reloads = counts(day.shortcuts, {command + 15});
    today.screenshots = counts(day.shortcuts, {commandShift + 20, commandShift + 21, commandShift + 23});
    today.spotlights = counts(day.shortcuts, {command + 49});
    today.interrupts = counts(day.shortcuts, {control + 8});
    today.comments = counts(day.shortcuts, {command + 44});
    today.cuts = counts(day.shortcuts, {command + 7});
    today.copies = counts(day.shortcuts, {command + 8});

    pace(day.usage, today);

    today.rightClicks = daySum(day.rightClicks);
    today.clicks = addCapped(daySum(day.leftClicks), today.rightClicks);
    today.pointer = daySum(day.pointerSeconds);

    const qint64 second = history.secondOfDay(now);
    const int hours = second < 3600 ? 0 : second >= 86400 ? 23 : int(second / 3600);
    const DayRecord yesterday = history.yesterday();
    for (int hour = 0; hour < hours; ++hour)
        today.yesterdayByNow = addCapped(today.yesterdayByNow, yesterday.hours[hour]);

    const QString todayKey = history.store().todayKey();
    for (const auto& [key, record] : history.store().days())
        if (record && key != todayKey)
            today.best = std::max(today.best, record->total());
    today.allTime = history.allTimeTotal();
    today.streak = history.streak();
    today.daysKnown = qint64(history.store().days().size());
    today.kind = leadingKind(day.appSeconds, senses);
    today.screens = senses.displays.count();
    return today;
}

qint64 Talk::Today::activeSeconds(const DayRecord& record, const QDateTime& since, const KeyHistory& history,
                                  const QDateTime& now)
{
    const qint64 from = since.toTimeZone(now.timeZone()).date() == now.date() ? history.secondOfDay(since) : 0;
    const QTime clock = now.time();
    const qint64 nowSecond = clock.hour() * 3600 + clock.minute() * 60 + clock.second();
    qint64 total = 0;
    for (const UsageSpan& span : record.usage)
        total += std::max<qint64>(0, std::min(nowSecond, span.end) - std::max(from, span.start));
    return total;
}
