// The lid log's stored form under "lidDays".
#include "watchers/KeptDays.h"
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
    return KeptDays::encode(today, days, dayJson);
}

std::optional<LidWatch::Saved> LidWatch::Saved::decode(const QByteArray& data, QString* why)
{
    return KeptDays::decode<Saved, LidReader>(data, why);
}
