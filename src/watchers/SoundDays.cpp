// The sound log's stored form under "soundDays".
#include "platform/ReferenceDate.h"
#include "watchers/KeptDays.h"
#include "watchers/LogReader.h"
#include "watchers/SoundWatch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QJsonObject callJson(const SoundWatch::Call& call)
{
    QJsonObject o;
    o.insert(QStringLiteral("start"), ReferenceDate::seconds(call.start));
    o.insert(QStringLiteral("lastSeen"), ReferenceDate::seconds(call.lastSeen));
    if (call.app)
        o.insert(QStringLiteral("app"), *call.app);
    o.insert(QStringLiteral("recording"), call.recording);
    o.insert(QStringLiteral("activeMinutes"), call.activeMinutes);
    if (call.heardOn)
        o.insert(QStringLiteral("heardOn"), SoundOutput::kindName(*call.heardOn));
    return o;
}

QJsonObject soundDayJson(const SoundWatch::Day& day)
{
    QJsonArray calls;
    for (const auto& call : day.calls)
        calls.append(callJson(call));
    QJsonObject volumes;
    for (const auto& [percent, minutes] : day.volumeMinutes)
        volumes.insert(QString::number(percent), minutes);
    QJsonObject kinds;
    for (const auto& [kind, minutes] : day.kindMinutes)
        kinds.insert(kind, minutes);
    return QJsonObject{
        {QStringLiteral("day"), day.day},
        {QStringLiteral("calls"), calls},
        {QStringLiteral("volumeChanges"), day.volumeChanges},
        {QStringLiteral("switches"), day.switches},
        {QStringLiteral("playingMinutes"), day.playingMinutes},
        {QStringLiteral("earMinutes"), day.earMinutes},
        {QStringLiteral("loudEarMinutes"), day.loudEarMinutes},
        {QStringLiteral("mutedMinutes"), day.mutedMinutes},
        {QStringLiteral("awayPlayingMinutes"), day.awayPlayingMinutes},
        {QStringLiteral("lateLoudMinutes"), day.lateLoudMinutes},
        {QStringLiteral("loudest"), day.loudest},
        {QStringLiteral("volumeMinutes"), volumes},
        {QStringLiteral("kindMinutes"), kinds},
        {QStringLiteral("hearingNoted"), day.hearingNoted},
    };
}

struct SoundReader : LogReader {
    // Seconds since 2001, within a few thousand years of it: nothing else is a date.
    double seconds(const QJsonValue& value, const char* key)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || std::fabs(number) > 1e11) {
            fail(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(key)));
            return 0;
        }
        return number;
    }

    SoundWatch::Call call(const QJsonObject& o)
    {
        SoundWatch::Call call;
        call.start = ReferenceDate::date(seconds(need(o, "start"), "start"));
        call.lastSeen = ReferenceDate::date(seconds(need(o, "lastSeen"), "lastSeen"));
        call.app = optional<QString>(o, "app", [this](const QJsonValue& v, const char* k) { return text(v, k); });
        call.recording = flag(need(o, "recording"), "recording");
        call.activeMinutes = integer(need(o, "activeMinutes"), "activeMinutes");
        if (const QJsonValue heard = o.value(QLatin1String("heardOn")); !heard.isUndefined()) {
            call.heardOn = SoundOutput::kindNamed(text(heard, "heardOn"));
            if (!call.heardOn)
                fail(QStringLiteral("\"heardOn\" is no kind of output"));
        }
        return call;
    }

    SoundWatch::Day day(const QJsonObject& o)
    {
        SoundWatch::Day day;
        day.day = text(need(o, "day"), "day");
        for (const QJsonValue& value : array(need(o, "calls"), "calls"))
            day.calls.append(call(object(value, "calls")));
        day.volumeChanges = integer(need(o, "volumeChanges"), "volumeChanges");
        day.switches = integer(need(o, "switches"), "switches");
        day.playingMinutes = integer(need(o, "playingMinutes"), "playingMinutes");
        day.earMinutes = integer(need(o, "earMinutes"), "earMinutes");
        day.loudEarMinutes = integer(need(o, "loudEarMinutes"), "loudEarMinutes");
        day.mutedMinutes = integer(need(o, "mutedMinutes"), "mutedMinutes");
        day.awayPlayingMinutes = integer(need(o, "awayPlayingMinutes"), "awayPlayingMinutes");
        day.lateLoudMinutes = integer(need(o, "lateLoudMinutes"), "lateLoudMinutes");
        day.loudest = integer(need(o, "loudest"), "loudest");
        day.volumeMinutes = numbered(need(o, "volumeMinutes"), "volumeMinutes");
        const QJsonObject kinds = object(need(o, "kindMinutes"), "kindMinutes");
        for (auto it = kinds.begin(); it != kinds.end(); ++it)
            day.kindMinutes[it.key()] = integer(it.value(), "kindMinutes");
        day.hearingNoted = flag(need(o, "hearingNoted"), "hearingNoted");
        return day;
    }
};

} // namespace

QByteArray SoundWatch::Saved::encode() const
{
    return KeptDays::encode(today, days, soundDayJson);
}

std::optional<SoundWatch::Saved> SoundWatch::Saved::decode(const QByteArray& data, QString* why)
{
    return KeptDays::decode<Saved, SoundReader>(data, why);
}
