// The friends tab's rules headless: the pager, the list's entries, the card's texts, the typed
// fields, the quiet dial's arithmetic and the quiet hours editor's switch.
#include "friends-screen/FriendEntries.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/PagedList.h"
#include "friends-screen/QuietDialMath.h"
#include "friends-screen/QuietHoursEditorModel.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

friendsrecords::Person someone(const QString& id, std::optional<qint64> coins = std::nullopt)
{
    friendsrecords::Person person;
    person.id = id;
    person.nickname = id;
    person.character = QStringLiteral("razare");
    person.coins = coins;
    return person;
}

TEST(PagedListRules, PagesFitTheHeightWithRoomForTheControls)
{
    struct Case {
        const char* name;
        QList<double> heights;
        double fitting;
        QList<QList<int>> pages;
    };
    const Case cases[] = {
        {"empty", {}, 200, {{}}},
        {"fits exactly", {50, 50, 50}, 168, {{0, 1, 2}}},
        {"four friends in 200", {50, 50, 50, 50}, 200, {{0, 1}, {2, 3}}},
        {"a row taller than the room", {50, 300, 50}, 200, {{0}, {1}, {2}}},
        {"height 0", {50, 38}, 0, {{0}, {1}}},
        {"the label ends a page", {50, 50, 22, 38}, 176, {{0, 1, 2}, {3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paging::pages(c.heights, 6, c.fitting), c.pages);
    }
    // The page turned to is kept, and clamped to the last when the list shrinks.
    EXPECT_EQ(paging::shown(2, 3), 2);
    EXPECT_EQ(paging::shown(2, 2), 1);
    EXPECT_EQ(paging::shown(0, 0), 0);
}

TEST(PagedListRules, TheMeasureCountsOneSpacingForEveryRowTheLastIncluded)
{
    EXPECT_EQ(paging::measure({}, 6), 0);
    EXPECT_EQ(paging::measure({40}, 6), 46);
    EXPECT_EQ(paging::measure({40, 50}, 6), 102);
    // A run whose measure is the height exactly stays on one page; a point less splits it.
    EXPECT_EQ(paging::pages({40, 50}, 6, 102), (QList<QList<int>>{{0, 1}}));
    EXPECT_EQ(paging::pages({40, 50}, 6, 101), (QList<QList<int>>{{0}, {1}}));
}

TEST(FriendListRules, EntriesComeInTheirOrderWithTheirIdsAndHeights)
{
    const auto entries = friendlist::entries({someone("a")}, {someone("b"), someone("c")}, {someone("d")});
    QStringList ids;
    QList<double> heights;
    for (const auto& entry : entries) {
        ids.append(entry.id());
        heights.append(entry.height());
    }
    EXPECT_EQ(ids, (QStringList{"asking-a", "friend-b", "friend-c", "waiting", "asked-d"}));
    EXPECT_EQ(heights, (QList<double>{50, 50, 50, 22, 38}));
    // No waiting requests: no label.
    EXPECT_EQ(friendlist::entries({}, {someone("b")}, {}).size(), 1);
    EXPECT_TRUE(friendlist::entries({}, {}, {}).isEmpty());
}

TEST(FriendListRules, ThePointsRoomIsTheWidestTextAndTheFirstOnATie)
{
    const auto grouped = [](qint64 n) { return QLocale(QStringLiteral("en_US")).toString(n); };
    EXPECT_FALSE(friendlist::pointsRoom({someone("a")}, grouped));
    EXPECT_EQ(friendlist::pointsRoom({someone("a", 999), someone("b", 1000)}, grouped), QStringLiteral("1,000"));
    const auto tagged = [](qint64 n) { return QString::number(n) + (n == 12 ? u'a' : u'b'); };
    EXPECT_EQ(friendlist::pointsRoom({someone("a", 12), someone("b", 34)}, tagged), QStringLiteral("12a"));
}

TEST(OwnCardTexts, QuietSpansAndTheButtonsHelp)
{
    EXPECT_EQ(owncard::quietSpan(1320, 420), QStringLiteral("22–07"));
    EXPECT_EQ(owncard::quietSpan(1350, 420), QStringLiteral("22:30–07:00"));
    EXPECT_EQ(owncard::quietSpan(0, 480), QStringLiteral("00–08"));
    EXPECT_EQ(owncard::quietHelp(600, 600).written(), QStringLiteral("quiet hours: off"));
    EXPECT_EQ(owncard::quietHelp(1320, 480).written(),
              QStringLiteral("quiet hours 22–08: hellos sent to you then wait till they're over"));
    EXPECT_EQ(owncard::quietHelp(1350, 480).written(),
              QStringLiteral("quiet hours 22:30–08:00: hellos sent to you then wait till they're over"));
    EXPECT_EQ(owncard::sharedHelp(0).written(), QStringLiteral("your friends see nothing of your days"));
    EXPECT_EQ(owncard::sharedHelp(1).written(), QStringLiteral("your friends see 1 of your day's numbers"));
    EXPECT_EQ(owncard::sharedHelp(10).written(), QStringLiteral("your friends see 10 of your day's numbers"));
}

TEST(OwnCardTexts, TheFriendsLineCountsOnlyFriends)
{
    EXPECT_EQ(owncard::friendsLine(MascotCharacter::razare, 1).written(), QStringLiteral("razare · 1 friend"));
    EXPECT_EQ(owncard::friendsLine(MascotCharacter::razare, 0).written(), QStringLiteral("razare · 0 friends"));
    EXPECT_EQ(owncard::friendsLine(MascotCharacter::goldie, 2).written(), QStringLiteral("goldie · 2 friends"));
    EXPECT_EQ(owncard::friendsLine(MascotCharacter::razare, 2).key(), QStringLiteral("{0} · {1} friends"));
}

TEST(OwnCardTexts, TheCodeAndTheInviteAsCopied)
{
    EXPECT_EQ(owncard::codeText(QStringLiteral("ABCDEF")), QStringLiteral("ABC-DEF"));
    EXPECT_EQ(owncard::invite(QStringLiteral("ABCDEF")).written(), QStringLiteral("Add me on Vantel! My code is ABC-DEF"));
    // A code of another length is shown as it is, never cut out of range or doubled.
    EXPECT_EQ(owncard::codeText(QStringLiteral("AB")), QStringLiteral("AB"));
    EXPECT_EQ(owncard::codeText(QString()), QString());
    EXPECT_EQ(owncard::codeText(QStringLiteral("CODE12345")), QStringLiteral("CODE12345"));
}

TEST(OwnCardTexts, TypedFieldsCountWhatTheUserSees)
{
    // A code is ready with six letters or numbers; hyphens and spaces do not count.
    EXPECT_EQ(owncard::codeSymbols(QStringLiteral("AB-C D")), 4);
    EXPECT_EQ(owncard::codeSymbols(QStringLiteral("ABC-DE")), 5);
    EXPECT_EQ(owncard::codeSymbols(QStringLiteral("ABC-DEF")), 6);
    EXPECT_EQ(owncard::codeSymbols(QStringLiteral("çöğ١٢٣")), 6);  // other scripts' letters and digits count
    // Clipping keeps whole characters: 16 emoji stay whole, 20 letters lose four.
    QString emoji;
    for (int i = 0; i < 16; ++i)
        emoji += QStringLiteral("👩‍💻");
    EXPECT_EQ(owncard::clipped(emoji, 16), emoji);
    EXPECT_EQ(owncard::clipped(QStringLiteral("abcdefghijklmnopqrst"), 16), QStringLiteral("abcdefghijklmnop"));
    EXPECT_EQ(owncard::clipped(QStringLiteral("ABC-DEF-GHJ"), 9), QStringLiteral("ABC-DEF-G"));
    EXPECT_EQ(owncard::trimmedName(QStringLiteral(" \tana \n ")), QStringLiteral("ana \n"));
    // A nickname is fenced off, so its bidi controls end with it.
    EXPECT_EQ(owncard::isolated(QStringLiteral("a\u202Eb")), QStringLiteral("\u2068a\u202Eb\u2069"));
}

TEST(QuietDialMath, PointerToQuarterHours)
{
    const QPointF c(115, 115);
    EXPECT_EQ(quietdial::minutes({215, 115}, c), 360);  // right of centre
    EXPECT_EQ(quietdial::minutes({115, 215}, c), 720);  // below
    EXPECT_EQ(quietdial::minutes({114.999, 15}, c), 0);  // a hair left of the top
    EXPECT_EQ(quietdial::minutes(c, c), 0);              // the centre
    // Exactly half-way between 0 and 15 minutes (1/192 of a turn) goes to the later mark.
    const double half = 2 * std::numbers::pi / 192;
    EXPECT_EQ(quietdial::minutes({115 + 100 * std::sin(half), 115 - 100 * std::cos(half)}, c), 15);
    // The point of a minute lies in its direction.
    EXPECT_NEAR(quietdial::point(360, 100, c).x(), 215, 1e-9);
    EXPECT_NEAR(quietdial::point(720, 100, c).y(), 215, 1e-9);
    EXPECT_EQ(quietdial::span(1320, 480), 600);
    EXPECT_EQ(quietdial::span(480, 480), 0);
}

TEST(QuietDialMath, DurationsAndClockTimes)
{
    struct Case {
        int minutes;
        const char* written;
        const char* key;
    };
    for (const Case& c : {Case{15, "0 h 15 m", "{0} h {1} m"}, Case{60, "1 h", "{0} h"}, Case{75, "1 h 15 m", "{0} h {1} m"},
                          Case{570, "9 h 30 m", "{0} h {1} m"}, Case{600, "10 h", "{0} h"}}) {
        EXPECT_EQ(quietdial::duration(c.minutes).written(), QString::fromUtf8(c.written));
        EXPECT_EQ(quietdial::duration(c.minutes).key(), QString::fromUtf8(c.key));
    }
    EXPECT_EQ(quietdial::clockTimes(1320, 480), QStringLiteral("22:00 – 08:00"));
}

TEST(QuietHoursEditorRules, TheSwitchRemembersAndBringsBack)
{
    struct Saved {
        QList<std::pair<int, int>> calls;
    };
    const auto editor = [](platform::Defaults& defaults, Saved& saved, int start, int end) {
        return std::make_unique<QuietHoursEditorModel>(start, end, defaults,
                                                       [&saved](int s, int e) { saved.calls.append({s, e}); });
    };
    {  // Fresh: off; on gives 22:00 to 08:00 and the first chip.
        platform::Defaults defaults;
        Saved saved;
        auto model = editor(defaults, saved, 0, 0);
        EXPECT_FALSE(model->isOn());
        model->switchTo(true);
        EXPECT_EQ(std::pair(model->start(), model->end()), std::pair(1320, 480));
        EXPECT_EQ(saved.calls, (QList<std::pair<int, int>>{{1320, 480}}));
        EXPECT_TRUE(model->selected(QuietHoursEditorModel::presets().first()));
        EXPECT_EQ(QuietHoursEditorModel::presets().first().label(), QStringLiteral("22–8"));
    }
    {  // Off at 23:00 to 07:00 remembers it and saves 1380/1380; on brings it back.
        platform::Defaults defaults;
        Saved saved;
        auto model = editor(defaults, saved, 1380, 420);
        model->switchTo(false);
        EXPECT_EQ(defaults.get(platform::keys::friendsQuietLastStart), 1380);
        EXPECT_EQ(defaults.get(platform::keys::friendsQuietLastEnd), 420);
        EXPECT_EQ(saved.calls.last(), std::pair(1380, 1380));
        model->switchTo(true);
        EXPECT_EQ(saved.calls.last(), std::pair(1380, 420));
    }
    {  // A remembered span with equal ends comes back as ten hours.
        platform::Defaults defaults;
        defaults.set(platform::keys::friendsQuietLastStart, 1000);
        defaults.set(platform::keys::friendsQuietLastEnd, 1000);
        Saved saved;
        auto model = editor(defaults, saved, 5, 5);
        model->switchTo(true);
        EXPECT_EQ(std::pair(model->start(), model->end()), std::pair(1000, 160));
    }
    {  // Dragging saves only on release; a handle dragged onto the other turns quiet hours off
       // and leaves the remembered span alone; a preset while off turns them on.
        platform::Defaults defaults;
        Saved saved;
        auto model = editor(defaults, saved, 1320, 480);
        model->setEnd(1320);
        EXPECT_TRUE(saved.calls.isEmpty());
        model->released();
        EXPECT_EQ(saved.calls.last(), std::pair(1320, 1320));
        EXPECT_FALSE(model->isOn());
        EXPECT_EQ(model->lastStart(), 1320);
        EXPECT_EQ(model->lastEnd(), 480);
        model->choose(QuietHoursEditorModel::presets()[2]);
        EXPECT_TRUE(model->isOn());
        EXPECT_EQ(saved.calls.last(), std::pair(0, 480));
        EXPECT_TRUE(model->selected(QuietHoursEditorModel::presets()[2]));
    }
}

TEST(QuietHoursEditorRules, TheDialMovesWithTheChangesSpringOrEasesOutWhenQuietHoursTurn)
{
    platform::Defaults defaults;
    QuietHoursEditorModel model(0, 0, defaults, [](int, int) {});
    const Motion spring = QuietHoursEditorModel::springMotion(), turn = QuietHoursEditorModel::onOffMotion();
    EXPECT_EQ(spring, Motion::spring(0.35, 1));
    EXPECT_EQ(turn, Motion::easeOut(0.2));
    const auto& presets = QuietHoursEditorModel::presets();
    struct Step {
        const char* what;
        std::function<void()> change;
        Motion motion;
    };
    const Step steps[] = {
        {"switched on", [&] { model.switchTo(true); }, turn},
        {"a preset while on", [&] { model.choose(presets[1]); }, spring},
        {"a handle dragged", [&] { model.setStart(1200); }, Motion::instant()},
        {"dragged onto the other", [&] { model.setStart(model.end()); }, turn},
        {"a preset while off", [&] { model.choose(presets[2]); }, turn},
        {"switched off", [&] { model.switchTo(false); }, turn},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(model.motion(), step.motion) << step.what;
    }
}

TEST(QuietDialMath, AMovingHandleGoesTheShortWayRound)
{
    struct Case {
        double from;
        int to;
        double shown;
    };
    for (const Case& c : {Case{1320, 0, 1440}, Case{0, 1380, -60}, Case{1320, 480, 1920}, Case{60, 540, 540},
                          Case{1500, 60, 1500}, Case{0, 720, 720}}) {
        EXPECT_EQ(quietdial::nearest(c.from, c.to), c.shown) << c.from << " to " << c.to;
    }
}

} // namespace
