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

} // namespace bench
