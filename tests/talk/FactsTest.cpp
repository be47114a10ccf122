// The day's facts from a stored day, fake power and system sources and a lid watcher.
#include "activity/RecordsTestSupport.h"
#include "platform/fake/FakePowerSource.h"
#include "platform/fake/FakeSystemFacts.h"
#include "platform/linux/LinuxSystemFacts.h"
#include "talk/FactsSources.h"
#include "watchers/LidWatch.h"

#include <QFile>

#include <gtest/gtest.h>

namespace factstest {

class Facts : public records::StoreTest {
protected:
    Talk::Facts gather(const QDateTime& now)
    {
        Talk::Facts::Sources sources;
        sources.language = language;
        sources.zoneId = QStringLiteral("Europe/Istanbul");
        sources.ownAppId = QStringLiteral("vantel");
        sources.appName = [](const QString& id) -> std::optional<QString> {
            if (id == u"org.gnome.Terminal")
                return QStringLiteral("TERMİNAL");
            return std::nullopt;
        };
        sources.power = &power;
        sources.system = &system;
        sources.lid = &lid;
        sources.darkMode = true;
        return Talk::Facts::gather(reopenedHistory(), now, sources);
    }

    Language language = Language::english;
    platform::fake::FakePowerSource power;
    platform::fake::FakeSystemFacts system;
    LidWatch lid;
};

} // namespace factstest

using factstest::Facts;

TEST(TalkFacts, AnEmptyRecordStandsAtMondayNoon)
{
    const Talk::Facts facts;
    EXPECT_EQ(facts.hour, 12);
    EXPECT_EQ(facts.minute, 0);
    EXPECT_EQ(facts.weekday, 2);
    EXPECT_EQ(facts.mac, ComputerTalk::Facts());
    EXPECT_FALSE(facts.senses);
}

TEST(TalkFacts, TheCityOfATimeZone)
{
    struct Row {
        const char* zone;
        Language language;
        std::optional<QString> city;
    };
    const Row rows[] = {
        {"Europe/Istanbul", Language::english, QStringLiteral("istanbul")},
        {"Europe/Istanbul", Language::turkish, QStringLiteral("istanbul")},
        {"America/Argentina/Buenos_Aires", Language::english, QStringLiteral("buenos aires")},
        {"Europe/London", Language::english, QStringLiteral("london")},
        {"Europe/London", Language::turkish, QStringLiteral("londra")},
        {"Europe/Copenhagen", Language::turkish, QStringLiteral("kopenhag")},
        {"UTC", Language::english, std::nullopt},
        {"/UTC/", Language::english, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Talk::Facts::cityOf(QString::fromLatin1(row.zone), row.language), row.city) << row.zone;
}

TEST(TalkFacts, TheBatteryOfTheFirstSourceWithACharge)
{
    platform::fake::FakePowerSource power;
    EXPECT_EQ(Talk::Facts::Sources::battery(power), std::nullopt);  // no sources at all
    platform::PowerSource::Source empty;
    empty.current = 10;
    empty.max = 0;
    platform::PowerSource::Source battery;
    battery.current = 50;
    battery.max = 80;
    battery.state = platform::PowerSource::Source::acPower;
    power.setSources(QList{empty, battery});
    EXPECT_EQ(Talk::Facts::Sources::battery(power), (Talk::Facts::Battery{62, true}));
    battery.state = QStringLiteral("Battery Power");
    power.setSources(QList{battery});
    EXPECT_EQ(Talk::Facts::Sources::battery(power), (Talk::Facts::Battery{62, false}));
    power.setSources(QList{empty});
    EXPECT_EQ(Talk::Facts::Sources::battery(power), std::nullopt);
}

TEST_F(Facts, TodaysCountsAndTheTopApp)
{
    DayRecord today;
    today.hours[9] = 3000;
    today.hours[10] = 1000;
    today.keys.insert(51, 210);
    today.shortcuts.insert(2054, 21);
    today.shortcuts.insert(2056, 11);
    today.shortcuts.insert(2057, 25);
    today.shortcuts.insert(2049, 30);
    today.shortcuts.insert(2096, 55);
    today.peakKPM = 160;
    today.leftClicks[9] = 400;
    today.rightClicks[10] = 100;
    today.fastestWPM = 101;
    today.madeUp = 60;
    today.robotic = 120;
    today.appSeconds.insert(QStringLiteral("vantel"), 9000);  // the app itself is never the top app
    today.appSeconds.insert(QStringLiteral("org.gnome.Terminal"), 5400);
    today.appSeconds.insert(QStringLiteral("firefox"), 1200);
    writeDays({{DayKey::format(clock.now().date()), today}});
    power.setBattery(15, false);
    system.boot = QDateTime(QDate(2026, 2, 20), QTime(9, 0), QTimeZone::utc()).toSecsSinceEpoch();
    system.free = qint64(240) * 1000 * 1000 * 1000 + 999;
    system.name = QStringLiteral("Ada's ThinkPad");
    system.apps = 16;

    const Talk::Facts facts = gather(clock.now());
    EXPECT_EQ(facts.keys, 4000);
    EXPECT_EQ(facts.backspaces, 210);
    EXPECT_EQ((std::array{facts.undos, facts.copies, facts.pastes, facts.saves, facts.switches}),
              (std::array<qint64, 5>{21, 11, 25, 30, 55}));
    EXPECT_EQ(facts.peak, 160);
    EXPECT_EQ(facts.clicks, 500);
    EXPECT_EQ(facts.fastestWPM, 101);
    EXPECT_EQ(facts.madeUp, 60);
    EXPECT_EQ(facts.robotic, 120);
    EXPECT_EQ(facts.topApp, (Talk::Facts::TopApp{QStringLiteral("terminal"), 5400}));  // Turkish rules: İ is i
    EXPECT_EQ(facts.city, QStringLiteral("istanbul"));
    EXPECT_EQ(facts.battery, (Talk::Facts::Battery{15, false}));
    EXPECT_TRUE(facts.senses);
    EXPECT_EQ(facts.upDays, 10);
    EXPECT_EQ(facts.openApps, 16);
    EXPECT_EQ(facts.freeGB, 240);
    EXPECT_EQ(facts.macName, QStringLiteral("ada's thinkpad"));
    EXPECT_EQ(facts.hour, 9);
    EXPECT_EQ(facts.weekday, 2);
    EXPECT_TRUE(facts.darkMode);
    EXPECT_FALSE(facts.lidAngle);  // no lid sensor
}

TEST_F(Facts, NothingFromFailedReads)
{
    const Talk::Facts facts = gather(clock.now());
    EXPECT_EQ(facts.keys, 0);
    EXPECT_FALSE(facts.topApp);
    EXPECT_FALSE(facts.battery);
    EXPECT_EQ(facts.upDays, 0);
    EXPECT_FALSE(facts.freeGB);
    EXPECT_FALSE(facts.macName);
}

TEST_F(Facts, ALidReadingStaysFreshForFiveMinutes)
{
    const QDateTime now = clock.now();
    LidWatch::Day log;
    log.moves = 3;
    const QString today = DayKey::format(now.date());
    const QString yesterday = DayKey::format(now.date().addDays(-1));

    struct Row {
        qint64 ageSeconds;
        QString logDay;
        std::optional<int> angle;
        int still;
        bool day;
    };
    const Row rows[] = {
        {299, today, 110, 2, true},
        {300, today, std::nullopt, 0, true},
        {10, yesterday, 110, 2, false},
    };
    for (const Row& row : rows) {
        lid.setHasLid(true);
        lid.setUsual(105);
        lid.setMotion(LidWatch::Motion{110, now.addSecs(-row.ageSeconds), 179});
        lid.setToday(log);
        lid.setTodayKey(row.logDay);
        const Talk::Facts facts = gather(now);
        EXPECT_EQ(facts.lidAngle, row.angle) << row.ageSeconds;
        EXPECT_EQ(facts.lidStill, row.still) << row.ageSeconds;
        EXPECT_EQ(facts.lidUsual, 105);
        EXPECT_EQ(facts.lidDay.has_value(), row.day) << row.ageSeconds;
    }
}

TEST(LinuxSystemFacts, TheBootTimeFromProcStat)
{
    using platform::native::LinuxSystemFacts;
    EXPECT_EQ(LinuxSystemFacts::bootTimeIn("cpu  1 2 3\nbtime 1700000000\nprocesses 5\n"), 1700000000);
    EXPECT_EQ(LinuxSystemFacts::bootTimeIn("cpu  1 2 3\n"), std::nullopt);
    EXPECT_EQ(LinuxSystemFacts::bootTimeIn("btime soon\n"), std::nullopt);
    EXPECT_EQ(LinuxSystemFacts(QStringLiteral("/nonexistent/stat")).bootTime(), std::nullopt);
}

TEST(LinuxSystemFacts, ReadsThisComputer)
{
    const platform::native::LinuxSystemFacts facts;
    if (QFile::exists(QStringLiteral("/proc/stat"))) {
        const auto boot = facts.bootTime();
        ASSERT_TRUE(boot);
        EXPECT_LE(*boot, QDateTime::currentSecsSinceEpoch());
    }
    const auto free = facts.freeBytes(QStringLiteral("/"));
    ASSERT_TRUE(free);
    EXPECT_GE(*free, 0);
    EXPECT_EQ(facts.freeBytes(QStringLiteral("/nonexistent/folder")), std::nullopt);
    EXPECT_EQ(facts.openApps(), 0);  // nobody lists the windows here
}
