// The lid log's stored form under "lidDays".
#include "watchers/LidWatch.h"
#include "watchers/LogReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject dayJson(const LidWatch::Day& day)
{
    QJsonObject minutes;
    for (const auto& [angle, spent] : day.minutes)
        minutes.insert(QString::number(angle), spent);
    return QJsonObject{
        {QStringLiteral("day"), day.day},
        {QStringLiteral("minutes"), minutes},
        {QStringLiteral("moves"), day.moves},
        {QStringLiteral("squeezes"), day.squeezes},
        {QStringLiteral("fiddles"), day.fiddles},
        {QStringLiteral("reclinedMinutes"), day.reclinedMinutes},
        {QStringLiteral("uprightMinutes"), day.uprightMinutes},
    };
}

struct LidReader : LogReader {
    LidWatch::Day day(const QJsonObject& o)
    {
        LidWatch::Day day;
        day.day = text(need(o, "day"), "day");
        day.minutes = numbered(need(o, "minutes"), "minutes");
        day.moves = integer(need(o, "moves"), "moves");
        day.squeezes = integer(need(o, "squeezes"), "squeezes");
        day.fiddles = integer(need(o, "fiddles"), "fiddles");
        day.reclinedMinutes = integer(need(o, "reclinedMinutes"), "reclinedMinutes");
        day.uprightMinutes = integer(need(o, "uprightMinutes"), "uprightMinutes");
        return day;
    }
};

} // namespace

QByteArray LidWatch::Saved::encode() const
{
    QJsonArray earlier;
    for (const Day& d : days)
        earlier.append(dayJson(d));
    return QJsonDocument(QJsonObject{{QStringLiteral("today"), dayJson(today)}, {QStringLiteral("days"), earlier}})
        .toJson(QJsonDocument::Compact);
}

std::optional<LidWatch::Saved> LidWatch::Saved::decode(const QByteArray& data, QString* why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    LidReader read;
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
