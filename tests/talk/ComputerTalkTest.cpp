#include "MacRig.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/SleepWindow.h"
#include "mascot/MascotState.h"
#include "support/WriteFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using mactest::MacRig;

namespace {

// A day typed in two hours: the ninth at `bigWpm` with `bigChars`, the eleventh at `laptopWpm`
// with `laptopChars`, and a thousand characters in the tenth.
DayRecord typedDay(int bigWpm, qint64 bigChars, int laptopWpm, qint64 laptopChars)
{
    DayRecord day;
    const auto hour = [&day](int h, int wpm, qint64 chars) {
        day.typedChars.set(h, chars);
        day.typedMillis.set(h, chars * 60000 / (qint64(wpm) * 5));
    };
    hour(9, bigWpm, bigChars);
    hour(10, 80, 1000);
    hour(11, laptopWpm, laptopChars);
    return day;
}

struct MacFacts : ::testing::Test, MacRig {
    QTemporaryDir folder;
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;

    void keep(const QString& key, const DayRecord& record)
    {
        testsupport::writeFile(folder.filePath(QStringLiteral("days.json")),
                               "{\"" + key.toUtf8() + "\":" + record.toJson() + "}");
        history.reset();
        store = std::make_unique<KeyStore>(folder.filePath(QStringLiteral("days.json")), clock);
        history = std::make_unique<KeyHistory>(*store);
    }
    // Yesterday's log: an external display through the ninth hour and twenty minutes of the tenth.
    void deskYesterday(bool hasBuiltIn)
    {
        DisplayLog::Saved log;
        log.today.day = QStringLiteral("2026-03-03");
        log.days = {DisplayLog::Day{QStringLiteral("2026-03-02"), 1, {{32400, 37200}}, 2, {}, false, false}};
        stageDisplays(log, hasBuiltIn, {});
    }
};

} // namespace

TEST_F(MacFacts, WithoutAModelOnlyTheStoreAndTheComputerSpeak)
{
    keep(QStringLiteral("2026-03-02"), typedDay(52, 2000, 49, 2000));
    system.boot = clock.now().toSecsSinceEpoch() - 47 * 3600;
    deskYesterday(true);
    const ComputerTalk::Facts facts = talk().gather(*history, clock.now());
    EXPECT_EQ(facts.bedtime, std::nullopt);
    EXPECT_FALSE(facts.lateNight);
    EXPECT_EQ(facts.fatigue, 0);
    EXPECT_FALSE(facts.onCall);
    EXPECT_EQ(facts.upDays, 1);  // 47 hours
    EXPECT_EQ(facts.typing, (ComputerTalk::Facts::Typing{52, 49}));  // the tenth hour counts for neither side
}

TEST_F(MacFacts, NoTypingSplitWithoutABuiltInPanelOrWithTooLittleTyping)
{
    keep(QStringLiteral("2026-03-02"), typedDay(52, 2000, 49, 2000));
    deskYesterday(false);
    EXPECT_EQ(talk().typing(*history, clock.now()), std::nullopt);
    keep(QStringLiteral("2026-03-02"), typedDay(52, 2000, 49, 1499));
    deskYesterday(true);
    EXPECT_EQ(talk().typing(*history, clock.now()), std::nullopt);
}

TEST(MacFactsBedtime, OnlyFromFourNights)
{
    SleepWindow window;
    window.bedtime = 1380;
    window.nights = 3;
    EXPECT_EQ(ComputerTalk::learnedBedtime(window), std::nullopt);
    window.nights = 4;
    EXPECT_EQ(ComputerTalk::learnedBedtime(window), 1380);
    EXPECT_EQ(ComputerTalk::learnedBedtime(std::nullopt), std::nullopt);
}

TEST(MacFormatters, HoursAreMinutesUnderAnHourAndAHalfThenHalfHours)
{
    MacRig rig;
    const ComputerTalk talk = rig.talk();
    const std::pair<qint64, const char*> english[] = {
        {5399, "an hour"}, {1800, "30 minutes"}, {5400, "1.5 hours"},
        {8100, "2.5 hours"}, {7199, "2 hours"},  {9000, "2.5 hours"},
    };
    for (const auto& [seconds, said] : english)
        EXPECT_EQ(talk.hours(seconds), QString::fromUtf8(said)) << seconds;
    rig.speak("tr");
    EXPECT_EQ(talk.hours(9000), QStringLiteral("2,5 saat"));
    EXPECT_EQ(talk.hours(7200), QStringLiteral("2 saat"));
}

TEST(MacFormatters, TimesWeekdaysAndDatesInTheMascotsLanguageInLowerCase)
{
    MacRig rig;
    const ComputerTalk talk = rig.talk();
    const QDateTime tuesday(QDate(2026, 3, 3), QTime(21, 5), QTimeZone::utc());
    EXPECT_EQ(ComputerTalk::time(tuesday), QStringLiteral("21:05"));
    EXPECT_EQ(ComputerTalk::time(tuesday.addSecs(-12 * 3600)), QStringLiteral("09:05"));
    struct Case {
        const char* language;
        const char* weekday;
        const char* dayMonth;
        const char* monthYear;
    };
    const Case cases[] = {
        {"en", "tuesday", "march 3", "march 2026"},
        {"tr", "salı", "3 mart", "mart 2026"},
        {"de", "dienstag", "3. märz", "märz 2026"},
        {"ja", "火曜日", "3月3日", "2026年3月"},
    };
    for (const Case& c : cases) {
        rig.speak(c.language);
        EXPECT_EQ(talk.weekday(tuesday), QString::fromUtf8(c.weekday)) << c.language;
        EXPECT_EQ(talk.dayMonth(tuesday), QString::fromUtf8(c.dayMonth)) << c.language;
        EXPECT_EQ(talk.monthYear(tuesday), QString::fromUtf8(c.monthYear)) << c.language;
    }
}

TEST(MacFormatters, TheFrontAppThroughTheAliasTableAndNoneWithoutAppTracking)
{
    MacRig rig;
    const ComputerTalk talk = rig.talk();
    rig.workspace.setFrontApp(QStringLiteral("org.example.Editor"));
    EXPECT_EQ(talk.frontApp(), QStringLiteral("org.example.editor"));
    rig.workspace.setOpenApps({{QStringLiteral("org.example.Editor")}, 1});
    EXPECT_EQ(talk.slides(), std::nullopt);  // no presentation app open
    rig.defaults.set(QStringLiteral("tracksApps"), false);
    EXPECT_EQ(talk.frontApp(), std::nullopt);
    EXPECT_EQ(talk.slides(), std::nullopt);
    rig.workspace.setFrontApp(std::nullopt);
    rig.defaults.set(QStringLiteral("tracksApps"), true);
    EXPECT_EQ(talk.frontApp(), std::nullopt);
}

TEST(MacFormatters, APresentationAppOfALinuxDesktopCountsAsSlides)
{
    MacRig rig;
    const ComputerTalk talk = rig.talk();
    const struct {
        QStringList open;
        std::optional<QString> slides;
    } cases[] = {
        {{QStringLiteral("libreoffice-impress")}, QStringLiteral("impress")},
        {{QStringLiteral("org.libreoffice.LibreOffice.impress")}, QStringLiteral("impress")},  // Flatpak
        {{QStringLiteral("libreoffice24.8-impress")}, QStringLiteral("impress")},  // LibreOffice's own package
        {{QStringLiteral("org.mozilla.firefox"), QStringLiteral("org.kde.calligrastage")},
         QStringLiteral("calligra stage")},
        {{QStringLiteral("wps-office-wpp")}, QStringLiteral("wps presentation")},
        {{QStringLiteral("libreoffice-writer"), QStringLiteral("libreoffice-calc")}, std::nullopt},
        {{QStringLiteral("org.libreoffice.LibreOffice")}, std::nullopt},  // the start centre: no deck yet
    };
    for (const auto& c : cases) {
        rig.workspace.setOpenApps({c.open, 1});
        EXPECT_EQ(talk.slides(), c.slides) << c.open.join(u' ').toStdString();
    }
    rig.defaults.set(QStringLiteral("tracksApps"), false);
    rig.workspace.setOpenApps({{QStringLiteral("libreoffice-impress")}, 1});
    EXPECT_EQ(talk.slides(), std::nullopt);
}

TEST(MacPool, PrefersUnsaidSpecificLinesSevenTimesInTenAndRecordsThePick)
{
    MacRig rig;
    rig.memory.said(QStringLiteral("s1"));
    const ComputerTalk::Pool pool{{QStringLiteral("g1")}, {QStringLiteral("s1"), QStringLiteral("s2")}};
    rig.random.push(0.69);  // the specific list
    rig.random.push(0.0);   // its first unsaid line
    EXPECT_EQ(pool.pick(rig.memory, rig.random), QStringLiteral("s2"));
    EXPECT_EQ(rig.memory.said().last(), QStringLiteral("s2"));
    rig.memory.said(QStringLiteral("x"));
    rig.random.push(0.99);  // s2 was said now: only g1 is fresh, drawn without a choice of lists
    EXPECT_EQ(pool.pick(rig.memory, rig.random), QStringLiteral("g1"));
    // Every line said lately: any of them, said again.
    rig.random.push(0.5);
    EXPECT_EQ(pool.pick(rig.memory, rig.random), QStringLiteral("s2"));
    EXPECT_EQ(ComputerTalk::Pool{}.pick(rig.memory, rig.random), std::nullopt);
}

TEST(MacPool, UnsaidGivesAtMostTheCountInADrawnOrder)
{
    MacRig rig;
    const ComputerTalk::Pool pool{{QStringLiteral("g1"), QStringLiteral("g2")}, {QStringLiteral("s1")}};
    rig.random.push(0.99);  // the first place takes the last line
    rig.random.push(0.0);
    EXPECT_EQ(pool.unsaid(2, {QStringLiteral("g1")}, rig.random), (QStringList{QStringLiteral("g2"), QStringLiteral("s1")}));
    EXPECT_EQ(pool.unsaid(5, {}, rig.random).size(), 3);
    EXPECT_TRUE(pool.unsaid(2, {QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("s1")}, rig.random).isEmpty());
}

TEST(ComputerNoticed, AtMostTwoLinesATopicAndNoneDuringACall)
{
    MacRig rig;
    UpdateState state;
    state.installed = QStringLiteral("12.4");
    state.installedOn = rig.clock.now().addDays(-40);
    state.pending = PendingUpdate();
    state.pending->version = QStringLiteral("12.5");
    state.pending->offered = rig.clock.now().addDays(-5);
    state.pending->putOff = 6;
    rig.updates.setState(state);
    DisplayLog::Saved log;
    log.today = DisplayLog::Day{QStringLiteral("2026-03-03"), 4, {}, 2, {}, false, false};
    rig.stageDisplays(log, true, {});
    const ComputerTalk talk = rig.talk();
    ComputerTalk::Facts facts;
    facts.typing = ComputerTalk::Facts::Typing{50, 47};
    const QStringList lines = talk.noticed(facts, {14, 0, 3}, rig.clock.now());
    // Displays: N3 and N7; updates: many rows, two of them.
    EXPECT_EQ(lines.size(), 4) << mactest::fired(lines).join(u' ').toStdString();
    QStringList named = mactest::fired(lines.mid(0, 2));
    named.sort();
    EXPECT_EQ(named, (QStringList{QStringLiteral("N3|4"), QStringLiteral("N7|50|47")}));
    facts.onCall = true;
    EXPECT_TRUE(talk.noticed(facts, {14, 0, 3}, rig.clock.now()).isEmpty());
}

TEST(ComputerNewsLine, TheTakenItemIsGoneEvenWhenNoLineComes)
{
    MacRig rig;
    ComputerTalk talk = rig.talk();
    QTemporaryDir folder;
    KeyStore store(folder.filePath(QStringLiteral("days.json")), rig.clock);
    const KeyHistory history(store);
    rig.random.setFallback(0.9);  // no persona take
    rig.news.post(ComputerNight{}, rig.clock.now());  // the rig's deck has no night lines: nothing to say
    EXPECT_EQ(talk.news(history, MascotState{}, rig.clock.now()), std::nullopt);
    EXPECT_TRUE(rig.news.waiting().isEmpty());
    EXPECT_TRUE(rig.news.latest());  // never cleared

    rig.news.post(SystemUpdateWatch::News::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, rig.clock.now());
    const auto line = talk.news(history, MascotState{}, rig.clock.now());
    ASSERT_TRUE(line);
    EXPECT_TRUE(mactest::fired({*line}).first().startsWith(u"installed")) << line->toStdString();
    EXPECT_EQ(rig.memory.said().last(), *line);
    EXPECT_EQ(talk.news(history, MascotState{}, rig.clock.now()), std::nullopt);  // nothing waits
}
