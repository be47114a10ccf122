#include "talk/Insights.h"

#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

// The element at count / 2 of the sorted list: the upper middle for an even count.
qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Command-Tab: app switching (Alt+Tab on Linux).
constexpr qint64 appSwitch = (8 << 8) + 48;

} // namespace

Insights::Habits Insights::habits(const KeyHistory& history, const Apps& apps)
{
    Habits h;
    const DayMap& days = history.store().days();
    h.storedDays = int(days.size());
    const QDate today = DayKey::parse(history.store().todayKey()).value_or(history.todayDate().date());
    const auto dateOf = [&](int n) { return today.addDays(-n); };
    const auto record = [&](int n) -> const DayRecord* {
        const QDate date = dateOf(n);
        if (!date.isValid())
            return nullptr;
        const auto it = days.find(DayKey::format(date));
        return it == days.end() ? nullptr : it->second.get();
    };
    const auto weekday = [&](int n) {
        const QDate date = dateOf(n);
        return date.isValid() ? date.dayOfWeek() % 7 + 1 : 1;
    };

    std::array<double, 24> hourPresses{}, hourMinutes{};
    std::array<int, 24> hourDays{};
    std::map<int, std::vector<qint64>> byWeekday;
    std::array<qint64, Talk::AppKind::count> kindSeconds{};
    std::vector<qint64> firstStarts, ends, stretches, peaksThisWeek, peaksLastWeek;
    qint64 usage = 0, presses = 0, clicks = 0, switches = 0, breaks = 0, appSeconds = 0;

    for (int n = 1; n <= 28; ++n) {
        const int day = weekday(n);
        const bool weekend = day == 1 || day == 7;
        const DayRecord* r = record(n);
        const qint64 seconds = r ? r->usageSeconds() : 0;
        if (!r || seconds < 1800) {
            if (n <= 14)
                ++h.idleDays;
            if (weekend)
                ++h.weekendDays;
            continue;
        }
        const QList<UsageSpan>& spans = r->usage;
        ++h.activeDays;
        if (weekend) {
            ++h.weekendDays;
            if (seconds > 3599)
                ++h.weekendDaysWorked;
        }

        // Use before 04:00 belongs to the night before.
        const auto first = std::find_if(spans.begin(), spans.end(), [](const UsageSpan& s) { return s.start >= 14400; });
        if (first != spans.end())
            firstStarts.push_back(first->start);

        QList<UsageSpan> early;
        if (const DayRecord* next = record(n - 1))
            for (const UsageSpan& span : next->usage)
                if (span.start < 14400)
                    early.append(span);
        const bool ranOn = n >= 2 && !early.isEmpty();  // yesterday never runs on into today
        ends.push_back(ranOn ? early.last().end + 86400 : spans.last().end);
        if (n <= 14 && (spans.last().end >= 84600 || ranOn)) {
            ++h.lateNights;
            ++(n <= 7 ? h.lateNightsThisWeek : h.lateNightsLastWeek);
        }

        // Spans under 180 s apart make one stretch; 300 s apart or more, a break.
        qint64 longest = 0, stretchStart = spans.first().start;
        int dayBreaks = 0;
        for (qsizetype i = 1; i < spans.size(); ++i) {
            const qint64 gap = spans[i].start - spans[i - 1].end;
            if (gap < 180)
                continue;
            longest = std::max(longest, spans[i - 1].end - stretchStart);
            stretchStart = spans[i].start;
            if (gap >= 300)
                ++dayBreaks;
        }
        longest = std::max(longest, spans.last().end - stretchStart);
        stretches.push_back(longest);
        breaks += dayBreaks;

        const qint64 dayPresses = r->total();
        usage = addCapped(usage, seconds);
        presses = addCapped(presses, dayPresses);
        clicks = addCapped(clicks, addCapped(r->leftClicks.sum(), r->rightClicks.sum()));
        switches = addCapped(switches, r->shortcuts.value(appSwitch));

        if (n <= 7) {
            h.hoursThisWeek += double(seconds) / 3600;
            h.breaksThisWeek += dayBreaks;
            peaksThisWeek.push_back(r->peakKPM);
        } else if (n <= 14) {
            h.hoursLastWeek += double(seconds) / 3600;
            h.breaksLastWeek += dayBreaks;
            peaksLastWeek.push_back(r->peakKPM);
        }

        const HourSlots byHour = r->usageByHour();
        for (int hour = 0; hour < 24; ++hour) {
            if (byHour[hour] < 900)
                continue;
            hourPresses[hour] += double(r->hours[hour]);
            hourMinutes[hour] += double(byHour[hour]) / 60;
            ++hourDays[hour];
        }

        byWeekday[day].push_back(dayPresses);

        if (first != spans.end() && first->start < 41400 && spans.last().end > 52200) {
            ++h.lunchDays;
            bool lunch = false;
            for (qsizetype i = 1; i < spans.size() && !lunch; ++i) {
                const UsageSpan& a = spans[i - 1];
                const UsageSpan& b = spans[i];
                lunch = a.end < 52200 && b.start - a.end >= 1200 && b.start > 41400;
            }
            if (!lunch)
                ++h.skippedLunches;
        }

        for (const auto& [app, appTime] : r->appSeconds) {
            if (!apps.ownAppId.isEmpty() && app == apps.ownAppId)
                continue;
            appSeconds = addCapped(appSeconds, appTime);
            if (const auto kind = Talk::AppKind::ofApp(app, apps.categories))
                kindSeconds[size_t(*kind)] = addCapped(kindSeconds[size_t(*kind)], appTime);
        }
    }

    if (h.activeDays == 0)
        return h;

    if (!firstStarts.empty()) {
        std::sort(firstStarts.begin(), firstStarts.end());
        const size_t c = firstStarts.size();
        h.usualStart = firstStarts[c / 2];
        h.startSpread = firstStarts[(3 * c) / 4] - firstStarts[c / 4];
    }
    h.usualEnd = median(ends);
    h.usualStretch = median(stretches);

    const double hours = double(usage) / 3600;
    h.hoursPerDay = hours / h.activeDays;
    if (usage >= 1) {
        h.breaksPerHour = double(breaks) / hours;
        h.switchesPerHour = double(switches) / hours;
    }
    h.clicksPerPress = double(clicks) / double(presses > 1 ? presses : 1);
    h.pressesPerDay = presses / h.activeDays;

    std::vector<int> candidates;
    for (int hour = 6; hour <= 21; ++hour)
        if (h.activeDays <= 8 ? hourDays[hour] >= 3 : hourDays[hour] >= h.activeDays / 3)
            candidates.push_back(hour);
    if (candidates.size() >= 4) {
        const auto rate = [&](int hour) {
            return hourMinutes[hour] > 1 ? hourPresses[hour] / hourMinutes[hour] : hourPresses[hour];
        };
        int fastest = candidates.front(), slowest = candidates.front();
        for (int hour : candidates) {  // on a tie the earlier hour stays
            if (rate(hour) > rate(fastest))
                fastest = hour;
            if (rate(hour) < rate(slowest))
                slowest = hour;
        }
        h.fastestHour = fastest;
        h.slowestHour = slowest;
    }

    std::vector<std::pair<int, double>> means;
    for (const auto& [day, totals] : byWeekday) {
        if (totals.size() < 2)
            continue;
        double sum = 0;
        for (qint64 total : totals)
            sum += double(total);
        means.emplace_back(day, sum / double(totals.size()));
    }
    if (means.size() >= 4) {
        auto busiest = means.front(), quietest = means.front();
        for (const auto& mean : means) {
            if (mean.second > busiest.second)
                busiest = mean;
            if (mean.second < quietest.second)
                quietest = mean;
        }
        h.busiestWeekday = busiest.first;
        h.quietestWeekday = quietest.first;
    }

    const auto top = std::max_element(kindSeconds.begin(), kindSeconds.end());  // the first of equals
    if (appSeconds >= 36000 && *top > 0) {
        h.topKind = Talk::AppKind::allCases()[size_t(top - kindSeconds.begin())];
        h.topKindShare = double(*top) / double(appSeconds);
    }

    if (!peaksThisWeek.empty())
        h.peakKPMThisWeek = median(peaksThisWeek);
    if (!peaksLastWeek.empty())
        h.peakKPMLastWeek = median(peaksLastWeek);
    return h;
}
