// A friend panel's header and the "more" menus headless: the friends-since counts and texts, the
// line under the nickname and its colour, the nickname's help, and the menu's two-click arming.
#include "ui/ActionMenu.h"
#include "friends-screen/FriendEntries.h"
#include "friends-screen/FriendHeader.h"
#include "friends-screen/FriendPanelModel.h"
#include "friends-screen/StatsSeen.h"
#include "games/HideAndSeek.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeClock.h"
#include "talk/LastSeenWords.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using friendheader::Arrival;

// ---- friends since

struct SinceCase {
    const char* what;
    QDateTime since;
    QDateTime now;
    int days;
    const char* wide;
    const char* narrow;
};

std::ostream& operator<<(std::ostream& os, const SinceCase& c)
{
    return os << c.what;
}

const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
const QDateTime tenPast(QDate(2026, 3, 10), QTime(0, 10), berlin);
QDateTime daysBack(int days)
{
    return tenPast.addDays(-days).addSecs(6 * 3600);  // later in that day than the clock is now
}

class FriendsSince : public ::testing::TestWithParam<SinceCase> {};

TEST_P(FriendsSince, CountsCalendarDaysAndNamesThem)
{
    Words words;
    const SinceCase& c = GetParam();
    const int days = friendheader::daysAsFriends(c.since, c.now);
    EXPECT_EQ(days, c.days);
    const friendheader::FriendsFor texts = friendheader::friendsFor(days);
    EXPECT_EQ(texts.wide.text(words), QString::fromUtf8(c.wide));
    EXPECT_EQ(texts.narrow.text(words), QString::fromUtf8(c.narrow));
}

INSTANTIATE_TEST_SUITE_P(Counts, FriendsSince, ::testing::Values(
    SinceCase{"five minutes ago", tenPast.addSecs(-300), tenPast, 0, "friends since today", "today"},
    SinceCase{"23:50 yesterday at 00:10", tenPast.addSecs(-1200), tenPast, 1, "friends since yesterday", "1 d"},
    SinceCase{"59 days", daysBack(59), tenPast, 59, "friends for 59 days", "59 d"},
    SinceCase{"60 days", daysBack(60), tenPast, 60, "friends for 2 months", "2 mo"},
    SinceCase{"89 days", daysBack(89), tenPast, 89, "friends for 2 months", "2 mo"},
    SinceCase{"719 days", daysBack(719), tenPast, 719, "friends for 23 months", "23 mo"},
    SinceCase{"720 days", daysBack(720), tenPast, 720, "friends for 2 years", "2 y"},
    SinceCase{"1,079 days", daysBack(1079), tenPast, 1079, "friends for 2 years", "2 y"},
    SinceCase{"1,080 days", daysBack(1080), tenPast, 1080, "friends for 3 years", "3 y"},
    SinceCase{"a later day", tenPast.addDays(2), tenPast, -2, "friends since today", "today"},
    // Sent as UTC, read on the clock's day: 23:30 UTC is already the next day in Berlin.
    SinceCase{"read in the clock's zone", QDateTime(QDate(2026, 3, 8), QTime(23, 30), QTimeZone::utc()), tenPast, 1,
              "friends since yesterday", "1 d"},
    // Across the spring change (Berlin, 29 March): one a calendar day, never an hour short of it.
    SinceCase{"across daylight saving time", QDateTime(QDate(2026, 3, 28), QTime(0, 30), berlin),
              QDateTime(QDate(2026, 3, 30), QTime(0, 10), berlin), 2, "friends for 2 days", "2 d"}));

TEST(FriendsSinceHelp, NamesTheFirstDay)
{
    Words words;
    const Phrase help = friendheader::friendsSince(QStringLiteral("Mar 5"));
    EXPECT_EQ(help.text(words), QStringLiteral("friends since Mar 5"));
    EXPECT_EQ(help.key(), QStringLiteral("friends since {0}"));
}

// ---- the nickname's help and the line under it

friendsrecords::Person friendNamed(const QString& nickname)
{
    friendsrecords::Person p;
    p.id = QStringLiteral("f1");
    p.nickname = nickname;
    p.character = QStringLiteral("razare");
    return p;
}

TEST(FriendHeader, TheVersionHelpOnlyWhenTheySayOne)
{
    Words words;
    friendsrecords::Person person = friendNamed(QStringLiteral("bo"));
    EXPECT_FALSE(friendheader::version(person));
    person.version = QStringLiteral("2.4.1");
    EXPECT_EQ(friendheader::version(person)->text(words), QStringLiteral("on vantel 2.4.1"));
    EXPECT_EQ(friendheader::version(person)->key(), QStringLiteral("on vantel {0}"));
}

struct ArrivalRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    const QDateTime now{QDate(2026, 3, 2), QTime(0, 30), QTimeZone::utc()};
    platform::fake::FakeClock clock{now};
    Translations translations{dir.path()};
    Words words;
    InterfaceText texts{defaults, translations, words};
    LastSeenWords lastSeen{defaults, translations, words, clock};
    Fmt fmt{defaults, translations, words};

    ArrivalRig() { defaults.set(platform::keys::language, QStringLiteral("en")); }
    Arrival of(const friendsrecords::Person& person, std::optional<QDateTime> visited = std::nullopt) const
    {
        std::optional<friendsrecords::Visit> visit;
        if (visited) {
            visit.emplace();
            visit->at = ReferenceDate::seconds(*visited);
        }
        return friendheader::arrival(person, now, lastSeen, visit, texts);
    }
    double ms(const QDateTime& at) const { return double(at.toMSecsSinceEpoch()); }
};

TEST(FriendHeader, TheLineUnderTheNicknameTakesTheFirstThatApplies)
{
    ArrivalRig rig;
    friendsrecords::Person person = friendNamed(QStringLiteral("bo"));
    const QDateTime seven(QDate(2026, 3, 2), QTime(7, 0), QTimeZone::utc());

    // Nothing known: where the mascot pops up, in the secondary colour.
    EXPECT_EQ(rig.of(person), (Arrival{QStringLiteral("pops up on their screen where you pick"), Arrival::Tint::secondary}));

    // A visit from them: how long ago, "just now" within the minute.
    EXPECT_EQ(rig.of(person, rig.now.addSecs(-30)).text, QStringLiteral("their mascot dropped by your screen just now"));
    EXPECT_EQ(rig.of(person, rig.now.addSecs(-300)).text,
              QStringLiteral("their mascot dropped by your screen 5 minutes ago"));

    // At their computer now: the presence line wins over the visit, in green.
    person.online = true;
    const Arrival here = rig.of(person, rig.now.addSecs(-300));
    EXPECT_EQ(here.text, *rig.lastSeen.line(friendlist::seen(person), rig.now));
    EXPECT_EQ(here.tint, Arrival::Tint::green);

    // Stepped away: the presence line, not green.
    person.away = true;
    EXPECT_EQ(rig.of(person).tint, Arrival::Tint::secondary);

    // In quiet hours: when it will arrive, in the accent colour, whatever their presence.
    person.away = false;
    person.quietUntil = rig.ms(seven);
    const Arrival quiet = rig.of(person, rig.now.addSecs(-300));
    EXPECT_EQ(quiet.text, QStringLiteral("in quiet hours: it'll arrive at ") + rig.fmt.time(seven));
    EXPECT_TRUE(quiet.text.contains(QStringLiteral("7:00"))) << quiet.text.toStdString();
    EXPECT_EQ(quiet.tint, Arrival::Tint::accent);

    // Gone without a date shares no line: the visit again, then the fallback.
    person = friendNamed(QStringLiteral("bo"));
    person.online = false;
    EXPECT_EQ(rig.of(person).text, QStringLiteral("pops up on their screen where you pick"));
}

// ---- the "more" menu's arming

struct MenuRig {
    std::vector<Chime> chimes;
    QStringList happened;
    ActionMenu menu{{{QStringLiteral("Copy"), std::nullopt, QStringLiteral("doc"), false, false, true,
                      [this] { happened << QStringLiteral("copy"); }},
                     {QStringLiteral("Unfriend"), std::nullopt, QStringLiteral("person.badge.minus"), true, false, true,
                      [this] { happened << QStringLiteral("unfriend"); }},
                     {QStringLiteral("Block"), QStringLiteral("they can't ask again"), QStringLiteral("hand.raised.fill"),
                      true, false, true, [this] { happened << QStringLiteral("block"); }},
                     {QStringLiteral("Reset"), QStringLiteral("starts over"), QStringLiteral("arrow"), false, true, true,
                      [this] { happened << QStringLiteral("reset"); }}},
                    [this](Chime chime) { chimes.push_back(chime); }, [this] { happened << QStringLiteral("close"); }};
};

TEST(ActionMenu, APlainItemClosesThenRuns)
{
    MenuRig rig;
    rig.menu.click(0);
    EXPECT_EQ(rig.happened, (QStringList{QStringLiteral("close"), QStringLiteral("copy")}));
    EXPECT_EQ(rig.chimes, std::vector<Chime>{Chime::click});
}

TEST(ActionMenu, ADestructiveItemArmsThenRunsOnTheSecondClick)
{
    MenuRig rig;
    rig.menu.click(2);
    EXPECT_TRUE(rig.happened.isEmpty());
    EXPECT_EQ(rig.menu.armed(), 2);
    EXPECT_EQ(rig.menu.icon(2), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(rig.menu.title(2, QStringLiteral("Sure? Click again")), QStringLiteral("Sure? Click again"));
    EXPECT_FALSE(rig.menu.showsDetail(2));
    EXPECT_EQ(rig.menu.fill(2), ActionMenu::Fill::armedRed);

    rig.menu.click(2);
    EXPECT_EQ(rig.happened, (QStringList{QStringLiteral("close"), QStringLiteral("block")}));
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::click, Chime::thunk}));
}

TEST(ActionMenu, AConfirmingItemArmsWithTheCheckAndClicksTwice)
{
    MenuRig rig;
    rig.menu.click(3);
    EXPECT_EQ(rig.menu.icon(3), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(rig.menu.fill(3), ActionMenu::Fill::armed);
    rig.menu.click(3);
    EXPECT_EQ(rig.happened.last(), QStringLiteral("reset"));
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::click, Chime::click}));
}

TEST(ActionMenu, ArmingAnotherRowMovesTheArm)
{
    MenuRig rig;
    rig.menu.click(2);
    rig.menu.click(1);
    EXPECT_EQ(rig.menu.armed(), 1);
    EXPECT_TRUE(rig.happened.isEmpty());
    // The first row reads as before: its own symbol, title and detail, no tint.
    EXPECT_EQ(rig.menu.icon(2), QStringLiteral("hand.raised.fill"));
    EXPECT_EQ(rig.menu.title(2, QStringLiteral("Sure? Click again")), QStringLiteral("Block"));
    EXPECT_TRUE(rig.menu.showsDetail(2));
    EXPECT_EQ(rig.menu.fill(2), ActionMenu::Fill::clear);
    // The pointer moving about leaves the arm where it is.
    rig.menu.enter(0);
    rig.menu.leave(0);
    rig.menu.enter(3);
    EXPECT_EQ(rig.menu.armed(), 1);
}

TEST(ActionMenu, LeavingARowAlreadyLeftForTheNextKeepsTheNextLit)
{
    MenuRig rig;
    rig.menu.enter(1);
    EXPECT_EQ(rig.menu.fill(1), ActionMenu::Fill::hoverRed);
    rig.menu.enter(0);
    rig.menu.leave(1);
    EXPECT_EQ(rig.menu.hovered(), 0);
    EXPECT_EQ(rig.menu.fill(0), ActionMenu::Fill::hover);
    rig.menu.leave(0);
    EXPECT_FALSE(rig.menu.hovered());
}

TEST(ActionMenu, ADisabledRowOrNoRowTakesNoClick)
{
    MenuRig rig;
    ActionMenu menu{{{QStringLiteral("New code"), std::nullopt, QStringLiteral("arrow"), false, false, false,
                      [&] { rig.happened << QStringLiteral("code"); }}},
                    [&](Chime chime) { rig.chimes.push_back(chime); }, {}};
    menu.click(0);
    menu.click(-1);
    menu.click(5);
    EXPECT_TRUE(rig.happened.isEmpty());
    EXPECT_TRUE(rig.chimes.empty());
}

// ---- the panel's tab on a change of friend, and the hide-and-seek round that ends in darts

struct PanelRig {
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    HideAndSeek seek{clock};
    FriendPanelState state;
    FriendPanelModel model{{defaults, clock, nullptr, &seek}, state};
};

struct PickCase {
    const char* what;
    PanelTab open;
    composer::Mode mode;
    bool drafting;
    PanelTab after;
};

std::ostream& operator<<(std::ostream& os, const PickCase& c)
{
    return os << c.what;
}

class PickingAnotherFriend : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickingAnotherFriend, KeepsOnlyABegunHelloOrGiftOpen)
{
    const PickCase& c = GetParam();
    PanelRig rig;
    rig.model.setPerson(friendNamed(QStringLiteral("bo")));
    rig.state.setTab(c.open);
    rig.state.setMode(c.mode);
    rig.state.setDrafting(c.drafting);
    friendsrecords::Person other = friendNamed(QStringLiteral("ca"));
    other.id = QStringLiteral("f2");
    rig.model.setPerson(other);
    EXPECT_EQ(rig.state.tab(), c.after);
    EXPECT_EQ(rig.state.mode(), c.mode);  // the mode is the composer's: a pick never resets it
}

INSTANTIATE_TEST_SUITE_P(Tabs, PickingAnotherFriend, ::testing::Values(
    PickCase{"from stats", PanelTab::day, composer::Mode::hello, false, PanelTab::day},
    PickCase{"from darts", PanelTab::darts, composer::Mode::gift, true, PanelTab::day},
    PickCase{"from send with nothing chosen", PanelTab::send, composer::Mode::hello, false, PanelTab::day},
    PickCase{"from send with a note", PanelTab::send, composer::Mode::hello, true, PanelTab::send},
    PickCase{"from send with a gift", PanelTab::send, composer::Mode::gift, true, PanelTab::send}));

TEST(FriendPanelModel, AFreshRecordOfTheSameFriendMovesNothing)
{
    PanelRig rig;
    friendsrecords::Person bo = friendNamed(QStringLiteral("bo"));
    rig.state.setTab(PanelTab::darts);
    rig.model.setPerson(bo);  // the first friend shown: the tab stays as it was kept
    EXPECT_EQ(rig.state.tab(), PanelTab::darts);
    bo.nickname = QStringLiteral("bo2");
    rig.model.setPerson(bo);
    EXPECT_EQ(rig.state.tab(), PanelTab::darts);
}

TEST(FriendPanelModel, ARoundRevealedInTheFriendsDartsOpensDarts)
{
    PanelRig rig;
    rig.model.setPerson(friendNamed(QStringLiteral("bo")));
    const HideAndSeek::Spot darts{std::nullopt, HideAndSeek::Nook::friendDarts};
    rig.seek.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::wheel});
    EXPECT_EQ(rig.state.tab(), PanelTab::day);
    rig.seek.setRevealing(darts);
    EXPECT_EQ(rig.state.tab(), PanelTab::darts);
    // While it stays revealed the user may leave; another change that keeps it does not pull back.
    rig.state.setTab(PanelTab::send);
    rig.seek.setPhase(HideAndSeek::Phase::lost);
    EXPECT_EQ(rig.state.tab(), PanelTab::send);

    // A friends tab built while the nook is revealed opens its panel on darts as it comes up.
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    HideAndSeek seek{clock};
    seek.setRevealing(darts);
    FriendPanelState state;
    FriendPanelModel late{{defaults, clock, nullptr, &seek}, state};
    late.setPerson(friendNamed(QStringLiteral("bo")));
    EXPECT_EQ(state.tab(), PanelTab::day);
    late.appeared();
    EXPECT_EQ(state.tab(), PanelTab::darts);
}

TEST(FriendPanelModel, TheStatsDotShowsOnlyAwayFromStatsAndALookClearsIt)
{
    PanelRig rig;
    friendsrecords::Person bo = friendNamed(QStringLiteral("bo"));
    bo.shared.emplace();
    bo.shared->keys = 1200;
    bo.shared->at = double(rig.clock.now().addSecs(-3600).toMSecsSinceEpoch());
    rig.state.setTab(PanelTab::send);
    rig.model.setPerson(bo);
    EXPECT_TRUE(rig.model.statsDot());
    rig.state.setTab(PanelTab::day);  // opening the friend's day is a look at their numbers
    EXPECT_FALSE(rig.model.statsDot());
    rig.state.setTab(PanelTab::send);
    EXPECT_FALSE(rig.model.statsDot());
    EXPECT_FALSE(StatsSeen::isNew(bo, rig.defaults, rig.clock));
}

} // namespace
