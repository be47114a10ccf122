#include "watchers/ComputerNight.h"

#include "platform/ReferenceDate.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using PowerLog::Event;

namespace {

// Stretches closer than this are one time away: a brief look at the screen does not split a night.
constexpr qint64 kJoinSeconds = 180;
// Events logged just after the return still belong to the stretch.
constexpr qint64 kLateSeconds = 5;

bool keepsAwake(const PowerLog::Holder& holder)
{
    static const QStringList kinds{QStringLiteral("PreventUserIdleSystemSleep"), QStringLiteral("PreventSystemSleep"),
                                   QStringLiteral("NoIdleSleepAssertion")};
    static const QStringList system{QStringLiteral("powerd"), QStringLiteral("WindowServer"),
                                    QStringLiteral("loginwindow"), QStringLiteral("sharingd"),
                                    QStringLiteral("useractivityd")};
    return kinds.contains(holder.kind) && !system.contains(holder.process);
}

} // namespace

QList<ComputerNight::Stretch> ComputerNight::stretches(const QList<Event>& events, const QDateTime& until)
{
    QList<Stretch> raw;
    std::optional<QDateTime> open;
    for (const Event& event : events) {
        if (std::holds_alternative<Event::Sleep>(event.kind) || std::holds_alternative<Event::ScreenOff>(event.kind)) {
            if (!open)
                open = event.date;
        } else if (std::holds_alternative<Event::Wake>(event.kind) || std::holds_alternative<Event::ScreenOn>(event.kind)) {
            if (open)
                raw.append({*open, event.date});
            open.reset();
        }
    }
    if (open && until > *open)
        raw.append({*open, until});

    QList<Stretch> joined;
    for (const Stretch& stretch : raw) {
        if (!joined.isEmpty() && joined.last().second.secsTo(stretch.first) < kJoinSeconds)
            joined.last().second = std::max(joined.last().second, stretch.second);
        else
            joined.append(stretch);
    }
    return joined;
}

ComputerNight ComputerNight::make(const QDateTime& left, const QDateTime& back, const QList<Event>& events,
                        const QList<PowerLog::Holder>& holders, const QDateTime& readAt, Window window,
                        const QTimeZone& zone)
{
    ComputerNight night;
    night.left = left;
    night.back = back;
    night.darkWakes = 0;
    const QDateTime lastCounted = back.addSecs(kLateSeconds);
    for (const Event& event : events) {
        if (event.date < left || event.date > lastCounted)
            continue;
        if (const auto* sleep = std::get_if<Event::Sleep>(&event.kind)) {
            if (!night.slept)
                night.slept = event.date;
            if (!night.why && sleep->why != Event::Why::again)
                night.why = sleep->why;
            if (sleep->why == Event::Why::lid)
                ++night.lidSleeps;
            const qint64 length = event.seconds
                ? std::min(*event.seconds, std::max<qint64>(0, event.date.msecsTo(back) / 1000))
                : 0;
            night.asleep += length;
            night.longest = std::max(night.longest, length);
        } else if (const auto* wake = std::get_if<Event::Wake>(&event.kind)) {
            night.wokenBy = wake->waker;
        } else if (std::holds_alternative<Event::DarkWake>(event.kind)) {
            ++*night.darkWakes;
        }
    }
    if (night.neverSlept()) {
        for (const PowerLog::Holder& holder : holders)
            if (keepsAwake(holder) && readAt.addSecs(-(holder.hours + 1) * 3600) <= left.addSecs(3600))
                night.keptUp.append(holder.process);
    }
    night.isNight = overlaps(left, back, window, zone);
    return night;
}

bool ComputerNight::overlaps(const QDateTime& left, const QDateTime& back, Window window, const QTimeZone& zone)
{
    const auto [bedtime, wake] = window;
    const qint64 lengthMinutes = bedtime < wake ? wake - bedtime : wake + 1440 - bedtime;
    qint64 overlapMs = 0;
    QDate day = left.addSecs(-86'400).toTimeZone(zone).date();
    QDateTime dayStart = day.startOfDay(zone);
    while (dayStart.isValid() && dayStart <= back) {
        const QDateTime opens = dayStart.addSecs(qint64(bedtime) * 60);
        const QDateTime closes = opens.addSecs(lengthMinutes * 60);
        overlapMs += std::max<qint64>(0, std::max(left, opens).msecsTo(std::min(back, closes)));
        day = day.addDays(1);
        dayStart = day.startOfDay(zone);
    }
    return std::min<qint64>(left.msecsTo(back) / 2, 3'600'000) <= overlapMs;
}

QJsonObject ComputerNight::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("left"), ReferenceDate::seconds(left));
    json.insert(QStringLiteral("back"), ReferenceDate::seconds(back));
    if (slept)
        json.insert(QStringLiteral("slept"), ReferenceDate::seconds(*slept));
    if (why)
        json.insert(QStringLiteral("why"), PowerLog::text(*why));
    json.insert(QStringLiteral("asleep"), asleep);
    json.insert(QStringLiteral("longest"), longest);
    if (darkWakes)
        json.insert(QStringLiteral("darkWakes"), *darkWakes);
    json.insert(QStringLiteral("lidSleeps"), lidSleeps);
    if (wokenBy)
        json.insert(QStringLiteral("wokenBy"), PowerLog::text(*wokenBy));
    json.insert(QStringLiteral("keptUp"), QJsonArray::fromStringList(keptUp));
    json.insert(QStringLiteral("isNight"), isNight);
    json.insert(QStringLiteral("restarted"), restarted);
    return json;
}

namespace {

// A whole number within 64 bits: a larger one, from a damaged record, has no qint64 to become.
bool isInteger(const QJsonValue& value)
{
    const double d = value.toDouble();
    return value.isDouble() && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}

} // namespace

std::optional<ComputerNight> ComputerNight::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    const auto has = [&](const char* key) { return json.contains(QLatin1String(key)); };
    const auto at = [&](const char* key) { return json.value(QLatin1String(key)); };

    ComputerNight night;
    if (!at("left").isDouble() || !at("back").isDouble() || !isInteger(at("asleep")) || !isInteger(at("longest"))
        || !isInteger(at("lidSleeps")) || !at("keptUp").isArray() || !at("isNight").isBool()
        || !at("restarted").isBool())
        return std::nullopt;
    night.left = ReferenceDate::date(at("left").toDouble());
    night.back = ReferenceDate::date(at("back").toDouble());
    night.asleep = qint64(at("asleep").toDouble());
    night.longest = qint64(at("longest").toDouble());
    night.lidSleeps = at("lidSleeps").toInt();
    night.isNight = at("isNight").toBool();
    night.restarted = at("restarted").toBool();
    for (const QJsonValue& name : at("keptUp").toArray()) {
        if (!name.isString())
            return std::nullopt;
        night.keptUp.append(name.toString());
    }
    if (has("slept")) {
        if (!at("slept").isDouble())
            return std::nullopt;
        night.slept = ReferenceDate::date(at("slept").toDouble());
    }
    if (has("why")) {
        night.why = at("why").isString() ? PowerLog::whyFrom(at("why").toString()) : std::nullopt;
        if (!night.why)
            return std::nullopt;
    }
    if (has("darkWakes")) {
        if (!isInteger(at("darkWakes")))
            return std::nullopt;
        night.darkWakes = at("darkWakes").toInt();
    }
    if (has("wokenBy")) {
        night.wokenBy = at("wokenBy").isString() ? PowerLog::wakerFrom(at("wokenBy").toString()) : std::nullopt;
        if (!night.wokenBy)
            return std::nullopt;
    }
    return night;
}
