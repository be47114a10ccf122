#include "talk/SenseTalk.h"

#include "mascot/MascotState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/Talk.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"

#include <QTimeZone>

#include <cmath>

void SenseTalk::afterCall(const SoundWatch::Call& call, const MascotState& state, const Offer& fits) const
{
    const int m = int(std::max<qint64>(0, call.start.secsTo(call.lastSeen)) / 60);
    if (m < 1)
        return;
    DeviceWatch* device = s.device;
    const int c = device ? device->cameraMinutes(call.start, call.lastSeen).minutes : 0;
    const QDateTime start = call.start.toTimeZone(s.clock.timeZone());
    const int hour = start.time().hour();
    const int weekday = start.date().dayOfWeek() % 7 + 1;
    static const QStringList knownApps{QStringLiteral("zoom"),    QStringLiteral("teams"), QStringLiteral("facetime"),
                                       QStringLiteral("webex"),   QStringLiteral("browser"), QStringLiteral("slack"),
                                       QStringLiteral("skype")};
    const bool known = knownApps.contains(call.app.value_or(QString()));
    const bool video = m <= 2 ? c >= 1 : c >= 4 * m / 5;
    const bool partVideo = m >= 3 && !video && c >= 1;
    const bool audio = m >= 3 && !video && !partVideo && m >= 10 && known;

    // The video sessions with the microphone of today, and whether this call followed one closely.
    bool backToBack = false;
    int videoCalls = 0;
    if (device) {
        std::optional<CameraUse> last;
        for (const CameraUse& use : device->today().cameras)
            if (use.withMic && use.end.secsTo(call.start) >= -60)
                last = use;
        backToBack = last && last->end.secsTo(call.start) < 300;
        videoCalls = device->today().videoCalls() + (device->camera() && device->camera()->withMic ? 1 : 0);
    }
    const bool morning = hour >= 5 && hour <= 8;
    const bool late = !morning && hour >= 21;
    const int tired = int(std::lround(state.fatigue * 100));

    const std::optional<DeviceWatch::LevelAt> before = device ? device->percent(call.start) : std::nullopt;
    const std::optional<PowerState> now = device ? device->power() : std::nullopt;
    const bool offBoth = before && now && !before->plugged && !now->plugged;
    const int drop = offBoth ? before->percent - now->percent : 0;

    const When when{
        {QStringLiteral("video"), video},
        {QStringLiteral("videoLong"), video && m >= 45},
        {QStringLiteral("videoTyped"), video && m >= 10 && m <= 2 * call.activeMinutes},
        {QStringLiteral("videoMorning"), video && morning},
        {QStringLiteral("videoLate"), video && late},
        {QStringLiteral("videoLunch"), video && !morning && !late && hour == 12 && m >= 15},
        {QStringLiteral("videoShort"), video && m <= 9},
        {QStringLiteral("videoWeekend"), video && (weekday == 7 || weekday == 1)},
        {QStringLiteral("videoTired"), video && state.fatigue >= 1.0},
        {QStringLiteral("videoAirpods"), video && call.heardOn == SoundOutput::Kind::airpods},
        {QStringLiteral("videoBackToBack"), video && backToBack},
        {QStringLiteral("videoMany"), video && videoCalls >= 3},
        {QStringLiteral("partVideo"), partVideo},
        {QStringLiteral("audio"), audio},
        {QStringLiteral("chargedDuring"), before && now && m >= 5 && !before->plugged && now->plugged},
        {QStringLiteral("drained"), offBoth && drop >= 8},
        {QStringLiteral("lowAfter"), offBoth && now->percent <= 20},
    };
    const Value value = [&](const QString& id) -> std::optional<QString> {
        if (id == u"M")
            return QString::number(m);
        if (id == u"C")
            return QString::number(c);
        if (id == u"V")
            return QString::number(videoCalls);
        if (id == u"P")
            return now ? std::optional(QString::number(now->percent)) : std::nullopt;
        if (id == u"P0")
            return before ? std::optional(QString::number(before->percent)) : std::nullopt;
        if (id == u"drop")
            return QString::number(drop);
        if (id == u"time")
            return QString::asprintf("%02d:%02d", hour, start.time().minute());
        if (id == u"spoken")
            return spoken(m);
        if (id == u"day")
            return weekday == 7 ? QStringLiteral("saturday") : QStringLiteral("sunday");
        if (id == u"dayTr")
            return weekday == 7 ? QStringLiteral("cumartesi") : QStringLiteral("pazar");
        if (id == u"tired")
            return QString::number(tired);
        return std::nullopt;
    };
    each(QStringLiteral("afterCall"), when, value,
         [&](const SenseLines::Group&, const SenseLines::Line& line, const QStringList& values,
             const QStringList& turkishValues) {
             fits(Phrase::keyed(line.key, values), deckLine(line.turkish, turkishValues, s.words));
         });
}

std::optional<QString> SenseTalk::cameraWhisper() const
{
    if (!s.device || !s.device->cameraOn() || !s.random.chance(0.5))
        return std::nullopt;
    const std::optional<PowerState>& power = s.device->power();
    const std::optional<CameraUse>& camera = s.device->camera();
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("lowBattery"), power && !power->plugged && power->percent <= 20},
        {QStringLiteral("deskView"), camera && camera->kind == CameraUse::Kind::deskView},
    };
    QList<Phrase> english;
    QStringList turkish;
    each(QStringLiteral("cameraWhisper"), when,
         [&](const QString& id) { return id == u"percent" && power ? std::optional(QString::number(power->percent)) : std::nullopt; },
         [&](const SenseLines::Group&, const SenseLines::Line& line, const QStringList& values, const QStringList&) {
             english.append(Phrase::keyed(line.key, values));
             turkish.append(deckLine(line.turkish, values, s.words));
         });
    const QStringList lines =
        Lines::written(english, [turkish] { return turkish; }).lines(language(), s.clock, s.words, s.workdayOnly);
    return drawOne(lines);
}
