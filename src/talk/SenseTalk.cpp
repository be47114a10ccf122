#include "talk/SenseTalk.h"

#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/Talk.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using Senses = talk::Senses;
using Heavy = talk::Heavy;

bool lateHour(int hour)
{
    return hour == 23 || hour <= 4;
}

bool typingAtLeast(const Senses& senses, int keys)
{
    return senses.typing && senses.keysPerMinute >= keys;
}

bool heavyApp(const Senses& senses)
{
    return senses.app && senses.heavy;
}

bool heavyIs(const Senses& senses, Heavy kind)
{
    return heavyApp(senses) && *senses.heavy == kind;
}

bool appBegins(const Senses& senses, std::initializer_list<const char*> prefixes)
{
    if (!senses.appID)
        return false;
    const QString id = senses.appID->toLower();
    for (const char* prefix : prefixes)
        if (id.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

bool onBattery(const Senses& senses)
{
    return senses.power && !senses.power->plugged;
}

QString senseNumber(qint64 value)
{
    return QString::number(value);
}

// An English template said as written, with numbered places for the values.
Phrase writtenPhrase(const QString& templ, const QStringList& values)
{
    static const QRegularExpression place(QStringLiteral("\\{(\\d)\\}"));
    Phrase::Interpolation built;
    qsizetype at = 0;
    for (auto match = place.globalMatch(templ); match.hasNext();) {
        const auto found = match.next();
        built.appendLiteral(QStringView(templ).mid(at, found.capturedStart() - at));
        const int index = found.captured(1).toInt();
        built.appendInterpolation(index < values.size() ? values.at(index) : QString());
        at = found.capturedEnd();
    }
    built.appendLiteral(QStringView(templ).mid(at));
    return std::move(built).build();
}

} // namespace

Language SenseTalk::language() const
{
    return Language::mascot(s.defaults);
}

std::optional<QString> SenseTalk::drawOne(const QStringList& lines) const
{
    if (lines.isEmpty())
        return std::nullopt;
    return lines.at(std::min<qsizetype>(qsizetype(s.random.unit() * double(lines.size())), lines.size() - 1));
}

QString SenseTalk::spoken(int minutes) const
{
    return Talk::spoken(minutes, language(), s.words);
}

std::optional<QString> SenseTalk::say(const SenseLines::Line& line, const QStringList& values,
                                      const QStringList& turkishValues) const
{
    const Language shown = language();
    QString turkish;
    if (shown == Language::turkish)
        turkish = line.turkishText.isEmpty() ? deckLine(line.turkish, turkishValues, s.words)
                                             : Translations::fill(line.turkishText, turkishValues);
    const Phrase english = line.written.isEmpty() ? Phrase::keyed(line.key, values) : writtenPhrase(line.written, values);
    return mascotLineIn(english, turkish, shown, s.words);
}

void SenseTalk::each(const QString& table, const When& when, const Value& value, const Sink& sink) const
{
    const auto resolve = [&value](const QStringList& ids) -> std::optional<QStringList> {
        QStringList values;
        for (const QString& id : ids) {
            auto one = value(id);
            if (!one)
                return std::nullopt;
            values.append(*std::move(one));
        }
        return values;
    };
    for (const SenseLines::Group& group : SenseLines::groups(table)) {
        if (!when.value(group.when, false))
            continue;
        for (const SenseLines::Line& line : group.lines) {
            const auto values = resolve(line.values ? *line.values : group.values);
            const auto turkishValues = group.turkishValues ? resolve(*group.turkishValues) : values;
            if (values && turkishValues)
                sink(group, line, *values, *turkishValues);
        }
    }
}

void SenseTalk::offer(const QString& table, const When& when, const Value& value, Pool& pool) const
{
    each(table, when, value,
         [&](const SenseLines::Group& group, const SenseLines::Line& line, const QStringList& values,
             const QStringList& turkishValues) {
             if (auto text = say(line, values, turkishValues))
                 (group.list == SenseLines::List::specific ? pool.specific : pool.general).append(*std::move(text));
         });
}

std::optional<QString> SenseTalk::common(const QString& id, const Senses& senses) const
{
    if (id == u"time")
        return senses.time();
    if (id == u"tired")
        return senseNumber(senses.tired());
    if (id == u"screen")
        return senses.screen() ? std::optional(senseNumber(*senses.screen())) : std::nullopt;
    if (id == u"app")
        return senses.app;
    if (id == u"percent")
        return senses.power ? std::optional(senseNumber(senses.power->percent)) : std::nullopt;
    if (id == u"plugIns")
        return senseNumber(senses.plugIns);
    if (id == u"unplugs")
        return senseNumber(senses.unplugs);
    if (id == u"keysPerMinute")
        return senseNumber(senses.keysPerMinute);
    if (id == u"openApps")
        return senseNumber(senses.openApps);
    if (id == u"wpm")
        return senses.wpm ? std::optional(senseNumber(*senses.wpm)) : std::nullopt;
    if (id == u"cycles")
        return senses.battery && senses.battery->cycles ? std::optional(senseNumber(*senses.battery->cycles)) : std::nullopt;
    if (id == u"hottestEver")
        return senses.battery && senses.battery->hottestEver ? std::optional(senseNumber(*senses.battery->hottestEver))
                                                             : std::nullopt;
    if (id == u"stretch")
        return spoken(senses.stretch);
    if (id == u"toBed")
        return senses.toBed ? std::optional(spoken(*senses.toBed)) : std::nullopt;
    if (id == u"minutesLeft")
        return senses.power && senses.power->minutesLeft ? std::optional(spoken(*senses.power->minutesLeft))
                                                         : std::nullopt;
    return std::nullopt;
}

// ---- The character's touch

std::optional<QString> SenseTalk::touch(Touch situation, const Senses& senses) const
{
    static const char* const names[] = {"battery", "charger", "camera", "heat"};
    const auto character = SenseLines::touches().constFind(Mascot::rawValue(senses.character));
    if (character == SenseLines::touches().cend())
        return std::nullopt;
    const auto lines = character->constFind(QLatin1String(names[int(situation)]));
    if (lines == character->cend())
        return std::nullopt;
    const Language shown = language();
    const bool turkish = shown == Language::turkish;
    const auto inWords = [&](const char* english, const char* inTurkish) {
        const Phrase phrase(english);
        return mascotLineIn(phrase, QString::fromUtf8(inTurkish), shown, s.words).value_or(phrase.written());
    };
    const auto& battery = senses.battery;
    const QString cycles = battery && battery->cycles ? senseNumber(*battery->cycles) : inWords("a few hundred", "birkaç yüz");
    QString health = inWords("decent", "makul");
    if (battery && battery->health)
        health = turkish ? QStringLiteral("%") + senseNumber(*battery->health) : senseNumber(*battery->health) + QStringLiteral("%");
    const auto valuesOf = [&](const SenseLines::Line& line) {
        QStringList values;
        for (const QString& id : line.values.value_or(QStringList()))
            values.append(id == u"cycles" ? cycles : health);
        return values;
    };
    QList<Phrase> english;
    for (const SenseLines::Line& line : *lines)
        english.append(Phrase::keyed(line.key, valuesOf(line)));
    Words& words = s.words;
    const QList<SenseLines::Line> table = *lines;
    const Lines source = Lines::written(english, [table, valuesOf, &words] {
        QStringList texts;
        for (const SenseLines::Line& line : table)
            texts.append(deckLine(line.turkish, valuesOf(line), words));
        return texts;
    });
    QStringList candidates = source.lines(shown, s.clock, s.words, s.workdayOnly);
    const QStringList& said = s.memory.said();
    candidates.removeIf([&said](const QString& line) { return said.contains(line); });
    return drawOne(candidates);
}

void SenseTalk::addTouch(Touch situation, const Senses& senses, Pool& pool) const
{
    if (auto line = touch(situation, senses))
        pool.specific.append(*std::move(line));
}

QString SenseTalk::together(int days) const
{
    for (const SenseLines::Bracket& bracket : SenseLines::together()) {
        if (bracket.upTo && days > *bracket.upTo)
            continue;
        const SenseLines::Line& line = bracket.line;
        const Phrase phrase = line.written.isEmpty() ? Phrase::keyed(line.key) : Phrase::literal(line.written);
        if (auto said = mascotLineIn(phrase, deckLine(line.turkish, {}, s.words), language(), s.words))
            return *std::move(said);
        return line.written.isEmpty() ? s.words.said(line.key).value_or(QString()) : line.written;
    }
    return {};
}

// ---- Camera

void SenseTalk::cameraOn(const CameraUse& use, const Senses& senses, const MascotState& state, Pool& pool) const
{
    using Kind = CameraUse::Kind;
    const std::optional<int> screen = senses.screen();
    const int hour = senses.hour;
    const bool photoBooth = appBegins(senses, {"com.apple.photobooth"});
    const bool faceTime = !photoBooth && appBegins(senses, {"com.apple.facetime"});
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("earlyMorning"), hour >= 5 && hour <= 8},
        {QStringLiteral("lateNight"), lateHour(hour)},
        {QStringLiteral("brightEvening"), screen && *screen >= 80 && (hour >= 19 || hour <= 5)},
        {QStringLiteral("dimScreen"), screen && *screen <= 25},
        {QStringLiteral("tired"), state.fatigue >= 1.0},
        {QStringLiteral("deskView"), use.kind == Kind::deskView},
        {QStringLiteral("phone"), use.kind == Kind::phone},
        {QStringLiteral("external"), use.kind == Kind::external},
        {QStringLiteral("virtual"), use.kind == Kind::virtual_},
        {QStringLiteral("photoBooth"), photoBooth},
        {QStringLiteral("faceTime"), faceTime},
        {QStringLiteral("meetingApp"),
         !photoBooth && !faceTime && appBegins(senses, {"us.zoom", "com.microsoft.teams", "com.cisco.webex", "com.webex"})},
        {QStringLiteral("lowOnBattery"), onBattery(senses) && senses.power->percent <= 25},
        {QStringLiteral("airpods"), senses.airpods},
        {QStringLiteral("fridayAfternoon"), senses.weekday == 6 && hour >= 15},
        {QStringLiteral("mondayMorning"), senses.weekday == 2 && hour <= 10},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 60)},
    };
    offer(QStringLiteral("cameraOn"), when, [&](const QString& id) { return common(id, senses); }, pool);
    addTouch(Touch::camera, senses, pool);
}

void SenseTalk::cameraOff(const CameraUse& use, const std::optional<CameraUse>& before, const Senses& senses,
                          Pool& pool) const
{
    const int m = int(std::max<qint64>(0, use.start.secsTo(use.end)) / 60);
    const bool typedThrough = senses.stretchTyped && m >= 5 && m <= 2 * *senses.stretchTyped;
    const When when{
        {QStringLiteral("long"), m >= 45},
        {QStringLiteral("medium"), m >= 10 && m <= 44},
        {QStringLiteral("short"), m <= 9},
        {QStringLiteral("always"), true},
        {QStringLiteral("weekendMedium"), (senses.weekday == 7 || senses.weekday == 1) && m >= 10},
        {QStringLiteral("photoBooth"), appBegins(senses, {"com.apple.photobooth"})},
        {QStringLiteral("typedThrough"), typedThrough},
        {QStringLiteral("typedNothing"), !typedThrough && senses.stretchTyped == 0},
        {QStringLiteral("before"), before.has_value()},
        {QStringLiteral("lateNight"), lateHour(senses.hour)},
        {QStringLiteral("drained"), senses.stretchDrop && *senses.stretchDrop >= 4},
    };
    offer(QStringLiteral("cameraOff"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"m")
                  return senseNumber(m);
              if (id == u"s")
                  return spoken(m);
              if (id == u"stretchDrop")
                  return senses.stretchDrop ? std::optional(senseNumber(*senses.stretchDrop)) : std::nullopt;
              return common(id, senses);
          },
          pool);
    addTouch(Touch::camera, senses, pool);
}

void SenseTalk::cameraFlicker(int times, const Senses& senses, Pool& pool) const
{
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("appNotPhotoBooth"), senses.app && senses.appID && !appBegins(senses, {"com.apple.photobooth"})},
    };
    offer(QStringLiteral("cameraFlicker"), when,
          [&](const QString& id) { return id == u"t" ? std::optional(senseNumber(times)) : common(id, senses); }, pool);
}

// ---- The charger

namespace {

// An adapter too weak for the battery it charges.
bool weakAdapter(int watts, const std::optional<BatteryFacts>& battery)
{
    if (watts < 1)
        return false;
    const std::optional<int> design = battery ? battery->design : std::nullopt;
    if (!design)
        return watts <= 29;
    if (*design >= 7500)
        return watts < 60;
    if (*design >= 5500)
        return watts < 45;
    return watts <= 29;
}

} // namespace

void SenseTalk::pluggedIn(const PowerState& power, std::optional<int> watts, std::optional<double> onBattery,
                          const Senses& senses, const MascotState& state, Pool& pool) const
{
    const int p = power.percent;
    const bool weak = watts && weakAdapter(*watts, senses.battery);
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("morning"), senses.hour >= 7 && senses.hour <= 9},
        {QStringLiteral("manyPlugIns"), senses.plugIns >= 4},
        {QStringLiteral("nearlyEmpty"), p <= 5},
        {QStringLiteral("low"), p >= 6 && p <= 20},
        {QStringLiteral("nearlyFull"), p >= 90},
        {QStringLiteral("longOnBattery"), onBattery && *onBattery >= 10800},
        {QStringLiteral("shortOnBattery"), onBattery && *onBattery >= 120 && *onBattery < 1200},
        {QStringLiteral("weakAdapter"), weak},
        {QStringLiteral("bigAdapter"), watts && !weak && *watts >= 90},
        {QStringLiteral("smallAdapter"), watts && !weak && *watts <= 45},
        {QStringLiteral("nearBedtime"), state.lateNight || (senses.toBed && *senses.toBed <= 30)},
        {QStringLiteral("tired"), state.fatigue >= 1.0},
        {QStringLiteral("lowPower"), senses.lowPower},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 120)},
    };
    offer(QStringLiteral("pluggedIn"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"p")
                  return senseNumber(p);
              if (id == u"w")
                  return watts ? std::optional(senseNumber(*watts)) : std::nullopt;
              if (id == u"onBattery")
                  return onBattery ? std::optional(spoken(int(*onBattery / 60))) : std::nullopt;
              return common(id, senses);
          },
          pool);
    addTouch(Touch::charger, senses, pool);
}

void SenseTalk::unplugged(const PowerState& power, std::optional<double> charged, bool wasHeld, const Senses& senses,
                          Pool& pool) const
{
    const int p = power.percent;
    const int hour = senses.hour;
    const bool weekend = senses.weekday == 7 || senses.weekday == 1;
    const bool workHours = (hour >= 8 && hour <= 10) || (hour >= 14 && hour <= 16);
    const bool earlyMorning = !workHours && (hour == 6 || hour == 7);
    const bool full = power.charged || p >= 100;
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("wellCharged"), p >= 60},
        {QStringLiteral("weekend"), weekend},
        {QStringLiteral("manyUnplugs"), senses.unplugs >= 4},
        {QStringLiteral("workHours"), workHours},
        {QStringLiteral("earlyMorning"), earlyMorning},
        {QStringLiteral("lateNight"), !workHours && !earlyMorning && (hour >= 22 || hour <= 4)},
        {QStringLiteral("chargedDays"), charged && *charged >= 172800},
        {QStringLiteral("chargedOverNight"), charged && *charged >= 72000 && *charged < 172800},
        {QStringLiteral("chargedHours"), charged && *charged >= 28800 && *charged < 72000},
        {QStringLiteral("wasHeld"), wasHeld},
        {QStringLiteral("charged"), !wasHeld && full},
        {QStringLiteral("halfEmpty"), !wasHeld && !full && p <= 49},
        {QStringLiteral("heavyBuild"), heavyIs(senses, Heavy::build)},
        {QStringLiteral("heavyVideo"), heavyIs(senses, Heavy::video)},
        {QStringLiteral("heavyGame"), heavyIs(senses, Heavy::game)},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("airpods"), senses.airpods},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 100)},
        {QStringLiteral("brightScreen"), senses.screen() && *senses.screen() >= 90},
    };
    offer(QStringLiteral("unplugged"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"p")
                  return senseNumber(p);
              if (id == u"day")
                  return senses.weekday == 7 ? QStringLiteral("saturday") : QStringLiteral("sunday");
              if (id == u"dayTr")
                  return senses.weekday == 7 ? QStringLiteral("cumartesi") : QStringLiteral("pazar");
              if (id == u"chargedDays")
                  return charged ? std::optional(senseNumber(qint64(*charged / 86400))) : std::nullopt;
              if (id == u"chargedSpoken")
                  return charged ? std::optional(spoken(int(*charged / 60))) : std::nullopt;
              return common(id, senses);
          },
          pool);
    if (p <= 49)
        addTouch(Touch::battery, senses, pool);
}

// ---- The battery

void SenseTalk::low(int level, int percent, const Senses& senses, const MascotState& state, Pool& pool) const
{
    const std::optional<qint64> offCharger =
        senses.unpluggedSince ? std::optional(senses.unpluggedSince->secsTo(senses.now)) : std::nullopt;
    const When when{
        {QStringLiteral("level20"), level == 20},
        {QStringLiteral("level10"), level == 10},
        {QStringLiteral("otherLevel"), level != 20 && level != 10},
        {QStringLiteral("nearBedtime"), senses.toBed && *senses.toBed <= 120},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 80)},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("lowPower"), senses.lowPower},
        {QStringLiteral("notLowPower"), !senses.lowPower},
        {QStringLiteral("brightScreen"), senses.screen() && *senses.screen() >= 70},
        {QStringLiteral("tired"), state.fatigue >= 1.0},
        {QStringLiteral("camera"), senses.camera.has_value()},
        {QStringLiteral("lateNight"), lateHour(senses.hour) || state.lateNight},
        {QStringLiteral("minutesLeft"), senses.power && senses.power->minutesLeft},
        {QStringLiteral("longOffCharger"), offCharger && *offCharger >= 10800},
    };
    offer(QStringLiteral("low"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"p")
                  return senseNumber(percent);
              if (id == u"offCharger")
                  return offCharger ? std::optional(spoken(int(*offCharger / 60))) : std::nullopt;
              return common(id, senses);
          },
          pool);
    addTouch(Touch::battery, senses, pool);
}

void SenseTalk::full(std::optional<int> from, std::optional<double> after, const Senses& senses,
                     const MascotState& state, Pool& pool) const
{
    const bool known = from && after && std::isfinite(*after);
    const int minutes = known ? int(*after / 60) : 0;
    const int gained = from ? 100 - *from : 0;
    const bool quick = known && gained >= 40 && minutes >= 1 && minutes <= 75;
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("lateNight"), senses.hour >= 22 || senses.hour <= 3},
        {QStringLiteral("quickFill"), quick},
        {QStringLiteral("fill"), known && !quick && minutes < 240},
        {QStringLiteral("longFill"), known && !quick && minutes >= 240},
        {QStringLiteral("tired"), state.fatigue >= 0.75},
        {QStringLiteral("morning"), senses.hour >= 5 && senses.hour <= 9},
    };
    offer(QStringLiteral("full"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"gained")
                  return senseNumber(gained);
              if (id == u"minutes")
                  return senseNumber(minutes);
              if (id == u"from")
                  return from ? std::optional(senseNumber(*from)) : std::nullopt;
              if (id == u"spoken")
                  return spoken(minutes);
              return common(id, senses);
          },
          pool);
    addTouch(Touch::charger, senses, pool);
}

void SenseTalk::held(int percent, const Senses& senses, Pool& pool) const
{
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("manyCycles"), senses.battery && senses.battery->cycles && *senses.battery->cycles >= 300},
        {QStringLiteral("evening"), senses.hour >= 20 || senses.hour <= 4},
    };
    offer(QStringLiteral("held"), when,
          [&](const QString& id) { return id == u"p" ? std::optional(senseNumber(percent)) : common(id, senses); }, pool);
    addTouch(Touch::charger, senses, pool);
}

// ---- Heat and power

void SenseTalk::weakCharger(std::optional<int> watts, const Senses& senses, Pool& pool) const
{
    const When when{
        {QStringLiteral("always"), true},
        {QStringLiteral("watts"), watts.has_value()},
        {QStringLiteral("smallWatts"), watts && *watts <= 45},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("power"), senses.power.has_value()},
    };
    offer(QStringLiteral("weakCharger"), when,
          [&](const QString& id) -> std::optional<QString> {
              if (id == u"w")
                  return watts ? std::optional(senseNumber(*watts)) : std::nullopt;
              return common(id, senses);
          },
          pool);
}

void SenseTalk::hot(int celsius, const Senses& senses, Pool& pool) const
{
    const auto& battery = senses.battery;
    const When when{
        {QStringLiteral("warm"), celsius <= 44},
        {QStringLiteral("always"), true},
        {QStringLiteral("lateNight"), lateHour(senses.hour)},
        {QStringLiteral("veryHot"), celsius >= 45},
        {QStringLiteral("charging"), senses.power && senses.power->charging},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("longStretch"), senses.stretch >= 90},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 120)},
        {QStringLiteral("summer"), senses.month >= 6 && senses.month <= 8},
        {QStringLiteral("belowHottest"), battery && battery->hottestEver && celsius < *battery->hottestEver},
    };
    offer(QStringLiteral("hot"), when,
          [&](const QString& id) { return id == u"c" ? std::optional(senseNumber(celsius)) : common(id, senses); }, pool);
    addTouch(Touch::heat, senses, pool);
}

void SenseTalk::thermal(DeviceWatch::Thermal state, const Senses& senses, const MascotState& mascot, Pool& pool) const
{
    const bool critical = state == DeviceWatch::Thermal::critical;
    const When when{
        {QStringLiteral("critical"), critical},
        {QStringLiteral("notCritical"), !critical},
        {QStringLiteral("heavyApp"), heavyApp(senses)},
        {QStringLiteral("heavyGame"), heavyIs(senses, Heavy::game)},
        {QStringLiteral("manyApps"), senses.openApps >= 20},
        {QStringLiteral("typingFast"), typingAtLeast(senses, 120)},
        {QStringLiteral("onBattery"), !senses.lowPower && onBattery(senses)},
        {QStringLiteral("summer"), senses.month >= 6 && senses.month <= 8},
        {QStringLiteral("lateNight"), lateHour(senses.hour)},
        {QStringLiteral("tired"), mascot.fatigue >= 1.0},
    };
    offer(QStringLiteral("thermal"), when, [&](const QString& id) { return common(id, senses); }, pool);
    addTouch(Touch::heat, senses, pool);
}

void SenseTalk::lowPower(bool on, const Senses& senses, const MascotState& state, Pool& pool) const
{
    const bool plugged = senses.power && senses.power->plugged;
    const int percent = senses.power ? senses.power->percent : 0;
    const When when{
        {QStringLiteral("off"), !on},
        {QStringLiteral("on"), on},
        {QStringLiteral("onLateNight"), on && lateHour(senses.hour)},
        {QStringLiteral("onPlugged"), on && plugged},
        {QStringLiteral("onWellCharged"), on && onBattery(senses) && percent >= 80},
        {QStringLiteral("onLowBattery"), on && onBattery(senses) && percent <= 25},
        {QStringLiteral("onHeavyApp"), on && heavyApp(senses)},
        {QStringLiteral("onTypingFast"), on && senses.wpm && *senses.wpm >= 60 && senses.typing},
        {QStringLiteral("onWarm"), on && senses.thermal != DeviceWatch::Thermal::nominal},
        {QStringLiteral("onTired"), on && state.fatigue >= 1.0},
    };
    offer(QStringLiteral("lowPower"), when, [&](const QString& id) { return common(id, senses); }, pool);
}

// ---- The answer

std::optional<QString> SenseTalk::reaction(const What& what, const Senses& gathered, const MascotState& state)
{
    Pool pool;
    Senses senses = gathered;
    senses.fatigue = state.fatigue;
    using News = DeviceWatch::News;
    std::visit(
        [&](const auto& event) {
            using E = std::decay_t<decltype(event)>;
            if constexpr (std::is_same_v<E, News::CameraOn>)
                cameraOn(event.use, senses, state, pool);
            else if constexpr (std::is_same_v<E, News::CameraOff>)
                cameraOff(event.use, event.before, senses, pool);
            else if constexpr (std::is_same_v<E, News::CameraFlicker>)
                cameraFlicker(event.times, senses, pool);
            else if constexpr (std::is_same_v<E, News::PluggedIn>)
                pluggedIn(event.power, event.watts, event.onBattery, senses, state, pool);
            else if constexpr (std::is_same_v<E, News::Unplugged>)
                unplugged(event.power, event.charged, event.wasHeld, senses, pool);
            else if constexpr (std::is_same_v<E, News::Low>)
                low(event.level, event.percent, senses, state, pool);
            else if constexpr (std::is_same_v<E, News::Full>)
                full(event.from, event.after, senses, state, pool);
            else if constexpr (std::is_same_v<E, News::Held>)
                held(event.percent, senses, pool);
            else if constexpr (std::is_same_v<E, News::Hot>)
                hot(int(std::lround(event.celsius)), senses, pool);
            else if constexpr (std::is_same_v<E, News::WeakCharger>)
                weakCharger(event.watts, senses, pool);
            else if constexpr (std::is_same_v<E, News::ThermalRise>)
                thermal(event.state, senses, state, pool);
            else
                lowPower(event.on, senses, state, pool);
        },
        what);
    return pool.pick(s.memory, s.random);
}

std::optional<QString> SenseTalk::sensed(const KeyHistory& history, const MascotState& state, const QDateTime& now)
{
    if (!s.device)
        return std::nullopt;
    const auto news = s.device->takeNews(now);
    if (!news)
        return std::nullopt;
    Senses senses = gather(history, now);
    if (const auto* off = std::get_if<DeviceWatch::News::CameraOff>(&news->what))
        stretchOf(off->use, history, now, senses);
    return reaction(news->what, senses, state);
}
