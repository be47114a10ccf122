#include "RecordsTestSupport.h"

#include <random>

using namespace records;

namespace {

// A busy day as years of use leave it, with now and then what only a hand-edited file holds.
DayRecord yearsDay(std::mt19937& random, int d)
{
    DayRecord r;
    for (int h = 7; h < 20; ++h) {
        r.hours[h] = random() % 2500;
        r.leftClicks[h] = random() % 300;
        r.rightClicks[h] = random() % 30;
        r.pointerSeconds[h] = random() % 900;
        r.brightness[h] = qint64(random() % 100) * 3600;
        r.brightnessSeconds[h] = 3600;
        r.brightSeconds[h] = random() % 600;
        r.typedChars[h] = random() % 4000;
        r.typedMillis[h] = random() % 3'600'000;
    }
    r.activeMinutes = random() % 600;
    r.peakKPM = random() % 400;
    for (qint64 k = 0; k < 60 + d % 20; ++k)
        r.keys.insert(k, random() % 2000);
    for (qint64 k : {2056, 2057, 2061, 2054, 3093, 2099})
        r.shortcuts.insert(k, random() % 100);
    for (int s = 0; s < 1 + d % 7; ++s)
        r.usage.append({25200 + s * 5400, 25200 + s * 5400 + qint64(random() % 5000)});
    for (const char* app : {"org.mozilla.firefox", "code", "org.gnome.Ptyxis", "slack", "caf\xc3\xa9 \"x\"\\y"}) {
        if (random() % 4 == 0)
            continue;
        const QString id = QString::fromUtf8(app);
        AppHours hours;
        for (int h = 7; h < 20; ++h) {
            hours.presses[h] = random() % 500;
            hours.clicks[h] = random() % 50;
            hours.seconds[h] = random() % 600;
        }
        r.appHours.insert(id, hours);
        r.appPresses.insert(id, random() % 9000);
        r.appSeconds.insert(id, random() % 30000);
    }
    r.typedFixes = random() % 1000;
    r.fastestWPM = random() % 120;
    r.madeUp = random() % 10;
    r.robotic = random() % 100;
    if (d % 365 == 7) {
        // Numbers past 32 bits in the hourly counts and the per-app hours.
        r.hours[3] = std::numeric_limits<qint64>::max();
        r.typedMillis[0] = -5'000'000'000;
        AppHours wide;
        wide.seconds[23] = std::numeric_limits<qint64>::min();
        r.appHours.insert(QStringLiteral("wide"), wide);
    }
    return r;
}

} // namespace

class TenYears : public StoreTest {
protected:
    void SetUp() override
    {
        std::mt19937 random(3);
        for (int d = 3650; d >= 1; --d)
            days[DayKey::format(clock.now().date().addDays(-d))] = std::make_shared<DayRecord>(yearsDay(random, d));
        written = DayFiles::encode(days);
        writeFile(path(QStringLiteral("days.json")), written);
    }
    DayMap days;
    QByteArray written;
};

TEST_F(TenYears, LoadAndSaveWriteTheSameBytes)
{
    EXPECT_TRUE(DayFiles::encode(store().days()) == written);

    // One click on a day long ago rewrites the whole history: only that day's count moves.
    const QDate day = clock.now().date().addDays(-3000);
    store().recordPointer(1, 0, 0, QDateTime(day, QTime(12, 30), QTimeZone::utc()));
    store().save();
    DayRecord changed = *days[DayKey::format(day)];
    changed.leftClicks[12] += 1;
    days[DayKey::format(day)] = std::make_shared<DayRecord>(changed);
    const QByteArray expected = DayFiles::encode(days);
    EXPECT_TRUE(readFile(path(QStringLiteral("days.json"))) == expected);
    EXPECT_TRUE(DayFiles::encode(reopen().days()) == expected);
}

TEST_F(TenYears, WideNumbersSurviveBesideNarrowOnes)
{
    const DayMap& days = store().days();
    qsizetype wide = 0;
    for (const auto& [key, record] : days) {
        if (record->hours[3] == std::numeric_limits<qint64>::max()) {
            ++wide;
            EXPECT_EQ(record->typedMillis[0], -5'000'000'000);
            EXPECT_EQ(record->appHours.value(QStringLiteral("wide")).seconds[23], std::numeric_limits<qint64>::min());
            EXPECT_EQ(record->total(), std::numeric_limits<qint64>::max());
        }
    }
    EXPECT_EQ(wide, 10);
}
