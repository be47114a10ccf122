#include "MacRig.h"

#include <gtest/gtest.h>

using mactest::MacRig;
using Update = SystemUpdateWatch::News;

namespace {

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());  // 2 is a Monday
}

PendingUpdate pending(const QString& version, qint64 putOff = 0, const QString& name = QStringLiteral("Debian"))
{
    PendingUpdate p;
    p.version = version;
    p.name = name;
    p.putOff = putOff;
    return p;
}

// Only the names of the rows, in order.
QStringList rows(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : mactest::fired(lines))
        names.append(line.section(u'|', 0, 0));
    return names;
}

struct UpdateLines : ::testing::Test, MacRig {
    UpdateLines() { words.install(withPath()); }
    // The echo deck with the update path's own English text and no Turkish one.
    static Words::Deck withPath()
    {
        Words::Deck deck = echoDeck();
        deck.said->insert(QStringLiteral("af51fd3a2b275e6d"), QStringLiteral("the software updater"));
        deck.said->remove(QStringLiteral("390a548c9555227a"));
        return deck;
    }
    ComputerTalk::Pool news(const Update::What& what, const QDateTime& now, const ComputerTalk::Facts& facts = {})
    {
        ComputerTalk::Pool pool;
        talk().updateNews(what, facts, now, pool);
        return pool;
    }
    ComputerTalk::Pool noticed(const QDateTime& now, const ComputerTalk::Facts& facts = {})
    {
        ComputerTalk::Pool pool;
        const QDateTime local = now;
        talk().noticeUpdates({local.time().hour(), local.time().minute(), local.date().dayOfWeek() % 7 + 1}, facts, now, pool);
        return pool;
    }
};

} // namespace

TEST_F(UpdateLines, AnOfferedUpdateByNameHourAndDay)
{
    const ComputerTalk::Pool rc = news(Update::Offered{[] {
                                      PendingUpdate p = pending(QStringLiteral("13.0"), 0, QStringLiteral("Debian 13 Release CANDIDATE"));
                                      p.beta = true;
                                      return p;
                                  }()},
                                  at(3, 19, 59));
    EXPECT_EQ(mactest::fired(rc.general), (QStringList{"offered1|13.0|the software updater", "offered2|13.0|the software updater",
                                                       "offered3|13.0|the software updater"}));
    EXPECT_EQ(rows(rc.specific), QStringList{"offered4"});
    EXPECT_EQ(rows(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(3, 20)).specific), QStringList{"offered10"});
    EXPECT_EQ(mactest::fired(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(7, 21)).specific),
              (QStringList{"offered9|12.6|saturday|the software updater", "offered10|12.6"}));
    ComputerTalk::Facts late;
    late.lateNight = true;
    EXPECT_EQ(rows(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(3, 9), late).specific), QStringList{"offered10"});
}

TEST_F(UpdateLines, RowsThatReadTheReading)
{
    UpdateState state;
    state.lastTook = 6;
    updates.setState(state);
    EXPECT_EQ(rows(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(3, 9)).specific), QStringList());
    EXPECT_EQ(rows(news(Update::Installed{QStringLiteral("12.5"), QStringLiteral("12.6")}, at(3, 9)).specific),
              QStringList{"installed5"});
    state.lastTook = 7;
    state.automatic = true;
    updates.setState(state);
    EXPECT_EQ(rows(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(3, 9)).specific),
              (QStringList{"offered7", "offered8"}));
    state.lastTook = 2;
    state.automatic = false;
    updates.setState(state);
    EXPECT_EQ(rows(news(Update::Installed{QStringLiteral("12.5"), QStringLiteral("12.6")}, at(3, 9)).specific), QStringList());
}

TEST_F(UpdateLines, PutOffsFromTheFifthOnWithTheTurkishOrderTurned)
{
    EXPECT_EQ(rows(news(Update::PutOff{pending(QStringLiteral("12.6"), 4)}, at(3, 9)).specific), QStringList());
    EXPECT_EQ(mactest::fired(news(Update::PutOff{pending(QStringLiteral("12.6"), 5)}, at(3, 9)).specific),
              QStringList{"putOff4|5|12.6"});
    EXPECT_EQ(mactest::fired(news(Update::PutOff{pending(QStringLiteral("12.6"), 5)}, at(3, 9)).general),
              (QStringList{"putOff1|12.6|5", "putOff2|12.6|5", "putOff3|12.6"}));
    speak("tr");
    EXPECT_EQ(mactest::fired(news(Update::PutOff{pending(QStringLiteral("12.6"), 5)}, at(3, 9)).specific),
              QStringList{"tr:putOff4|12.6|5"});
}

TEST_F(UpdateLines, APutOffAfterASleeplessNight)
{
    ComputerNight night;
    night.left = at(3, 1);
    night.back = at(3, 7);
    night.isNight = true;
    stageNights({night});
    EXPECT_EQ(rows(news(Update::PutOff{pending(QStringLiteral("12.6"), 1)}, at(3, 9)).specific), QStringList{"putOff5"});
    night.slept = at(3, 2);
    stageNights({night});
    EXPECT_EQ(rows(news(Update::PutOff{pending(QStringLiteral("12.6"), 1)}, at(3, 9)).specific), QStringList());
}

TEST_F(UpdateLines, InstalledByMajorNumberStreakAndWhatWaitsNext)
{
    const auto specificRows = [this](const QString& from, const QString& to, const ComputerTalk::Facts& facts = {}) {
        return rows(news(Update::Installed{from, to}, at(3, 9), facts).specific);
    };
    EXPECT_EQ(specificRows(QStringLiteral("14.7.2"), QStringLiteral("15.0")), QStringList{"installed6"});
    EXPECT_EQ(specificRows(QStringLiteral("15.1"), QStringLiteral("15.2")), QStringList());
    EXPECT_EQ(specificRows(QString(), QStringLiteral("15.2")), QStringList{"installed6"});
    ComputerTalk::Facts streak;
    streak.streak = 2;
    EXPECT_EQ(specificRows(QStringLiteral("15.1"), QStringLiteral("15.2"), streak), QStringList{"installed4"});
    UpdateState state;
    state.pending = pending(QStringLiteral("15.3.1"));
    updates.setState(state);
    EXPECT_EQ(mactest::fired(news(Update::Installed{QStringLiteral("15.2"), QStringLiteral("15.3")}, at(3, 9)).specific),
              QStringList{"installed7|15.3|15.3.1|the software updater"});
    state.pending = pending(QStringLiteral("15.3"));
    updates.setState(state);
    EXPECT_EQ(specificRows(QStringLiteral("15.2"), QStringLiteral("15.3")), QStringList());
    EXPECT_EQ(ComputerTalk::majorOf(QStringLiteral("15.4.1")), 15);
    EXPECT_EQ(ComputerTalk::majorOf(QStringLiteral("26")), 26);
    EXPECT_EQ(ComputerTalk::majorOf(QStringLiteral(" 15.4")), 0);
    EXPECT_EQ(ComputerTalk::majorOf(QStringLiteral("..12")), 12);
}

TEST_F(UpdateLines, TheUpdatePathFallsBackToEnglishThenToNothing)
{
    speak("tr");
    EXPECT_EQ(talk().updatePath(), QStringLiteral("the software updater"));  // no Turkish text in this deck
    words.install(echoDeck());
    EXPECT_EQ(talk().updatePath(), QStringLiteral("390a548c9555227a|{0}|{1}|{2}|{3}"));  // its own Turkish text
    speak("en");
    Words::Deck bare;
    bare.build = QStringLiteral("bare");
    bare.said = QHash<QString, QString>{{QStringLiteral("8e8e80726ada7958"), QStringLiteral("{0} is here: {1}")}};
    words.install(bare);
    EXPECT_EQ(talk().updatePath(), QString());
    EXPECT_EQ(news(Update::Offered{pending(QStringLiteral("12.6"))}, at(3, 9)).general, QStringList{"12.6 is here: "});
}

TEST_F(UpdateLines, NoticedWithNothingReadNothingWaitingAndAnInstallsAge)
{
    EXPECT_TRUE(noticed(at(3, 9)).general.isEmpty());
    UpdateState state;
    state.installed = QStringLiteral("12.5");
    state.installedOn = at(1, 8);  // two days and an hour before
    updates.setState(state);
    EXPECT_EQ(mactest::fired(noticed(at(3, 9)).general),
              (QStringList{"19|12.5|march 1", "21|12.5|the software updater"}));
    EXPECT_EQ(rows(noticed(at(4, 9)).general), QStringList{"21"});
    EXPECT_EQ(rows(noticed(at(31, 9)).general), (QStringList{"20", "21"}));
    speak("tr");
    EXPECT_EQ(mactest::fired(noticed(at(3, 9)).general).first(), QStringLiteral("tr:19|1 mart|12.5"));
}

TEST_F(UpdateLines, NoticedWhileAnUpdateWaits)
{
    UpdateState state;
    state.installed = QStringLiteral("12.5");
    state.pending = pending(QStringLiteral("12.6"));
    state.pending->offered = at(3, 8);
    updates.setState(state);
    EXPECT_EQ(rows(noticed(at(3, 9)).general), (QStringList{"2", "6"}));  // offered today; installs by hand
    state.pending->offered = at(1, 23);
    state.pending->putOff = 1;
    state.automatic = true;
    updates.setState(state);
    const ComputerTalk::Pool two = noticed(at(3, 9));
    EXPECT_EQ(mactest::fired(two.general).first(), QStringLiteral("1|12.6|2|the software updater"));
    EXPECT_EQ(rows(two.specific), QStringList{"4"});  // waiting two days: no row 7 yet
    state.pending->offered = std::nullopt;
    state.pending->putOff = 5;
    state.lastTook = 6;
    updates.setState(state);
    const ComputerTalk::Pool unknown = noticed(at(3, 9));
    EXPECT_EQ(rows(unknown.general), QStringList{"2"});
    EXPECT_EQ(mactest::fired(unknown.specific), QStringList{"5|5|12.6"});
    speak("tr");
    EXPECT_EQ(mactest::fired(noticed(at(3, 9)).specific), QStringList{"tr:5|12.6|5"});
}

TEST_F(UpdateLines, NoticedByTheClockTheWeekAndTheUser)
{
    UpdateState state;
    state.installed = QStringLiteral("12.5");
    state.automatic = true;
    state.putOffEver = 10;
    state.putOffSince = at(2, 9);
    state.pending = pending(QStringLiteral("12.6"));
    updates.setState(state);
    ComputerTalk::Facts facts;
    facts.bedtime = 1380;
    facts.fatigue = 1.0;
    facts.upDays = 7;
    const auto specificAt = [&](int day, int hour, int minute) { return rows(noticed(at(day, hour, minute), facts).specific); };
    EXPECT_EQ(specificAt(3, 21, 0), (QStringList{"9", "10", "11"}));
    EXPECT_EQ(specificAt(3, 20, 59), (QStringList{"10", "11"}));
    EXPECT_EQ(specificAt(3, 23, 0), (QStringList{"9", "10", "11"}));
    EXPECT_EQ(specificAt(3, 23, 1), (QStringList{"10", "11"}));
    facts.bedtime = 30;
    EXPECT_EQ(specificAt(3, 23, 0), (QStringList{"9", "10", "11"}));
    const QStringList friday = rows(noticed(at(6, 9)).general);
    EXPECT_TRUE(friday.contains(u"15") && !friday.contains(u"14"));
    const QStringList saturday = rows(noticed(at(7, 9)).general);
    EXPECT_TRUE(saturday.contains(u"14") && !saturday.contains(u"15"));
    EXPECT_TRUE(mactest::fired(noticed(at(3, 9)).general).contains(u"17|march 2026|10"));
}

TEST_F(UpdateLines, TheSettingsAppInFrontButNotAnEditor)
{
    UpdateState state;
    state.pending = pending(QStringLiteral("12.6"));
    updates.setState(state);
    categories.apps.insert(QStringLiteral("org.gnome.Settings"), {QStringLiteral("GTK"), QStringLiteral("Settings")});
    categories.apps.insert(QStringLiteral("org.gnome.TextEditor"), {QStringLiteral("Utility"), QStringLiteral("TextEditor")});
    workspace.setFrontApp(QStringLiteral("org.gnome.Settings"));
    EXPECT_EQ(rows(noticed(at(3, 9)).specific), QStringList{"12"});
    workspace.setFrontApp(QStringLiteral("org.gnome.TextEditor"));
    EXPECT_EQ(rows(noticed(at(3, 9)).specific), QStringList());
    workspace.setFrontApp(QStringLiteral("org.gnome.Settings"));
    defaults.set(QStringLiteral("tracksApps"), false);
    EXPECT_EQ(rows(noticed(at(3, 9)).specific), QStringList());
}

TEST_F(UpdateLines, PersonasDrawFirstAndSpeakFourTimesInTen)
{
    const Update::What offered = Update::Offered{pending(QStringLiteral("12.6"))};
    const auto take = [this](MascotCharacter who, const ComputerNews::What& what, double draw) {
        random.push(draw);
        ComputerTalk::Pool pool;
        talk().persona(who, what, pool);
        EXPECT_TRUE(pool.general.isEmpty());
        return mactest::fired(pool.specific);
    };
    watchers::Display wide = mactest::display(watchers::Display::Kind::monitor, 2560, 1440);
    const ComputerNews::What connected = DisplayWatch::News::What(DisplayWatch::News::Connected{wide, false, 1, 2});
    EXPECT_EQ(take(MascotCharacter::pixel, connected, 0.39), QStringList{"pixel.display|2560×1440"});
    EXPECT_EQ(take(MascotCharacter::pixel, connected, 0.4), QStringList());
    EXPECT_EQ(take(MascotCharacter::razare, connected, 0.0), QStringList{"razare.display"});
    EXPECT_EQ(take(MascotCharacter::boo, offered, 0.0), QStringList{"boo.update|12.6|the software updater"});
    EXPECT_EQ(take(MascotCharacter::indy, offered, 0.0), QStringList{"indy.update|the software updater|12.6"});
    ComputerNight night;
    EXPECT_EQ(take(MascotCharacter::razare, night, 0.0), QStringList());
    night.isNight = true;
    EXPECT_EQ(take(MascotCharacter::razare, night, 0.0), QStringList{"razare.night"});
    const ComputerNews::What none[] = {
        DisplayWatch::News::What(DisplayWatch::News::Disconnected{wide, 5}),
        DisplayWatch::News::What(DisplayWatch::News::Mirroring{wide}),
        DisplayWatch::News::What(DisplayWatch::News::Clamshell{wide}),
        Update::What(Update::Installed{QStringLiteral("12.5"), QStringLiteral("12.6")}),
    };
    for (const ComputerNews::What& what : none)
        EXPECT_EQ(take(MascotCharacter::razare, what, 0.0), QStringList());
    speak("tr");  // the deck's own Turkish text for indy's update line is never read
    EXPECT_EQ(take(MascotCharacter::indy, offered, 0.0),
              QStringList{"işte orada: the software updater. debian 12.6. gösteriyorum"});
}
