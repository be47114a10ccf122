#include "activity/KeyNames.h"
#include "activity/RecordsTestSupport.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakeKeyLayout.h"
#include "talk/Today.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using talktest::fired;
using talktest::without;

const QStringList calendarLines{QStringLiteral("weekdayLines."), QStringLiteral("seasonLines.")};

// A quiet Monday noon in March: dark appearance, nothing about the computer to remark on, a
// month of days known and a few clicks.
struct Moment {
    Talk::Today today;
    Talk::Facts facts;
    QDateTime now{QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc()};
    Moment()
    {
        facts.weekday = 2;
        facts.hour = 12;
        facts.darkMode = true;
        facts.upDays = 1;
        today.daysKnown = 30;
        today.clicks = 100;
    }
};

QStringList situations(const Moment& moment, talktest::EchoVoice& echo)
{
    return fired(Talk::situations(moment.today, moment.facts, moment.now, echo.voice()));
}

struct Row {
    const char* what;
    std::function<void(Moment&)> set;
    QStringList lines;  // beyond the weekday and the season
};

void expectRows(std::initializer_list<Row> rows)
{
    talktest::EchoVoice echo;
    for (const Row& row : rows) {
        Moment moment;
        row.set(moment);
        EXPECT_EQ(without(situations(moment, echo), calendarLines), row.lines) << row.what;
    }
}

} // namespace

TEST(Situations, AQuietFirstMondayInJanuaryHasOnlyTheCalendarsLines)
{
    platform::fake::FakeClock clock(QDateTime(QDate(2026, 1, 5), QTime(12, 0), QTimeZone::utc()));
    QTemporaryDir dir;
    KeyStore store(dir.filePath(QStringLiteral("days.json")), clock);
    KeyHistory history{store};
    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeDisplays displays{1};
    const Talk::Senses senses{names, categories, displays, QStringLiteral("vantel")};
    Talk::Facts facts;
    facts.weekday = 2;
    facts.hour = 12;
    facts.upDays = 1;
    facts.openApps = 10;
    facts.freeGB = 100;
    facts.macName = QStringLiteral("desk");
    talktest::EchoVoice echo;
    EXPECT_EQ(fired(Talk::situations(history, clock.now(), senses, facts, echo.voice())),
              (QStringList{"weekdayLines.monday", "weekdayLines.monday", "seasonLines.winter", "seasonLines.winter",
                           "seasonLines.winter"}));
}

TEST(Situations, KeysOfTheDay)
{
    expectRows({
        {"149 escapes", [](Moment& m) { m.today.escapes = 149; }, {}},
        {"150 escapes", [](Moment& m) { m.today.escapes = 150; }, {"escapeKey|150", "escapeKey|150"}},
        {"enters", [](Moment& m) { m.today.enters = 1800; }, {"enterKey|1,800", "enterKey|1,800"}},
        {"tabs", [](Moment& m) { m.today.tabs = 400; }, {"tabKey|400", "tabKey"}},
        {"caps lock in plain digits", [](Moment& m) { m.today.capsLocks = 2000; }, {"capsLockKey|2000"}},
        {"a fifth spaces", [](Moment& m) { m.today.keys = 2000, m.today.spaces = 400; }, {"spaceShare|20"}},
        {"just under a fifth", [](Moment& m) { m.today.keys = 2000, m.today.spaces = 399; }, {}},
        {"rare letter", [](Moment& m) { m.today.letters = 1800, m.today.favourite = {"q", 300}; }, {"rareLetter|q"}},
        {"common letter", [](Moment& m) { m.today.letters = 1800, m.today.favourite = {"e", 300}; }, {"commonLetter|e"}},
        {"another letter", [](Moment& m) { m.today.letters = 1800, m.today.favourite = {"t", 3000}; },
         {"favouriteLetter|t|3,000"}},
        {"too few letters", [](Moment& m) { m.today.letters = 1499, m.today.favourite = {"q", 300}; }, {}},
        {"vim under 2000 letters", [](Moment& m) { m.today.letters = 1800, m.today.vim = 500; }, {}},
        {"vim", [](Moment& m) { m.today.letters = 2000, m.today.vim = 1440; }, {"vimKeys", "vimKeys|1,440"}},
        {"vim under 22 %", [](Moment& m) { m.today.letters = 2000, m.today.vim = 439; }, {}},
        {"clicks without keys", [](Moment& m) { m.today.keys = 49, m.today.clicks = 150; }, {"clicksNoKeys"}},
        {"keys without clicks", [](Moment& m) { m.today.keys = 5200, m.today.clicks = 40; },
         {"keysNoClicks|5,200", "goalHalfway"}},
        {"more clicking than typing", [](Moment& m) { m.today.keys = 2000, m.today.clicks = 320; }, {"clickHeavy"}},
    });
}

TEST(Situations, EveryShortcutAtItsThreshold)
{
    struct Shortcut {
        const char* rule;
        qint64 Talk::Today::*count;
        qint64 least;
    };
    const Shortcut shortcuts[] = {
        {"quitShortcut", &Talk::Today::quits, 15},           {"closeShortcut", &Talk::Today::closes, 60},
        {"newTabShortcut", &Talk::Today::newTabs, 40},       {"reopenShortcut", &Talk::Today::reopened, 5},
        {"findShortcut", &Talk::Today::finds, 50},           {"selectAllShortcut", &Talk::Today::selectAlls, 40},
        {"redoShortcut", &Talk::Today::redos, 10},           {"reloadShortcut", &Talk::Today::reloads, 60},
        {"screenshotShortcut", &Talk::Today::screenshots, 10}, {"spotlightShortcut", &Talk::Today::spotlights, 40},
        {"interruptShortcut", &Talk::Today::interrupts, 30}, {"commentShortcut", &Talk::Today::comments, 30},
        {"cutShortcut", &Talk::Today::cuts, 30},             {"copyShortcut", &Talk::Today::copies, 100},
    };
    talktest::EchoVoice echo;
    for (const Shortcut& shortcut : shortcuts) {
        Moment moment;
        moment.today.*shortcut.count = shortcut.least - 1;
        EXPECT_EQ(without(situations(moment, echo), calendarLines), QStringList()) << shortcut.rule;
        moment.today.*shortcut.count = shortcut.least;
        const QString line = QString::fromLatin1(shortcut.rule) + u'|' + QString::number(shortcut.least);
        const QStringList expected = QLatin1StringView(shortcut.rule) == "screenshotShortcut" ? QStringList{line, line}
                                                                                              : QStringList{line};
        EXPECT_EQ(without(situations(moment, echo), calendarLines), expected) << shortcut.rule;
    }
}

TEST(Situations, TheLeadingKindsLinesTellTheTimeInTheirPlace)
{
    expectRows({
        {"browser", [](Moment& m) { m.today.kind = Talk::Today::KindTime{Talk::AppKind::browser, 5400}; },
         {"appKindDay.browser", "appKindDay.browser|2 hours", "appKindDay.browser"}},
        {"code", [](Moment& m) { m.today.kind = Talk::Today::KindTime{Talk::AppKind::code, 1800}; },
         {"appKindDay.code|30 minutes", "appKindDay.code", "appKindDay.code"}},
        {"office", [](Moment& m) { m.today.kind = Talk::Today::KindTime{Talk::AppKind::office, 9000}; },
         {"appKindDay.office", "appKindDay.office"}},
        {"ai", [](Moment& m) { m.today.kind = Talk::Today::KindTime{Talk::AppKind::ai, 3600}; },
         {"appKindDay.ai", "appKindDay.ai|an hour", "appKindDay.ai"}},
        {"finder", [](Moment& m) { m.today.kind = Talk::Today::KindTime{Talk::AppKind::finder, 2000}; },
         {"appKindDay.finder|33 minutes"}},
    });
}

TEST(Situations, TimeAndPaceOfTheDay)
{
    const auto at = [](int hour, int minute) { return QDateTime(QDate(2026, 3, 2), QTime(hour, minute), QTimeZone::utc()); };
    expectRows({
        {"early start before 08:00", [&](Moment& m) { m.today.started = 21600, m.now = at(7, 59); }, {}},
        {"early start from 08:00", [&](Moment& m) { m.today.started = 21600, m.now = at(8, 0); }, {"earlyStart|06:00"}},
        {"late start before 13:00", [&](Moment& m) { m.today.started = 45000, m.now = at(12, 59); }, {}},
        {"late start from 13:00", [&](Moment& m) { m.today.started = 45000, m.now = at(13, 0); }, {"lateStart|12:30"}},
        {"an ordinary start", [&](Moment& m) { m.today.started = 30000, m.now = at(15, 0); }, {}},
        {"a long day without pauses",
         [](Moment& m) { m.today.active = 30000, m.today.longest = 7200; },
         {"longStretch|2 hours", "noPauses|8 hours", "longDay|8 hours"}},
        {"many pauses", [](Moment& m) { m.today.active = 12000, m.today.pauses = 6; }, {"manyPauses|6"}},
        {"right clicks and pointer", [](Moment& m) { m.today.rightClicks = 150, m.today.pointer = 7200; },
         {"rightClicker|150", "pointerTime|2 hours"}},
    });
}

TEST(Situations, TodayAgainstOtherDaysAndTheGoal)
{
    expectRows({
        {"ahead of yesterday", [](Moment& m) { m.today.yesterdayByNow = 1000, m.today.keys = 1500; }, {"aheadOfYesterday"}},
        {"behind yesterday", [](Moment& m) { m.today.yesterdayByNow = 3000, m.today.keys = 1400; }, {"behindYesterday"}},
        {"not quite behind", [](Moment& m) { m.today.yesterdayByNow = 3000, m.today.keys = 1500; }, {}},
        {"near the best", [](Moment& m) { m.today.best = 8000, m.today.keys = 7200; }, {"nearBest|800"}},
        {"level with the best", [](Moment& m) { m.today.best = 8000, m.today.keys = 8000; }, {"nearBest|0"}},
        {"a new best", [](Moment& m) { m.today.best = 8000, m.today.keys = 8001; }, {"newBest|8,001"}},
        {"halfway", [](Moment& m) { m.today.keys = 5999; }, {"goalHalfway"}},
        {"past halfway", [](Moment& m) { m.today.keys = 6000; }, {}},
        {"near the goal", [](Moment& m) { m.today.keys = 9500; }, {"goalNear|500"}},
        {"at the goal", [](Moment& m) { m.today.keys = 10000; }, {}},
        {"double the goal", [](Moment& m) { m.today.keys = 20000; }, {"goalDouble"}},
        {"a million crossed today", [](Moment& m) { m.today.allTime = 1'000'300, m.today.keys = 500; },
         {"allTimeMilestone|1M"}},
        {"a million crossed before", [](Moment& m) { m.today.allTime = 1'000'300, m.today.keys = 200; },
         {"allTimeTotal|1M"}},
        {"half a million crossed", [](Moment& m) { m.today.allTime = 500'100, m.today.keys = 200; },
         {"allTimeMilestone|500K"}},
        {"streak", [](Moment& m) { m.today.streak = 10; }, {"longStreak|10"}},
        {"busy newcomer", [](Moment& m) { m.today.keys = 3000, m.today.daysKnown = 2; }, {"busyNewcomer"}},
        {"two screens", [](Moment& m) { m.today.screens = 2; }, {"twoScreens"}},
        {"three screens", [](Moment& m) { m.today.screens = 3; }, {"manyScreens|3"}},
    });
}

TEST(Situations, TheComputer)
{
    const auto battery = [](int percent, bool charging) { return Talk::Facts::Battery{percent, charging}; };
    expectRows({
        {"full on the charger", [&](Moment& m) { m.facts.battery = battery(97, true); }, {"fullOnCharger"}},
        {"8 % on battery", [&](Moment& m) { m.facts.battery = battery(8, false); }, {"batteryLow|8"}},
        {"15 % on battery", [&](Moment& m) { m.facts.battery = battery(15, false); }, {}},
        {"30 % on battery", [&](Moment& m) { m.facts.battery = battery(30, false); }, {"batteryLowish|30"}},
        {"36 % on battery", [&](Moment& m) { m.facts.battery = battery(36, false); }, {}},
        {"8 % charging", [&](Moment& m) { m.facts.battery = battery(8, true); }, {}},
        {"long uptime", [](Moment& m) { m.facts.upDays = 30; }, {"longUptime|30"}},
        {"fresh boot", [](Moment& m) { m.facts.upDays = 0; }, {"freshBoot"}},
        {"few apps", [](Moment& m) { m.facts.openApps = 3; }, {"fewApps|3"}},
        {"many apps", [](Moment& m) { m.facts.openApps = 25; }, {"manyApps|25"}},
        {"disk almost full", [](Moment& m) { m.facts.freeGB = 4; }, {"diskAlmostFull|4"}},
        {"disk roomy", [](Moment& m) { m.facts.freeGB = 500; }, {"diskRoomy|500"}},
        {"light at night",
         [](Moment& m) {
             m.facts.darkMode = false, m.facts.hour = 23, m.facts.minute = 15;
             m.now = QDateTime(QDate(2026, 3, 2), QTime(23, 15), QTimeZone::utc());
         },
         {"lightAtNight|23:15"}},
        {"dark at night",
         [](Moment& m) { m.now = QDateTime(QDate(2026, 3, 2), QTime(23, 15), QTimeZone::utc()); }, {}},
        // Plain substring tests on the lowered name: "pro" inside any word counts.
        {"pro", [](Moment& m) { m.facts.macName = "ana's laptop pro"; }, {"macPro|ana's laptop pro"}},
        {"pro inside a word", [](Moment& m) { m.facts.macName = "improv"; }, {"macPro|improv"}},
        {"air before mini", [](Moment& m) { m.facts.macName = "repair mini"; }, {"macAir|repair mini"}},
        {"mini", [](Moment& m) { m.facts.macName = "minibox"; }, {"macMini|minibox"}},
    });
}

TEST(Situations, TheWeekdayAndTheSeason)
{
    talktest::EchoVoice echo;
    const auto weekdayLines = [&](int weekday, int hour, int minute) {
        Moment moment;
        moment.facts.weekday = weekday;
        moment.now = QDateTime(QDate(2026, 3, 2), QTime(hour, minute), QTimeZone::utc());
        return situations(moment, echo).filter(QStringLiteral("weekdayLines.")).size();
    };
    EXPECT_EQ(weekdayLines(1, 17, 59), 1);
    EXPECT_EQ(weekdayLines(1, 18, 0), 2);
    EXPECT_EQ(weekdayLines(6, 13, 59), 1);
    EXPECT_EQ(weekdayLines(6, 14, 0), 2);
    for (int weekday : {2, 3, 4, 5, 7})
        EXPECT_EQ(weekdayLines(weekday, 9, 0), 2) << weekday;

    // The same grouping of months wherever the user is.
    const char* seasons[] = {"winter", "winter", "spring", "spring", "spring", "summer",
                             "summer", "summer", "autumn", "autumn", "autumn", "winter"};
    for (int month = 1; month <= 12; ++month) {
        Moment moment;
        moment.now = QDateTime(QDate(2026, month, 10), QTime(12, 0), QTimeZone::utc());
        const QString season = QStringLiteral("seasonLines.") + QLatin1StringView(seasons[month - 1]);
        EXPECT_EQ(situations(moment, echo).filter(QStringLiteral("seasonLines.")), (QStringList{season, season, season}))
            << month;
    }
}

TEST(Situations, ALineWithoutATextInTheLanguageIsLeftOutAlone)
{
    for (Language language : {Language::english, Language::turkish}) {
        talktest::EchoVoice echo(language);
        Words::Deck deck = talktest::echoDeck();
        const Talk::LinePair& second = Talk::situationLines()[1];  // the second escape line
        ASSERT_EQ(QLatin1StringView(second.rule), "escapeKey");
        deck.said->remove(QString::fromLatin1(language == Language::turkish ? second.turkish : second.key));
        echo.words.install(deck);
        Moment moment;
        moment.today.escapes = 150;
        moment.today.tabs = 400;
        EXPECT_EQ(without(situations(moment, echo), calendarLines), (QStringList{"escapeKey|150", "tabKey|400", "tabKey"}))
            << language.rawValue().toStdString();
    }
}

TEST(Situations, CountsNearTheLimitOfAHandEditedFileAreStillCompared)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    expectRows({
        {"a huge day", [](Moment& m) { m.today.yesterdayByNow = huge / 2, m.today.keys = huge, m.today.best = 5000; },
         {"aheadOfYesterday", "newBest|9,223,372,036,854,775,807", "goalDouble"}},
        {"huge clicks", [](Moment& m) { m.today.clicks = huge, m.today.keys = huge; }, {"clickHeavy", "goalDouble"}},
    });
}
