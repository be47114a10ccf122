#include "watchers/DisplayLog.h"

#include "activity/DayKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

using watchers::Display;

QJsonObject displayDayJson(const DisplayLog::Day& d)
{
    QJsonArray spans, kinds;
    for (const auto& s : d.spans)
        spans.append(QJsonObject{{QStringLiteral("start"), s.start}, {QStringLiteral("end"), s.end}});
    for (const auto k : d.kinds)
        kinds.append(Display::rawValue(k));
    return {{QStringLiteral("day"), d.day},           {QStringLiteral("connects"), d.connects},
            {QStringLiteral("spans"), spans},         {QStringLiteral("most"), d.most},
            {QStringLiteral("kinds"), kinds},         {QStringLiteral("mirrored"), d.mirrored},
            {QStringLiteral("clamshell"), d.clamshell}};
}

std::optional<qint64> whole(const QJsonValue& v)
{
    const double n = v.toDouble(std::nan(""));
    if (!v.isDouble() || n != std::trunc(n) || std::abs(n) > 9e15)
        return std::nullopt;
    return qint64(n);
}

std::optional<DisplayLog::Day> dayFrom(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    DisplayLog::Day d;
    const QJsonValue day = o.value(QLatin1String("day")), spans = o.value(QLatin1String("spans")),
                     kinds = o.value(QLatin1String("kinds")), mirrored = o.value(QLatin1String("mirrored")),
                     clamshell = o.value(QLatin1String("clamshell"));
    const auto connects = whole(o.value(QLatin1String("connects")));
    const auto most = whole(o.value(QLatin1String("most")));
    if (!day.isString() || !connects || !spans.isArray() || !most || !kinds.isArray() || !mirrored.isBool()
        || !clamshell.isBool())
        return std::nullopt;
    d.day = day.toString();
    d.connects = int(std::clamp<qint64>(*connects, 0, 1'000'000));
    d.most = int(std::clamp<qint64>(*most, 0, 1'000));
    d.mirrored = mirrored.toBool();
    d.clamshell = clamshell.toBool();
    for (const QJsonValue& s : spans.toArray()) {
        if (!s.isObject())
            return std::nullopt;
        const auto start = whole(s.toObject().value(QLatin1String("start")));
        const auto end = whole(s.toObject().value(QLatin1String("end")));
        if (!start || !end)
            return std::nullopt;
        d.spans.append({*start, *end});
    }
    for (const QJsonValue& k : kinds.toArray()) {
        const auto kind = Display::kindFrom(k.toString());
        if (!k.isString() || !kind)
            return std::nullopt;
        d.kinds.append(*kind);
    }
    return d;
}

} // namespace

QByteArray DisplayLog::Saved::encode() const
{
    QJsonArray kept;
    for (const Day& d : days)
        kept.append(displayDayJson(d));
    return QJsonDocument(QJsonObject{{QStringLiteral("today"), displayDayJson(today)}, {QStringLiteral("days"), kept}})
        .toJson(QJsonDocument::Compact);
}

std::optional<DisplayLog::Saved> DisplayLog::Saved::decode(const QByteArray& data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    const auto today = dayFrom(o.value(QLatin1String("today")));
    const QJsonValue days = o.value(QLatin1String("days"));
    if (!today || !days.isArray())
        return std::nullopt;
    Saved saved{*today, {}};
    for (const QJsonValue& d : days.toArray()) {
        const auto day = dayFrom(d);
        if (!day)
            return std::nullopt;
        saved.days.append(*day);
    }
    return saved;
}

QString DisplayLog::dayKey(const QDateTime& at) const
{
    return DayKey::format(at.toTimeZone(m_zone).date());
}

QDateTime DisplayLog::startOfDay(const QDateTime& at) const
{
    return at.toTimeZone(m_zone).date().startOfDay(m_zone);
}

void DisplayLog::rollOver(const QDateTime& now, int displays)
{
    const QString key = dayKey(now);
    if (today.day == key)
        return;
    const QDateTime midnight = startOfDay(now);
    const bool wasOpen = openSince.has_value();
    if (wasOpen)
        closeSpan(midnight);
    if (today.day < key) {
        days.append(today);
        while (days.size() > kKeptDays)
            days.removeFirst();
    }
    // A day after `key` means the clock went back: that day is dropped.
    today = Day{key, 0, {}, displays, {}, false, false};
    if (wasOpen)
        openSince = midnight;
}

bool DisplayLog::note(const std::vector<Display>& displays, bool clamshell)
{
    bool builtInNow = false;
    if (!hasBuiltIn && std::any_of(displays.begin(), displays.end(), [](const Display& d) {
            return d.kind == Display::Kind::builtIn;
        })) {
        hasBuiltIn = true;
        builtInNow = true;
    }
    today.most = std::max(today.most, int(displays.size()));
    if (displays.size() >= 2 && std::any_of(displays.begin(), displays.end(), [](const Display& d) { return d.mirrored; }))
        today.mirrored = true;
    if (clamshell)
        today.clamshell = true;
    return builtInNow;
}

bool DisplayLog::remember(const std::vector<Display>& displays)
{
    const auto before = seen.size();
    for (const Display& d : displays)
        seen.insert(d.identity());
    return seen.size() != before;
}

void DisplayLog::updateSpan(const QDateTime& now, bool inUse)
{
    if (inUse) {
        if (!openSince)
            openSince = now;
    } else {
        closeSpan(now);
    }
}

void DisplayLog::closeSpan(const QDateTime& end)
{
    if (!openSince)
        return;
    QDateTime cursor = *openSince;
    openSince.reset();
    while (cursor < end) {
        const QDateTime dayStart = startOfDay(cursor);
        QDateTime next = cursor.toTimeZone(m_zone).date().addDays(1).startOfDay(m_zone);
        if (!next.isValid())
            next = end;
        const QDateTime pieceEnd = std::min(next, end);
        add({dayStart.secsTo(cursor), dayStart.secsTo(pieceEnd)}, dayKey(cursor));
        cursor = pieceEnd;
    }
}

void DisplayLog::merge(QList<Span>& spans, const Span& span)
{
    if (!spans.isEmpty() && span.start - spans.last().end < 120)
        spans.last().end = std::max(spans.last().end, span.end);
    else
        spans.append(span);
}

void DisplayLog::add(const Span& span, const QString& day)
{
    if (span.end - span.start < 30)
        return;
    if (day == today.day) {
        merge(today.spans, span);
        return;
    }
    for (Day& kept : days) {
        if (kept.day == day) {
            merge(kept.spans, span);
            return;
        }
    }
    if (day < today.day) {
        days.append(Day{day, 0, {span}, 0, {}, false, false});
        std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
        while (days.size() > kKeptDays)
            days.removeFirst();
    }
}

const QList<DisplayLog::Span>* DisplayLog::spansOf(const QString& day) const
{
    if (day == today.day)
        return &today.spans;
    for (const Day& kept : days)
        if (kept.day == day)
            return &kept.spans;
    return nullptr;
}

qint64 DisplayLog::bigScreenSeconds(const std::optional<QString>& day, const QDateTime& now) const
{
    const QString key = day.value_or(today.day);
    qint64 total = 0;
    if (const auto* spans = spansOf(key))
        for (const Span& s : *spans)
            total += std::max<qint64>(0, s.end - s.start);
    if (openSince && key == dayKey(now)) {
        const QDateTime from = std::max(*openSince, startOfDay(now));
        total += from.secsTo(now);
    }
    return total;
}

qint64 DisplayLog::bigScreenSeconds(const QString& day, int hour, const QDateTime& now) const
{
    QList<Span> spans;
    if (const auto* kept = spansOf(day))
        spans = *kept;
    if (openSince && day == dayKey(now)) {
        const QDateTime midnight = startOfDay(now);
        const QDateTime from = std::max(*openSince, midnight);
        spans.append({midnight.secsTo(from), midnight.secsTo(now)});
    }
    const qint64 lo = qint64(hour) * 3600, hi = lo + 3600;
    qint64 total = 0;
    for (const Span& s : spans)
        total += std::max<qint64>(0, std::min(s.end, hi) - std::max(s.start, lo));
    return total;
}
