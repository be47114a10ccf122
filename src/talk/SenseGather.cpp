#include "talk/SenseTalk.h"

#include "activity/DayKey.h"
#include "activity/KeyStore.h"
#include "platform/AppAliases.h"
#include "platform/AppCategories.h"
#include "platform/Clock.h"
#include "platform/Workspace.h"
#include "talk/AppInfo.h"
#include "text/Icu.h"
#include "watchers/SoundWatch.h"

#include <QTimeZone>

#include <array>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace talk {

qint64 sessionSeconds(const CameraUse& use)
{
    return std::max<qint64>(0, use.start.secsTo(use.end));
}

namespace {

int roundedPercent(double value)
{
    return int(std::lround(value * 100));
}

} // namespace

std::optional<Heavy> heavyOf(QStringView identifier)
{
    static const std::array<std::pair<Heavy, std::vector<const char*>>, 7> prefixes{{
        {Heavy::build,
         {"com.apple.dt.xcode", "com.google.android.studio", "com.docker.docker", "com.unity3d",
          "com.epicgames.unrealeditor", "com.jetbrains"}},
        {Heavy::video,
         {"com.apple.finalcut", "com.adobe.premierepro", "com.blackmagic-design.davinciresolve",
          "com.adobe.aftereffects", "com.apple.motionapp", "com.apple.compressor", "fr.handbrake",
          "com.lemon.lvoverseas", "com.apple.imovieapp", "com.obsproject"}},
        {Heavy::threeD, {"org.blenderfoundation", "com.maxon.cinema4d", "com.autodesk.maya", "com.sidefx.houdini"}},
        {Heavy::game,
         {"com.valvesoftware.steam", "com.blizzard", "com.riotgames", "com.epicgames.launcher", "com.mojang",
          "com.feralinteractive", "com.aspyr", "com.ea.", "com.rockstargames", "com.cdprojektred", "com.larian",
          "com.paradoxplaza", "unity."}},
        {Heavy::music, {"com.apple.logic", "com.ableton.live", "com.image-line.flstudio", "com.bitwig"}},
        {Heavy::ai,
         {"ai.elementlabs.lmstudio", "com.electron.ollama", "com.ollama", "com.liuliu.draw-things",
          "com.diffusionbee"}},
        {Heavy::machine, {"com.parallels.desktop", "com.vmware.fusion", "com.utmapp.utm"}},
    }};
    const QString lower = identifier.toString().toLower();
    for (const auto& [kind, list] : prefixes)
        for (const char* prefix : list)
            if (lower.startsWith(QLatin1String(prefix)))
                return kind;
    return std::nullopt;
}

std::optional<Heavy> heavyOfCategories(const QStringList& categories)
{
    const auto has = [&categories](const char* name) { return categories.contains(QLatin1String(name)); };
    if (has("IDE") || has("Building"))
        return Heavy::build;
    if (has("Video") && has("AudioVideoEditing"))
        return Heavy::video;
    if (has("3DGraphics"))
        return Heavy::threeD;
    if (has("Game"))
        return Heavy::game;
    if (has("Audio") && (has("AudioVideoEditing") || has("Midi") || has("Sequencer")))
        return Heavy::music;
    if (has("Emulator"))
        return Heavy::machine;
    return std::nullopt;
}

QString Senses::time() const
{
    return QString::asprintf("%02d:%02d", hour, minute);
}

int Senses::tired() const
{
    return roundedPercent(fatigue);
}

std::optional<int> Senses::screen() const
{
    return brightness ? std::optional(roundedPercent(*brightness)) : std::nullopt;
}

std::optional<int> Senses::celsius() const
{
    if (!battery || !battery->temperature)
        return std::nullopt;
    return int(std::lround(*battery->temperature));
}

int Senses::cameraMinutesToday() const
{
    qint64 seconds = 0;
    for (const CameraUse& use : cameraToday)
        seconds += sessionSeconds(use);
    if (camera)
        seconds += sessionSeconds(*camera);
    return int(seconds / 60);
}

} // namespace talk

SenseTalk::Senses SenseTalk::gather(const KeyStore& store, const QDateTime& now) const
{
    Senses senses;
    senses.now = now;
    const QTimeZone zone = s.clock.timeZone();
    const QDateTime local = now.toTimeZone(zone);
    senses.hour = local.time().hour();
    senses.minute = local.time().minute();
    senses.weekday = local.date().dayOfWeek() % 7 + 1;
    senses.month = local.date().month();
    const QDateTime midnight = local.date().startOfDay(zone);

    if (DeviceWatch* device = s.device) {
        const bool today = device->today().day == store.todayKey();
        if (device->cameraOn())
            senses.camera = device->camera();
        if (today)
            senses.cameraToday = device->today().cameras;
        if (const auto yesterday = device->yesterday())
            senses.cameraYesterday = yesterday->cameraMinutes();
        const QList<DeviceWatch::Day>& days = device->days();
        int week = 0;
        for (qsizetype i = std::max<qsizetype>(0, days.size() - 6); i < days.size(); ++i) {
            qint64 seconds = 0;
            for (const CameraUse& use : days.at(i).cameras)
                seconds += talk::sessionSeconds(use);
            week += int(seconds / 60);
        }
        senses.cameraWeek = week + senses.cameraMinutesToday();
        for (qsizetype i = std::max<qsizetype>(0, days.size() - 5); i < days.size(); ++i)
            senses.cameraDays += days.at(i).cameras.isEmpty() ? 0 : 1;

        senses.power = device->power();
        senses.pluggedSince = device->pluggedSince();
        senses.unpluggedSince = device->unpluggedSince();
        senses.percentAtSwitch = device->percentAtSwitch();
        senses.battery = device->battery();
        senses.thermal = device->thermal();
        senses.lowPower = device->lowPower();
        if (today) {
            senses.plugIns = device->today().plugIns;
            senses.unplugs = device->today().unplugs;
            senses.hottestToday = device->today().hottest;
            if (senses.battery && !senses.battery->lowestToday)
                senses.battery->lowestToday = device->today().lowest;
        }
        const auto firstDay = device->firstCyclesDay() ? DayKey::parse(*device->firstCyclesDay()) : std::nullopt;
        if (device->firstCycles() && senses.battery && senses.battery->cycles && firstDay) {
            senses.cyclesSince = Senses::Since{
                std::max(0, *senses.battery->cycles - *device->firstCycles()),
                int(std::max<qint64>(0, firstDay->startOfDay(zone).secsTo(now)) / 86400)};
        }
    }
    senses.daysTogether = int(store.days().size());

    const std::optional<Model> model = s.model ? s.model() : std::nullopt;
    if (model) {
        senses.fatigue = model->fatigue;
        senses.brightness = model->brightness;
        if (model->sessionStart)
            senses.stretch = int(std::max<qint64>(0, model->sessionStart->secsTo(now)) / 60);
        senses.typing = !model->resting && store.keysPerMinute() > 0;
        if (model->sleepWindow && !model->sleepWindow->minutesPastBedtime(now, zone)) {
            const int d = ((model->sleepWindow->bedtime - (senses.hour * 60 + senses.minute)) % 1440 + 1440) % 1440;
            if (d <= 360)
                senses.toBed = d;
        }
    }

    if (s.workspace && s.tracksApps()) {
        const std::optional<QString> front = s.workspace->frontApp();
        if (front && !front->isEmpty() && *front != platform::ownAppId()) {
            const QString id = platform::canonicalAppId(*front);
            senses.appID = id;
            const QString name = s.appInfo ? s.appInfo->lookup(*front).name : *front;
            if (!name.isEmpty())
                senses.app = icu_bridge::lowerName(name);
            senses.heavy = talk::heavyOf(id);
            // An app the tables do not know by name may still say what it is.
            if (!senses.heavy && id == *front && s.categories)
                senses.heavy = talk::heavyOfCategories(s.categories->categories(*front));
        }
    }

    if (s.sound) {
        const QDateTime clockNow = s.clock.now();
        if (const auto& call = s.sound->call())
            senses.onCall = call->start.secsTo(clockNow) < 18000;
        if (const auto& output = s.sound->output()) {
            senses.earbuds = output->inEars();
            senses.airpods = output->kind == SoundOutput::Kind::airpods;
        }
    }

    const DayRecord day = store.today();
    senses.keysPerMinute = store.keysPerMinute();
    senses.wpm = day.wpm();
    senses.usualWPM = store.usualWPM();
    const qint64 presses = std::accumulate(day.hours.begin(), day.hours.end(), qint64(0));
    if (presses < 10000)
        senses.toGoal = int(10000 - presses);
    qint64 used = 0;
    for (const UsageSpan& span : day.usage)
        used += span.end - span.start;
    if (used >= 1800)
        senses.pace = double(presses) / (double(used) / 60.0);
    if (s.workspace)
        senses.openApps = s.workspace->openApps().count;
    for (const UsageSpan& span : day.usage) {
        if (span.start >= 14400) {
            senses.firstActive = int(span.start);
            break;
        }
    }

    for (qsizetype k = day.usage.size() - 2; k >= 0; --k) {
        const UsageSpan& before = day.usage.at(k);
        const UsageSpan& after = day.usage.at(k + 1);
        const qint64 gap = after.start - before.end;
        if (gap < 600)
            continue;
        if (after.start >= store.secondOfDay(now) - 1800) {
            Senses::Break pause;
            pause.minutes = int(gap / 60);
            std::optional<DeviceWatch::LevelAt> levelBefore, levelAfter;
            if (s.device) {
                levelBefore = s.device->percent(midnight.addSecs(before.end));
                levelAfter = s.device->percent(midnight.addSecs(after.start));
            }
            if (levelBefore)
                pause.before = levelBefore->percent;
            if (levelAfter)
                pause.after = levelAfter->percent;
            pause.plugged = (levelBefore && levelBefore->plugged) || (levelAfter && levelAfter->plugged);
            senses.lastBreak = pause;
        }
        break;
    }

    senses.character = s.character();
    return senses;
}

void SenseTalk::stretchOf(const CameraUse& use, const KeyStore& store, const QDateTime& now, Senses& senses) const
{
    const QTimeZone zone = s.clock.timeZone();
    if (use.start.toTimeZone(zone).date() != now.toTimeZone(zone).date())
        return;
    const qint64 a = store.secondOfDay(use.start);
    const qint64 b = store.secondOfDay(use.end);
    qint64 typed = 0;
    for (const UsageSpan& span : store.today().usage)
        typed += std::max<qint64>(0, std::min(span.end, b) - std::max({span.start, a, qint64(0)}));
    senses.stretchTyped = int(typed / 60);
    if (!s.device)
        return;
    const auto level = s.device->percent(use.start);
    if (level && !level->plugged && senses.power && !senses.power->plugged)
        senses.stretchDrop = level->percent - senses.power->percent;
}
