#pragma once
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What the sound and lid logs share: today and at most seven earlier days, stored as JSON data
// under one key of the user defaults.
namespace KeptDays {

constexpr int kept = 7;

template <typename Day, typename ToJson>
QByteArray encode(const Day& today, const QList<Day>& days, ToJson toJson)
{
    QJsonArray earlier;
    for (const Day& d : days)
        earlier.append(toJson(d));
    return QJsonDocument(QJsonObject{{QStringLiteral("today"), toJson(today)}, {QStringLiteral("days"), earlier}})
        .toJson(QJsonDocument::Compact);
}

// Nothing, with the reason, unless the data is a whole log; `Reader` reads one day object strictly.
template <typename Saved, typename Reader>
std::optional<Saved> decode(const QByteArray& data, QString* why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    Reader read;
    if (error.error != QJsonParseError::NoError || !document.isObject())
        read.fail(QStringLiteral("not a JSON object"));
    Saved saved;
    if (read.ok()) {
        const QJsonObject o = document.object();
        saved.today = read.day(read.object(read.need(o, "today"), "today"));
        for (const QJsonValue& value : read.array(read.need(o, "days"), "days"))
            saved.days.append(read.day(read.object(value, "days")));
    }
    if (!read.ok()) {
        if (why)
            *why = read.why;
        return std::nullopt;
    }
    return saved;
}

// The stored log, or nothing when there is none or it does not read. One that does not read is
// logged and its bytes kept aside under "<key>.unreadable-<unix seconds>" before a fresh log
// overwrites it.
template <typename Saved>
std::optional<Saved> restore(platform::Defaults* defaults, const platform::DefaultsKey<QByteArray>& key,
                             const QDateTime& now)
{
    if (!defaults || !defaults->contains(key.name))
        return std::nullopt;
    QString why = QStringLiteral("not data");
    if (const auto data = defaults->find(key)) {
        if (auto saved = Saved::decode(*data, &why))
            return saved;
    }
    qWarning().noquote() << QStringLiteral("Vantel: could not read %1: %2").arg(key.name, why);
    defaults->set(QStringLiteral("%1.unreadable-%2").arg(key.name).arg(now.toSecsSinceEpoch()),
                  defaults->value(key.name));
    return std::nullopt;
}

// A fresh today when `key` is another day: an earlier today joins the kept days, a later one (the
// clock went back) is dropped. True when it rolled.
template <typename Day>
bool rollOver(Day& today, QList<Day>& days, const QString& key)
{
    if (key == today.day)
        return false;
    if (!today.day.isEmpty() && today.day < key) {
        days.append(today);
        while (days.size() > kept)
            days.removeFirst();
    }
    today = Day{};
    today.day = key;
    return true;
}

} // namespace KeptDays
