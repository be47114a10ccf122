#pragma once
// Ten years of day records for the benchmarks of whatever reads the whole history.
#include "activity/DayFiles.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "platform/Files.h"

#include <QDir>

#include <memory>
#include <random>

namespace bench {

// The store on ten years of days up to and with `today`, each made by `day` from one seeded
// generator, saved in `folder` as the app saves them.
template <class MakeDay>
std::unique_ptr<KeyStore> tenYearStore(const QString& folder, const QDate& today, const platform::Clock& clock,
                                       unsigned seed, MakeDay day)
{
    std::mt19937 random(seed);
    DayMap days;
    for (int d = 3650; d >= 0; --d)
        days[DayKey::format(today.addDays(-d))] = std::make_shared<DayRecord>(day(random));
    const QString file = QDir(folder).filePath(QStringLiteral("days.json"));
    QString error;
    platform::Files::save(file, DayFiles::encode(days), &error);
    return std::make_unique<KeyStore>(file, clock);
}

// An office day: typing from eight to seven, a morning at the keys, a few fast minutes.
inline DayRecord officeDay(std::mt19937& random)
{
    DayRecord day;
    for (int hour = 8; hour < 19; ++hour)
        day.hours[size_t(hour)] = std::uniform_int_distribution<qint64>(0, 1800)(random);
    day.peakKPM = std::uniform_int_distribution<qint64>(0, 400)(random);
    day.fastestWPM = std::uniform_int_distribution<qint64>(0, 110)(random);
    day.usage.append({8 * 3600, 12 * 3600});
    day.activeMinutes = 200;
    return day;
}

// A busy day as ten years of use would leave it.
inline DayRecord busyDay(std::mt19937& random)
{
    DayRecord r;
    for (int h = 8; h < 19; ++h) {
        r.hours[h] = 800 + random() % 1500;
        r.leftClicks[h] = random() % 300;
        r.rightClicks[h] = random() % 30;
        r.pointerSeconds[h] = random() % 900;
        r.brightness[h] = 60 * 120 * 30;
        r.brightnessSeconds[h] = 3600;
        r.brightSeconds[h] = random() % 600;
        r.typedChars[h] = random() % 4000;
        r.typedMillis[h] = random() % 900'000;
    }
    r.activeMinutes = 300 + random() % 200;
    r.peakKPM = 200 + random() % 200;
    for (qint64 k = 0; k < 70; ++k)
        r.keys.insert(k, random() % 2000);
    for (qint64 k : {2056, 2057, 2061, 2054, 3093, 2099, 2083, 2060, 2048, 2065})
        r.shortcuts.insert(k, random() % 100);
    for (int s = 0; s < 6; ++s)
        r.usage.append({28800 + s * 5400, 28800 + s * 5400 + 4000});
    for (const char* app : {"org.mozilla.firefox", "code", "org.gnome.Ptyxis", "org.telegram.desktop", "slack",
                            "org.gnome.Nautilus"}) {
        const QString id = QString::fromLatin1(app);
        AppHours hours;
        for (int h = 8; h < 19; ++h) {
            hours.presses[h] = random() % 500;
            hours.clicks[h] = random() % 50;
            hours.seconds[h] = random() % 600;
        }
        qint64 presses = 0, seconds = 0;
        for (int h = 0; h < 24; ++h) {
            presses += hours.presses[h];
            seconds += hours.seconds[h];
        }
        r.appHours.insert(id, hours);
        r.appPresses.insert(id, presses);
        r.appSeconds.insert(id, seconds);
    }
    r.typedFixes = random() % 1000;
    r.fastestWPM = 50 + random() % 60;
    r.madeUp = random() % 10;
    r.robotic = random() % 100;
    return r;
}

} // namespace bench
