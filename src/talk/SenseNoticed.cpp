// What the mascot noticed of the computer for the chat's noticed topic: the camera's day, the
// battery and the heat, the charger and the drain, and the character's touch; up to four lines.
#include "talk/SenseTalk.h"

#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/Talk.h"

#include <QTimeZone>

#include <cmath>

namespace {

using Senses = talk::Senses;

QString noticedCount(qint64 value)
{
    return QString::number(value);
}

std::optional<QString> noticedCountOf(const std::optional<int>& value)
{
    return value ? std::optional(noticedCount(*value)) : std::nullopt;
}

// Today's camera sessions: the ended ones in their stored order, then the running one.
QList<CameraUse> sessionsToday(const Senses& senses)
{
    QList<CameraUse> sessions = senses.cameraToday;
    if (senses.camera)
        sessions.append(*senses.camera);
    return sessions;
}

bool fullyCharged(const PowerState& power)
{
    return power.charged || power.percent >= 100;
}

} // namespace

void SenseTalk::note(const QString& table, const When& when, const Value& value, QStringList& lines) const
{
    each(table, when, value,
         [&](const SenseLines::Group&, const SenseLines::Line& line, const QStringList& values,
             const QStringList& turkishValues) {
             if (auto text = say(line, values, turkishValues))
                 lines.append(*std::move(text));
         });
}

// ---- The camera's day

void SenseTalk::noticedCamera(const Senses& senses, QStringList& lines) const
{
    const QList<CameraUse> sessions = sessionsToday(senses);
    const int m = senses.cameraMinutesToday();
    const std::optional<int> y = senses.cameraYesterday;
    const int hour = senses.hour;
    const bool afternoon = hour >= 15;

    // The longest session; of equally long ones the first.
    std::optional<CameraUse> longest;
    for (const CameraUse& use : sessions)
        if (!longest || talk::sessionSeconds(use) > talk::sessionSeconds(*longest))
            longest = use;
    int withMic = 0;
    for (const CameraUse& use : sessions)
        withMic += use.withMic ? 1 : 0;
    const int withoutMic = int(sessions.size()) - withMic;

    // The first session's time of day, when it began today.
    const QDateTime local = s.clock.local(senses.now);
    const QDateTime midnight = local.date().startOfDay(s.clock.timeZone());
    std::optional<qint64> firstAt;
    if (!sessions.isEmpty() && s.clock.local(sessions.first().start).date() == local.date())
        firstAt = midnight.secsTo(sessions.first().start);

    const bool more = y && m >= 20 && *y >= 10 && m >= 2 * *y;
    const bool less = !more && y && *y >= 40 && m >= 5 && *y >= 2 * m && afternoon;
    const bool alone = senses.camera && !senses.camera->withMic && !senses.onCall;
    const bool any = !alone && !sessions.isEmpty();
    const When when{
        {QStringLiteral("hourOnCamera"), m >= 60},
        {QStringLiteral("moreThanYesterday"), more},
        {QStringLiteral("lessThanYesterday"), less},
        {QStringLiteral("noneAfterYesterday"), !more && !less && y && *y >= 60 && sessions.isEmpty() && afternoon},
        {QStringLiteral("manySessions"), sessions.size() >= 4},
        {QStringLiteral("longSession"), longest && longest->minutes() >= 90},
        {QStringLiteral("earlyStart"), firstAt && *firstAt >= 5 * 3600 && *firstAt < 9 * 3600},
        {QStringLiteral("quietWorkday"),
         sessions.isEmpty() && senses.cameraDays >= 3 && afternoon && senses.weekday >= 2 && senses.weekday <= 6},
        {QStringLiteral("busyWeek"), senses.cameraWeek >= 300},
        {QStringLiteral("withMic"), withMic >= 3},
        {QStringLiteral("withoutMic"), withoutMic >= 2},
        {QStringLiteral("cameraAlone"), alone},
        {QStringLiteral("sessionToday"), any},
        {QStringLiteral("weekendSession"), any && (senses.weekday == 7 || senses.weekday == 1)},
    };
    note(QStringLiteral("noticedCamera"), when,
         [&](const QString& id) -> std::optional<QString> {
             if (id == u"minutesToday")
                 return spoken(m);
             if (id == u"yesterday")
                 return y ? std::optional(spoken(*y)) : std::nullopt;
             if (id == u"sessions")
                 return noticedCount(sessions.size());
             if (id == u"longest")
                 return longest ? std::optional(spoken(longest->minutes())) : std::nullopt;
             if (id == u"firstStart")
                 return firstAt ? std::optional(Talk::clockText(*firstAt)) : std::nullopt;
             if (id == u"weekHours")
                 return noticedCount(senses.cameraWeek / 60);
             if (id == u"withMic")
                 return noticedCount(withMic);
             if (id == u"withoutMic")
                 return noticedCount(withoutMic);
             return common(id, senses);
         },
         lines);
}

// ---- The battery and the heat

void SenseTalk::noticedBattery(const Senses& senses, QStringList& lines) const
{
    const std::optional<BatteryFacts>& battery = senses.battery;
    const std::optional<int> h = battery ? battery->health : std::nullopt;
    const std::optional<int> c = battery ? battery->cycles : std::nullopt;
    const int rated = battery && battery->ratedCycles ? *battery->ratedCycles : 1000;
    const std::optional<int> t = senses.celsius();
    const auto between = [](const std::optional<int>& value, int low, int high) {
        return value && *value >= low && *value <= high;
    };

    // The pace of the cycles counted since the battery was first seen, and the years it has left.
    const std::optional<Senses::Since>& since = senses.cyclesSince;
    const bool counted = since && since->days >= 5;
    const bool pace = counted && since->cycles >= 3;
    const int daysPerCycle = pace ? int(std::lround(double(since->days) / double(since->cycles))) : 0;
    const int left = c ? rated - *c : 0;
    const int years = pace ? int(std::lround(double(since->days) * double(left) / double(since->cycles) / 365.0)) : 0;
    const bool lasts = pace && c && battery->ratedCycles && *c < rated && since->days >= 7 && years >= 1;

    const bool manyCycles = c && *c >= 50;
    const When when{
        {QStringLiteral("healthFine"), h && *h >= 98},
        {QStringLiteral("healthGood"), between(h, 90, 97)},
        {QStringLiteral("healthFair"), between(h, 80, 89)},
        {QStringLiteral("healthWorn"), h && *h <= 79},
        {QStringLiteral("healthTogether"), h && senses.daysTogether >= 2 && senses.daysTogether <= 400},
        {QStringLiteral("condition"), battery && battery->condition},
        {QStringLiteral("fewCycles"), c && *c <= 49},
        {QStringLiteral("someCycles"), between(c, 50, 299)},
        {QStringLiteral("manyCycles"), between(c, 300, 699)},
        {QStringLiteral("mostCycles"), c && *c >= 700},
        {QStringLiteral("pastRated"), c && *c >= 700 && rated < *c},
        {QStringLiteral("cyclesTogether"), manyCycles && *c >= 60},
        {QStringLiteral("cyclePace"), pace},
        {QStringLiteral("yearsLeft"), lasts},
        {QStringLiteral("noRecentCycles"), counted && since->cycles == 0},
        {QStringLiteral("cold"), t && *t <= 19},
        {QStringLiteral("cool"), between(t, 20, 30)},
        {QStringLiteral("warm"), between(t, 31, 36)},
        {QStringLiteral("hot"), t && *t >= 37},
        {QStringLiteral("hotStretch"), t && *t >= 37 && senses.stretch >= 90},
        {QStringLiteral("hottestEver"), battery && battery->hottestEver},
        {QStringLiteral("winterCool"), t && *t <= 21 && (senses.month == 12 || senses.month <= 2)},
        {QStringLiteral("coolTyping"), t && *t <= 31 && senses.typing && senses.keysPerMinute >= 150},
        {QStringLiteral("hotToday"), senses.hottestToday && *senses.hottestToday >= 38.0},
        {QStringLiteral("warmState"), senses.thermal != Senses::Thermal::nominal},
        {QStringLiteral("lowPower"), senses.lowPower},
    };
    note(QStringLiteral("noticedBattery"), when,
         [&](const QString& id) -> std::optional<QString> {
             if (id == u"health")
                 return noticedCountOf(h);
             if (id == u"daysTogether")
                 return noticedCount(senses.daysTogether);
             if (id == u"rated")
                 return noticedCount(rated);
             if (id == u"cyclesTogether")
                 return c ? std::optional(together(*c)) : std::nullopt;
             if (id == u"recentCycles")
                 return since ? std::optional(noticedCount(since->cycles)) : std::nullopt;
             if (id == u"recentDays")
                 return since ? std::optional(noticedCount(since->days)) : std::nullopt;
             if (id == u"paceText")
                 return daysPerCycle >= 2 ? noticedCount(daysPerCycle) + QStringLiteral(" days") : QStringLiteral("day");
             if (id == u"paceDays")
                 return noticedCount(std::max(daysPerCycle, 1));
             if (id == u"cyclesLeft")
                 return noticedCount(left);
             if (id == u"yearsText")
                 return years == 1 ? QStringLiteral("a year") : noticedCount(years) + QStringLiteral(" years");
             if (id == u"years")
                 return noticedCount(years);
             if (id == u"c")
                 return noticedCountOf(t);
             if (id == u"hottestToday")
                 return senses.hottestToday ? std::optional(noticedCount(std::lround(*senses.hottestToday)))
                                            : std::nullopt;
             return common(id, senses);
         },
         lines);
}

// ---- The charger and the drain

void SenseTalk::noticedPower(const Senses& senses, QStringList& lines) const
{
    const std::optional<PowerState>& power = senses.power;
    const std::optional<BatteryFacts>& battery = senses.battery;
    const QDateTime local = s.clock.local(senses.now);
    const QDateTime midnight = local.date().startOfDay(s.clock.timeZone());
    When when;

    // On the charger.
    std::optional<double> hours;  // since it went in
    if (power && power->plugged && senses.pluggedSince) {
        const QDateTime& since = *senses.pluggedSince;
        hours = double(since.secsTo(senses.now)) / 3600.0;
        const QDateTime workStart = midnight.addSecs(senses.firstActive.value_or(32400));
        const bool allDay = senses.hour >= 15 && senses.unplugs == 0 && since <= workStart;
        const bool overnight = senses.hour >= 5 && senses.hour <= 11 && since > midnight.addSecs(-28800) &&
                               since < midnight.addSecs(14400);
        const int watts = battery ? battery->watts.value_or(0) : 0;  // 0: not known
        const bool weak = watts > 0 && battery->weakCharger();
        const auto& rest = senses.lastBreak;
        when.insert(When{
            {QStringLiteral("pluggedAllDay"), allDay},
            {QStringLiteral("pluggedSinceToday"), allDay && s.clock.local(since).date() == local.date()},
            {QStringLiteral("overnight"), overnight},
            {QStringLiteral("pluggedDays"), !overnight && *hours >= 48},
            {QStringLiteral("fullForHours"), fullyCharged(*power) && *hours >= 3},
            {QStringLiteral("held"), power->held()},
            {QStringLiteral("nearlyCharged"), power->charging && power->minutesLeft && *power->minutesLeft <= 40},
            {QStringLiteral("chargingLow"), power->charging && power->percent <= 49},
            {QStringLiteral("weakCharger"), weak},
            {QStringLiteral("bigCharger"), !weak && watts >= 90},
            {QStringLiteral("tiredPlugged"), senses.fatigue >= 1.0},
            {QStringLiteral("breakCharged"),
             rest && rest->plugged && rest->before && rest->after && *rest->after - *rest->before >= 5},
        });
    }

    // On battery.
    std::optional<qint64> minutesOff;  // since the charger came out
    std::optional<int> drain;          // percent an hour since then
    std::optional<int> goal;           // minutes to the day's key goal at today's pace
    if (power && !power->plugged) {
        const int percent = power->percent;
        std::optional<qint64> secondsOff;
        if (senses.unpluggedSince) {
            secondsOff = senses.unpluggedSince->secsTo(senses.now);
            minutesOff = *secondsOff / 60;
        }
        const bool longOff = minutesOff && *minutesOff >= 120;
        if (longOff && senses.percentAtSwitch && *senses.percentAtSwitch > percent)
            drain = int(std::lround(double(*senses.percentAtSwitch - percent) / (double(*minutesOff) / 60.0)));
        const std::optional<int> l = power->minutesLeft;
        const std::optional<int> b = senses.toBed;
        bool goalKnown = false;
        if (senses.toGoal && senses.pace && *senses.pace >= 5.0) {
            const double quotient = double(*senses.toGoal) / *senses.pace;
            goalKnown = quotient <= 720;
            goal = int(quotient);
        }
        const auto& rest = senses.lastBreak;
        const std::optional<int> wpm = senses.wpm;
        const std::optional<int> usual = senses.usualWPM;
        when.insert(When{
            {QStringLiteral("longOnBattery"), longOff && percent >= 50},
            {QStringLiteral("fastDrain"), drain && *drain >= 20},
            {QStringLiteral("slowDrain"), drain && *drain >= 1 && *drain <= 8},
            {QStringLiteral("justUnplugged"), secondsOff && *secondsOff < 1800 && percent >= 95},
            {QStringLiteral("batteryAllDay"), senses.plugIns == 0 && senses.unplugs == 0 && senses.hour >= 15},
            {QStringLiteral("timeLeft"), l.has_value()},
            {QStringLiteral("lastsPastBed"), l && b && *l >= *b + 30},
            {QStringLiteral("endsBeforeBed"), l && b && *l < *b},
            {QStringLiteral("lastsPastGoal"), l && goalKnown && *l > *goal},
            {QStringLiteral("endsBeforeGoal"), l && goalKnown && *l <= *goal},
            {QStringLiteral("tiredAndLow"), senses.fatigue >= 1.0 && percent <= 30},
            {QStringLiteral("brightAndLow"), senses.screen() && *senses.screen() >= 90 && percent <= 50},
            {QStringLiteral("fastUnplugged"),
             wpm && usual && *usual >= 1 && double(*usual) * 1.1 <= double(*wpm) && senses.unplugs >= 1},
            {QStringLiteral("breakDrained"),
             rest && !rest->plugged && rest->before && rest->after && *rest->before - *rest->after >= 3},
        });
    }

    // Either way, and the day's counts.
    const std::optional<int> lowest = battery ? battery->lowestToday : std::nullopt;
    when.insert(When{
        {QStringLiteral("restedFull"), power && senses.fatigue < 0.3 && fullyCharged(*power)},
        {QStringLiteral("lowestToday"), power && lowest && *lowest <= 10 && power->percent >= 31},
        {QStringLiteral("manyUnplugs"), senses.unplugs >= 4},
    });

    note(QStringLiteral("noticedPower"), when,
         [&](const QString& id) -> std::optional<QString> {
             if (id == u"pluggedAt")
                 return senses.pluggedSince ? std::optional(Talk::clockText(midnight.secsTo(*senses.pluggedSince))) : std::nullopt;
             if (id == u"pluggedDays")
                 return hours ? std::optional(noticedCount(qint64(*hours / 24))) : std::nullopt;
             if (id == u"watts")
                 return battery ? noticedCountOf(battery->watts) : std::nullopt;
             if (id == u"offFor")
                 return minutesOff ? std::optional(spoken(int(*minutesOff))) : std::nullopt;
             if (id == u"drain")
                 return noticedCountOf(drain);
             if (id == u"goalTime")
                 return goal ? std::optional(spoken(*goal)) : std::nullopt;
             if (id == u"breakLength")
                 return senses.lastBreak ? std::optional(spoken(senses.lastBreak->minutes)) : std::nullopt;
             if (id == u"breakDrop") {
                 const auto& rest = senses.lastBreak;
                 return rest && rest->before && rest->after ? std::optional(noticedCount(*rest->before - *rest->after))
                                                            : std::nullopt;
             }
             if (id == u"lowestToday")
                 return noticedCountOf(lowest);
             return common(id, senses);
         },
         lines);
}

// ---- The touch and the choice

std::optional<QString> SenseTalk::noticedTouch(const Senses& senses) const
{
    const std::optional<int> celsius = senses.celsius();
    const bool cool = (!celsius || *celsius < 37) && int(senses.thermal) < int(Senses::Thermal::serious);
    if (senses.camera)
        return touch(Touch::camera, senses);
    if (!cool)
        return touch(Touch::heat, senses);
    if (!senses.power)
        return std::nullopt;
    if (senses.power->charging)
        return touch(Touch::charger, senses);
    if (senses.power->plugged || senses.power->percent > 30)
        return std::nullopt;
    return touch(Touch::battery, senses);
}

QStringList SenseTalk::noticed(const Senses& senses) const
{
    QStringList lines;
    noticedCamera(senses, lines);
    noticedBattery(senses, lines);
    noticedPower(senses, lines);
    if (auto line = noticedTouch(senses))
        lines.append(*std::move(line));

    const QStringList& said = s.memory.said();
    lines.removeIf([&said](const QString& line) { return said.contains(line); });
    // A uniform shuffle, as far as the first four places need it.
    const int kept = int(std::min<qsizetype>(4, lines.size()));
    for (int i = 0; i < kept; ++i)
        lines.swapItemsAt(i, s.random.between(i, int(lines.size()) - 1));
    return lines.mid(0, kept);
}
