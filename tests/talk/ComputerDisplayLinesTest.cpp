#include "MacRig.h"

#include <gtest/gtest.h>

using mactest::MacRig;
using Kind = watchers::Display::Kind;
using News = DisplayWatch::News;

namespace {

QDateTime on(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());  // 2 is a Monday
}

struct Said {
    QStringList general;
    QStringList specific;
};

struct DisplayLines : ::testing::Test, MacRig {
    Said lines(const News::What& what, const QDateTime& at, const ComputerTalk::Facts& facts = {})
    {
        ComputerTalk::Pool pool;
        talk().displayNews(what, facts, at, pool);
        return {mactest::fired(pool.general), mactest::fired(pool.specific)};
    }
    QStringList specific(const News::What& what, const QDateTime& at, const ComputerTalk::Facts& facts = {})
    {
        return lines(what, at, facts).specific;
    }
    static News::Connected plugged(watchers::Display d, bool firstTime = false) { return {std::move(d), firstTime, 1, 2}; }
    static watchers::Display monitor(int width = 2560, int height = 1440, int hertz = 60)
    {
        return mactest::display(Kind::monitor, width, height, QStringLiteral("Dell U2720Q"), hertz);
    }
};

ComputerTalk::Facts typed(int big, int laptop)
{
    ComputerTalk::Facts facts;
    facts.typing = ComputerTalk::Facts::Typing{big, laptop};
    return facts;
}

} // namespace

TEST_F(DisplayLines, AMonitorPluggedInOnATuesdayMorning)
{
    const Said said = lines(plugged(monitor(), true), on(3, 9));
    EXPECT_EQ(said.general, (QStringList{"K1", "K2|dell u2720q", "K3", "plugged into dell u2720q. desk mode: on"}));
    EXPECT_EQ(said.specific, (QStringList{"G8|dell u2720q|dell u2720q", "R3|09:00"}));
}

TEST_F(DisplayLines, TheScreensShape)
{
    struct Case {
        watchers::Display display;
        QStringList expected;
    };
    const Case cases[] = {
        {monitor(3440, 1440), {"G1|3440×1440", "G2", "R3|09:00"}},
        {monitor(5120, 2880), {"G3", "G4|5120", "R3|09:00"}},
        {mactest::display(Kind::tv, 3840, 2160), {}},
        {monitor(1366, 768), {"G7|1366×768", "R3|09:00"}},
        {monitor(1920, 1080), {"R3|09:00"}},
        {mactest::display(Kind::projector, 1366, 768), {}},
        {monitor(2560, 1440, 120), {"G5|120", "R3|09:00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(specific(plugged(c.display), on(3, 9)), c.expected) << c.display.width << "x" << c.display.height;
}

TEST_F(DisplayLines, AFastMonitorWithAGameInFrontButNotAFastTelevision)
{
    workspace.setFrontApp(QStringLiteral("org.example.Quake"));
    categories.apps.insert(QStringLiteral("org.example.Quake"), {QStringLiteral("Game")});
    EXPECT_EQ(specific(plugged(monitor(2560, 1440, 120)), on(3, 14)), (QStringList{"G5|120", "G6|120"}));
    EXPECT_EQ(specific(plugged(mactest::display(Kind::tv, 1920, 1080, QStringLiteral("TV"), 120)), on(3, 14)),
              QStringList());
}

TEST_F(DisplayLines, TypingFasterOnOneSide)
{
    EXPECT_EQ(specific(plugged(monitor()), on(3, 14), typed(52, 49)), QStringList{"K7|52|49"});
    EXPECT_EQ(specific(plugged(monitor()), on(3, 14), typed(51, 49)), QStringList());
    EXPECT_EQ(specific(plugged(monitor()), on(3, 14), typed(49, 52)), QStringList{"K8|52|49"});
    EXPECT_EQ(specific(News::Clamshell{monitor()}, on(3, 14), typed(52, 49)), QStringList{"C6|52|49"});
    speak("tr");
    EXPECT_EQ(specific(plugged(monitor()), on(3, 14), typed(49, 52)), QStringList{"tr:K8|49|52"});
}

TEST_F(DisplayLines, DisconnectionsByHowLongAndWhen)
{
    const auto gone = [](std::optional<int> minutes) { return News::Disconnected{mactest::display(Kind::monitor, 2560, 1440), minutes}; };
    EXPECT_EQ(specific(gone(59), on(3, 9)), QStringList());
    EXPECT_EQ(specific(gone(60), on(3, 9)), QStringList{"D9|an hour"});
    EXPECT_EQ(specific(gone(5), on(7, 17, 30)), QStringList());  // a Saturday at 17:30
    EXPECT_EQ(specific(gone(5), on(7, 13, 10)), QStringList{"D11"});
    EXPECT_EQ(specific(gone(5), on(3, 17, 30)), QStringList{"D10|17:30"});
    EXPECT_EQ(specific(gone(std::nullopt), on(3, 23, 30)), QStringList{"D12|23:30"});
    EXPECT_EQ(lines(gone(5), on(3, 9)).general, (QStringList{"D2", "D3|dell u2720q", "D4", "D5"}));
}

TEST_F(DisplayLines, TheMonitorsHourAndDay)
{
    EXPECT_EQ(specific(plugged(monitor()), on(2, 9)), QStringList{"R1"});             // Monday
    EXPECT_EQ(specific(plugged(monitor()), on(3, 9)), QStringList{"R3|09:00"});       // Tuesday
    EXPECT_EQ(specific(plugged(monitor()), on(8, 9)), QStringList{"R2|sunday"});      // Sunday
    EXPECT_EQ(specific(plugged(monitor()), on(4, 23, 30)), QStringList{"R4|23:30"});  // Wednesday night
}

TEST_F(DisplayLines, ClamshellAndMirroringEvents)
{
    const Said desk = lines(News::Clamshell{monitor()}, on(3, 18, 30));
    EXPECT_EQ(desk.general, (QStringList{"C1", "C2", "C3|dell u2720q"}));
    EXPECT_EQ(desk.specific, QStringList{"C4|dell u2720q"});  // evening dimming is on by default
    defaults.set(QStringLiteral("dimsScreen"), false);
    EXPECT_EQ(specific(News::Clamshell{monitor()}, on(3, 18, 30)), QStringList());
    const Said mirrored = lines(News::Mirroring{monitor()}, on(3, 23, 30));
    EXPECT_EQ(mirrored.general, (QStringList{"M1", "M2", "M3|dell u2720q"}));
    EXPECT_EQ(mirrored.specific, QStringList{"M7|23:30"});
}

TEST_F(DisplayLines, DisplayNamesStandInsideASentence)
{
    const auto named = [this](const QString& name) {
        return talk().displayName(mactest::display(Kind::monitor, 1920, 1080, name));
    };
    EXPECT_EQ(named(QStringLiteral("   ")), QStringLiteral("the monitor"));
    EXPECT_EQ(named(QStringLiteral("İZMİR EKRAN")), QStringLiteral("izmir ekran"));
    EXPECT_EQ(named(QStringLiteral("  OFFICE SCREEN\t")), QStringLiteral("office screen"));
    speak("tr");
    EXPECT_EQ(named(QStringLiteral(" ")), QStringLiteral("monitör"));
}

TEST_F(DisplayLines, ADealtLanguageWithoutALinesTextLeavesOnlyThatLineOut)
{
    Words::Deck deck = echoDeck();
    deck.language = QStringLiteral("de");
    deck.phrases = *deck.said;
    deck.phrases->remove(KeyedLines::table(QStringLiteral("mac-displays"))[QStringLiteral("K1")].english);
    words.install(deck);
    speak("de");
    const Said said = lines(plugged(monitor(), true), on(3, 9));
    EXPECT_EQ(said.general, (QStringList{"K2|dell u2720q", "K3"}));  // nor the line written in English
    EXPECT_EQ(said.specific, (QStringList{"G8|dell u2720q|dell u2720q", "R3|09:00"}));
}
