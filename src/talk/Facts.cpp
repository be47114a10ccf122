#include "talk/FactsSources.h"

#include "activity/KeyStore.h"
#include "platform/PowerSource.h"
#include "platform/SystemFacts.h"
#include "talk/WeekdayWords.h"
#include "text/Icu.h"
#include "watchers/LidWatch.h"

#include <QHash>

namespace {

// Shortcut codes: the modifier bits times 256 plus the key code, command being 8.
constexpr qint64 undoCode = 2054;
constexpr qint64 copyCode = 2056;
constexpr qint64 pasteCode = 2057;
constexpr qint64 saveCode = 2049;
constexpr qint64 switchCode = 2096;
constexpr qint64 deleteKey = 51;
constexpr qint64 freshReading = 300;  // seconds a lid reading stays fresh

} // namespace

QString Talk::Facts::Sources::lowerName(const QString& name)
{
    return icu_bridge::lowerName(name);
}

std::optional<Talk::Facts::Battery> Talk::Facts::Sources::battery(const platform::PowerSource& power)
{
    const auto sources = power.sources();
    if (!sources)
        return std::nullopt;
    for (const platform::PowerSource::Source& source : *sources) {
        if (!source.current || !source.max || *source.max < 1)
            continue;
        return Battery{int(*source.current * 100 / *source.max), source.state == platform::PowerSource::Source::acPower};
    }
    return std::nullopt;
}

std::optional<QString> Talk::Facts::cityOf(const QString& zoneId, Language language)
{
    const QStringList pieces = zoneId.split(u'/', Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    QString name = QString(pieces.last()).replace(u'_', u' ').toLower();
    if (language == Language::turkish) {
        static const QHash<QString, QString> turkish{
            {"istanbul", "istanbul"},   {"london", "londra"},   {"moscow", "moskova"},   {"vienna", "viyana"},
            {"athens", "atina"},        {"rome", "roma"},       {"brussels", "brüksel"}, {"baku", "bakü"},
            {"nicosia", "lefkoşa"},     {"warsaw", "varşova"},  {"prague", "prag"},      {"budapest", "budapeşte"},
            {"lisbon", "lizbon"},       {"copenhagen", "kopenhag"},
        };
        name = turkish.value(name, name);
    }
    return name;
}

Talk::Facts Talk::Facts::gather(const KeyStore& store, const QDateTime& now, const Sources& sources)
{
    Facts facts;
    const DayRecord today = store.today();
    facts.keys = today.hours.sum();
    facts.backspaces = today.keys.value(deleteKey);
    facts.undos = today.shortcuts.value(undoCode);
    facts.copies = today.shortcuts.value(copyCode);
    facts.pastes = today.shortcuts.value(pasteCode);
    facts.saves = today.shortcuts.value(saveCode);
    facts.switches = today.shortcuts.value(switchCode);
    facts.peak = today.peakKPM;
    facts.clicks = today.leftClicks.sum() + today.rightClicks.sum();

    facts.wpm = today.wpm();
    facts.usualWPM = store.usualWPM();
    facts.fastestWPM = today.fastestWPM;
    facts.accuracy = today.accuracy();
    facts.madeUp = today.madeUp;
    facts.robotic = today.robotic;

    // The app itself is never the top app; of tied apps the first in the day's order wins.
    std::optional<std::pair<QString, qint64>> top;
    for (const auto& [app, seconds] : today.appSeconds)
        if (app != sources.ownAppId && (!top || seconds > top->second))
            top = std::pair{app, seconds};
    if (top) {
        const QString name = sources.appName ? sources.appName(top->first).value_or(top->first) : top->first;
        facts.topApp = TopApp{Sources::lowerName(name), top->second};
    }

    facts.city = cityOf(sources.zoneId, sources.language);
    if (sources.power)
        facts.battery = Sources::battery(*sources.power);
    facts.senses = sources.senses ? sources.senses() : Sensed{};
    if (sources.system) {
        if (const auto boot = sources.system->bootTime())
            facts.upDays = int(std::max<qint64>(0, (now.toSecsSinceEpoch() - *boot) / 86400));
        facts.openApps = sources.system->openApps();
        if (const auto free = sources.system->freeBytes(QStringLiteral("/")))
            facts.freeGB = *free / 1000000000;
        if (const auto name = sources.system->computerName())
            facts.macName = Sources::lowerName(*name);
    }
    if (sources.mac)
        facts.mac = sources.mac();
    facts.hour = now.time().hour();
    facts.minute = now.time().minute();
    facts.weekday = WeekdayWords::weekday(now.date());
    facts.darkMode = sources.darkMode;
    if (sources.computerNoticed)
        facts.computerNoticed = sources.computerNoticed(facts.mac, {facts.hour, facts.minute, facts.weekday}, now);

    if (sources.lid && sources.lid->hasLid()) {
        const LidWatch& lid = *sources.lid;
        const LidWatch::Motion& reading = lid.motion();
        const bool fresh = reading.readAt && reading.readAt->secsTo(now) < freshReading;
        facts.lidAngle = fresh ? reading.angle : std::nullopt;
        facts.lidUsual = lid.usual();
        if (lid.todayKey() == store.todayKey())
            facts.lidDay = lid.today();
        facts.lidStill = fresh && reading.angle ? int(reading.restSeconds / 60) : 0;
    }
    return facts;
}
