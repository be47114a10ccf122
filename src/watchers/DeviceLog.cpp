#include "watchers/DeviceLog.h"

#include "activity/DayKey.h"
#include "platform/ReferenceDate.h"
#include "watchers/LogReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The device log's own records on top of the shared field reads.
struct Reader : LogReader {
    DeviceLog::Day day(const QJsonObject& o)
    {
        DeviceLog::Day day;
        day.day = text(need(o, "day"), "day");
        for (const QJsonValue& use : array(need(o, "cameras"), "cameras")) {
            QString reason;
            if (const auto read = CameraUse::fromJson(object(use, "cameras"), &reason))
                day.cameras << *read;
            else
                fail(reason);
        }
        day.plugIns = integer(need(o, "plugIns"), "plugIns");
        day.unplugs = integer(need(o, "unplugs"), "unplugs");
        day.lowest = optional<int>(o, "lowest", [this](const QJsonValue& v, const char* k) { return integer(v, k); });
        day.hottest = optional<double>(o, "hottest", [this](const QJsonValue& v, const char* k) {
            if (!v.isDouble())
                fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(k)));
            return v.toDouble();
        });
        for (const QJsonValue& value : array(need(o, "levels"), "levels")) {
            const QJsonObject level = object(value, "levels");
            day.levels << DeviceLog::Level{integer(need(level, "second"), "second"),
                                           integer(need(level, "percent"), "percent"),
                                           flag(need(level, "plugged"), "plugged")};
        }
        return day;
    }
    std::optional<QDateTime> date(const QJsonObject& o, const char* key)
    {
        return optional<QDateTime>(o, key, [this](const QJsonValue& v, const char* k) {
            if (!v.isDouble() || std::abs(v.toDouble()) > 1e11) {
                fail(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(k)));
                return QDateTime();
            }
            return ReferenceDate::date(v.toDouble());
        });
    }
};

QJsonObject toJson(const DeviceLog::Day& day)
{
    QJsonArray cameras;
    for (const CameraUse& use : day.cameras)
        cameras.append(use.toJson());
    QJsonArray levels;
    for (const DeviceLog::Level& level : day.levels) {
        levels.append(QJsonObject{{QStringLiteral("second"), level.second},
                                  {QStringLiteral("percent"), level.percent},
                                  {QStringLiteral("plugged"), level.plugged}});
    }
    QJsonObject object{{QStringLiteral("day"), day.day},
                       {QStringLiteral("cameras"), cameras},
                       {QStringLiteral("plugIns"), day.plugIns},
                       {QStringLiteral("unplugs"), day.unplugs},
                       {QStringLiteral("levels"), levels}};
    if (day.lowest)
        object.insert(QStringLiteral("lowest"), *day.lowest);
    if (day.hottest)
        object.insert(QStringLiteral("hottest"), *day.hottest);
    return object;
}

} // namespace

int DeviceLog::Day::cameraMinutes() const
{
    qint64 ms = 0;
    for (const CameraUse& use : cameras)
        ms += std::max<qint64>(0, use.start.msecsTo(use.end));
    return int(ms / 60000);
}

int DeviceLog::Day::videoCalls() const
{
    return int(std::count_if(cameras.begin(), cameras.end(), [](const CameraUse& use) { return use.withMic; }));
}

bool DeviceLog::rollOver(const QString& key)
{
    if (today.day == key)
        return false;
    if (today.day < key) {
        Day archived = today;
        archived.levels.clear();
        days << archived;
        while (days.size() > keptDays)
            days.removeFirst();
    }
    today = Day{key, {}, 0, 0, std::nullopt, std::nullopt, {}};
    return true;
}

std::optional<DeviceLog::Day> DeviceLog::yesterday(DayKey& dayKey, const QDateTime& now) const
{
    const QDateTime base = dayKey.date(today.day).value_or(now);
    const QString key = dayKey.string(base.addSecs(-43200));
    for (auto it = days.crbegin(); it != days.crend(); ++it) {
        if (it->day == key)
            return *it;
    }
    return std::nullopt;
}

QByteArray DeviceLog::encode() const
{
    QJsonArray archived;
    for (const Day& day : days)
        archived.append(toJson(day));
    QJsonObject saved{{QStringLiteral("today"), toJson(today)}, {QStringLiteral("days"), archived}};
    if (pluggedSince)
        saved.insert(QStringLiteral("pluggedSince"), ReferenceDate::seconds(*pluggedSince));
    if (unpluggedSince)
        saved.insert(QStringLiteral("unpluggedSince"), ReferenceDate::seconds(*unpluggedSince));
    if (percentAtSwitch)
        saved.insert(QStringLiteral("percentAtSwitch"), *percentAtSwitch);
    if (firstCycles)
        saved.insert(QStringLiteral("firstCycles"), *firstCycles);
    if (firstCyclesDay)
        saved.insert(QStringLiteral("firstCyclesDay"), *firstCyclesDay);
    return QJsonDocument(saved).toJson(QJsonDocument::Compact);
}

std::optional<DeviceLog> DeviceLog::decode(const QByteArray& data, QString* why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    Reader read;
    if (error.error != QJsonParseError::NoError)
        read.fail(error.errorString());
    else if (!document.isObject())
        read.fail(QStringLiteral("not an object"));
    DeviceLog log;
    if (read.ok()) {
        const QJsonObject o = document.object();
        log.today = read.day(read.object(read.need(o, "today"), "today"));
        for (const QJsonValue& day : read.array(read.need(o, "days"), "days"))
            log.days << read.day(read.object(day, "days"));
        log.pluggedSince = read.date(o, "pluggedSince");
        log.unpluggedSince = read.date(o, "unpluggedSince");
        const auto integer = [&read](const QJsonValue& v, const char* k) { return read.integer(v, k); };
        log.percentAtSwitch = read.optional<int>(o, "percentAtSwitch", integer);
        log.firstCycles = read.optional<int>(o, "firstCycles", integer);
        log.firstCyclesDay = read.optional<QString>(o, "firstCyclesDay",
                                                    [&read](const QJsonValue& v, const char* k) { return read.text(v, k); });
    }
    if (!read.ok()) {
        if (why)
            *why = read.why;
        return std::nullopt;
    }
    return log;
}
