#include "TipsRig.h"

#include <gtest/gtest.h>

using appstest::TipsRig;
using Written = AppTips::Written;

namespace {

class TipReading : public TipsRig {
protected:
    QList<Written> read(const char* text) { return AppTips::written(QString::fromUtf8(text), AppTips::layoutKeys(names)); }
};

Written shortcut(qint64 id) { return {id, true}; }

} // namespace

TEST_F(TipReading, ReadsGlyphShortcutsUnderTheUSLayout)
{
    const struct {
        const char* text;
        QList<Written> expected;
    } cases[] = {
        {"⌘space, then the first letters", {shortcut(2097)}},
        {"⌘h hides an app, ⌘m minimizes one window", {shortcut(2052), shortcut(2094)}},
        {"⌥⇧⌘v pastes", {shortcut(3593)}},
        {"⇧⌘z redoes", {shortcut(3078)}},
        {"⌥← jumps", {shortcut(635)}},
        {"⌥⌫ deletes", {shortcut(563)}},
        {"⌥e types a character", {{std::nullopt, true}}},
        {"⌘` hops", {shortcut(2098)}},
        {"⇧⌘/ shows help", {shortcut(3116)}},
        {"⌘f3 shows", {shortcut(2147)}},
        {"⌘f13 is F1 and a 3", {shortcut(2170)}},
        {"⌘f finds", {shortcut(2051)}},
        {"⌘f0 is no key", {{std::nullopt, true}}},
        {"⌘boşluk, sonra", {shortcut(2097)}},
        {"⌘click opens", {}},
        {"keep ⌘ held", {}},
        {"the text ends with ⌘", {}},
        {"fn⌫ deletes forward", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.text), c.expected) << c.text;
}

TEST_F(TipReading, ReadsShortcutsWrittenInKeyWordsByTheirRoles)
{
    const struct {
        const char* text;
        QList<Written> expected;
    } cases[] = {
        {"ctrl+space opens", {shortcut(2097)}},
        {"alt+shift+ctrl+v pastes", {shortcut(3593)}},
        {"ctrl+shift+z redoes, for when ctrl+z went one too far", {shortcut(3078), shortcut(2054)}},
        {"alt+backspace deletes", {shortcut(563)}},
        {"alt+tab hops between apps", {shortcut(2096)}},
        {"ctrl+tab and ctrl+shift+tab", {shortcut(304), shortcut(1328)}},
        {"shift+print takes a part", {shortcut(3093)}},
        {"print takes the screen", {}},
        {"CTRL+H hides", {shortcut(2052)}},
        {"super+d shows the desktop", {shortcut(258)}},
        {"alt+e types a character", {{std::nullopt, true}}},
        {"ctrl+arrow keys jump", {}},
        {"ctrl+a, then type", {shortcut(2048)}},
        {"ctrl+f3", {shortcut(2147)}},
        {"hold ctrl+", {}},
        {"esc+x is no modifier", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.text), c.expected) << c.text;
}

TEST_F(TipReading, FollowsTheUsersOwnLayout)
{
    layout.setLayout(appstest::azertyLike());
    EXPECT_EQ(read("⌘a selects"), QList{shortcut(12 + 2048)});  // where a is typed, not key 0
    EXPECT_EQ(read("⌘` hops"), (QList<Written>{{std::nullopt, false}}));
    EXPECT_EQ(read("⇧⌘/ shows help"), (QList<Written>{{47 + 3072, false}}));
    EXPECT_EQ(read("⌘/ comments"), QList{shortcut(47 + 2048)});
    EXPECT_EQ(read("ctrl+q quits"), QList{shortcut(0 + 2048)});
}

TEST(TipIdentity, IsTheHashOfTheEnglishText)
{
    EXPECT_EQ(AppTips::id({QString::fromUtf8("⌘space does math too. type 17*23 and see"), "x", true, {}}),
              Q_INT64_C(1631274183096160827));
    EXPECT_EQ(AppTips::id({QString::fromUtf8("fn⌫ deletes forward, like the delete key on windows"), {}, false, {}}),
              Q_INT64_C(-4380132188336836303));
}

TEST(TipWords, GlyphsLeftInATipAreSaidInKeyWords)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"⌥⇧⌘v pastes", "ctrl+alt+shift+v pastes"},
        {"keep ⌘ held", "keep ctrl held"},
        {"⌃⌘space", "ctrl+super+space"},
        {"⌘⌫ deletes", "ctrl+backspace deletes"},
        {"⌥← jumps", "alt+← jumps"},
        {"ctrl+z stays", "ctrl+z stays"},
        {"fn⌫ deletes forward", "fn+backspace deletes forward"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppTips::inWords(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST_F(TipsRig, APoolGivesOneTipPerEnglishLine)
{
    usePools({{"tips.us.zoom.xos", Words::Pool{{"ctrl+d mutes", "alt+y raises a hand"}, {"ctrl+d sesi kapatır"}, QList<int>{1}, {}}}});
    const QList<AppTips::Tip> list = tips.tips(QStringLiteral("tips.us.zoom.xos"));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], (AppTips::Tip{"ctrl+d mutes", QString::fromUtf8("ctrl+d sesi kapatır"), false, {}}));
    EXPECT_EQ(list[1], (AppTips::Tip{"alt+y raises a hand", "alt+y raises a hand", true, {}}));
    EXPECT_TRUE(tips.tips(QStringLiteral("tips.nothing")).isEmpty());
}

TEST_F(TipsRig, ADealtLanguageKeepsOnlyTheTipsItHasATextFor)
{
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    const Words::Pool pool{{"ctrl+d mutes", "alt+y raises a hand"}, {}, {}, QStringList{"strg+d schaltet stumm"}};
    usePools({{"tips.us.zoom.xos", pool}});
    // Before the German deal: every tip, in English.
    ASSERT_EQ(tips.tips(QStringLiteral("tips.us.zoom.xos")).size(), 2);
    EXPECT_EQ(tips.lineOf(tips.tips(QStringLiteral("tips.us.zoom.xos"))[1]), "alt+y raises a hand");
    Words::Deck deck = *words.deck();
    deck.language = QStringLiteral("de");
    words.install(deck);
    const QList<AppTips::Tip> dealt = tips.tips(QStringLiteral("tips.us.zoom.xos"));
    ASSERT_EQ(dealt.size(), 1);
    EXPECT_EQ(tips.lineOf(dealt[0]), "strg+d schaltet stumm");
}

namespace {

// The tips of the choice: one habit pool, two tips everywhere and one for an app.
class TipChoice : public TipsRig {
protected:
    TipChoice()
    {
        usePools({{"noticed.paste-plain", Words::Pool{{"ctrl+alt+shift+v pastes plain. {count} copies today"}, {}, {}, {}}},
                  {"noticed.delete-word", Words::Pool{{"alt+backspace takes a word. {count} backspaces"}, {}, {}, {}}},
                  {"everywhere.system", Words::Pool{{"⌘space finds apps", "⌘space does math too"}, {}, QList<int>{1}, {}}},
                  {"tips.us.zoom.xos", Words::Pool{{"ctrl+d mutes you"}, {}, {}, {}}}});
    }
    DayRecord copies(qint64 count)
    {
        DayRecord day;
        day.shortcuts = {{8 + 256 * 8, count}};
        return day;
    }
};

} // namespace

TEST_F(TipChoice, AtMostOneTipInNinetyMinutes)
{
    const KeyHistory& history = historyWith({});
    clock.setNow(records::utc(2026, 3, 2, 10, 0));
    random.setFallback(0.1);
    ASSERT_TRUE(tips.line(history, clock.now()));
    EXPECT_EQ(defaults.get(platform::keys::appTipLast), clock.now());
    EXPECT_EQ(tips.line(history, records::utc(2026, 3, 2, 11, 29, 59)), std::nullopt);
    EXPECT_TRUE(tips.line(history, records::utc(2026, 3, 2, 11, 30, 0)));
    // A stored time in the future does not block.
    front = QStringLiteral("us.zoom.xos");
    defaults.set(platform::keys::appTipLast, records::utc(2026, 3, 3, 0, 0));
    EXPECT_TRUE(tips.line(history, records::utc(2026, 3, 2, 11, 31)));
}

TEST_F(TipChoice, OnlyOneAskInFourGetsOne)
{
    const KeyHistory& history = historyWith({});
    random.push(0.25);
    EXPECT_EQ(tips.line(history, clock.now()), std::nullopt);
    random.push(0.2499);
    random.push(0.0);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+space finds apps");
}

TEST_F(TipChoice, AHabitTriggersAtItsMinimumWithItsCountGrouped)
{
    random.setFallback(0.0);
    EXPECT_EQ(tips.line(historyWith({{dayKey(), copies(149)}}), clock.now()), "ctrl+space finds apps");
    defaults.remove(platform::keys::appTipLast);
    EXPECT_EQ(tips.line(historyWith({{dayKey(), copies(150)}}), clock.now()),
              "ctrl+alt+shift+v pastes plain. 150 copies today");
    defaults.remove(platform::keys::appTipLast);
    DayRecord backspaces;
    backspaces.keys = {{51, 1234}};
    EXPECT_EQ(tips.line(historyWith({{dayKey(), backspaces}}), clock.now()), "alt+backspace takes a word. 1,234 backspaces");
    // Each tip is given once, in any language, and remembered by its id.
    const QVariantList said = defaults.get(platform::keys::appTipsSaid);
    EXPECT_EQ(said.size(), 3);
}

TEST_F(TipChoice, TheHabitTipTakesTheFourInTenDraw)
{
    const KeyHistory& history = historyWith({{dayKey(), copies(200)}});
    random.push(0.1);   // the chance gate
    random.push(0.4);   // not the habit
    random.push(0.0);   // the first tip everywhere
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+space finds apps");
    defaults.remove(platform::keys::appTipLast);
    random.push(0.1);
    random.push(0.39);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+alt+shift+v pastes plain. 200 copies today");
}

TEST_F(TipChoice, AppTipsComeSevenTimesInTen)
{
    front = QStringLiteral("us.zoom.xos");
    const KeyHistory& history = historyWith({});
    random.push(0.1);
    random.push(0.7);
    random.push(0.0);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+space finds apps");
    defaults.remove(platform::keys::appTipLast);
    random.push(0.1);
    random.push(0.69);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+d mutes you");
}

TEST_F(TipChoice, AShortcutInUseRulesItsTipOutUnlessItIsATwist)
{
    // ⌘space pressed yesterday: the plain tip everywhere is out, the twist stays; an app tip's
    // shortcut counts only when pressed today.
    DayRecord yesterday;
    yesterday.shortcuts = {{49 + 2048, 3}, {2 + 2048, 4}};
    const KeyHistory& history = historyWith({{dayKey(1), yesterday}});
    random.setFallback(0.1);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+space does math too");
    defaults.remove(platform::keys::appTipLast);
    front = QStringLiteral("us.zoom.xos");
    random.setFallback(0.0);
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+d mutes you");
}

TEST_F(TipChoice, ALineSaidLatelyOrAShortcutThatCannotBeTypedIsNoTip)
{
    usePools({{"everywhere.system", Words::Pool{{"⌘` hops", "fn⌫ deletes forward", "⌘h hides"}, {}, {}, {}}}});
    layout.setLayout(appstest::azertyLike());
    saidLately = {"ctrl+h hides"};
    random.setFallback(0.0);
    EXPECT_EQ(tips.line(historyWith({}), clock.now()), "fn+backspace deletes forward");
    defaults.remove(platform::keys::appTipLast);
    EXPECT_EQ(tips.line(historyWith({}), clock.now()), std::nullopt);  // said once: never again
}

TEST_F(TipChoice, TheStoredIdsSurviveAndAnythingElseReadsAsNone)
{
    defaults.set(platform::keys::appTipsSaid, QVariantList{QVariant(AppTips::id({QString::fromUtf8("⌘space finds apps"), {}, false, {}}))});
    random.setFallback(0.0);
    EXPECT_EQ(tips.line(historyWith({}), clock.now()), "ctrl+space does math too");
    AppTips fresh{{words, fmt, defaults, random, names, catalogue, {}, {}, QStringLiteral("vantel")}};
    defaults.set(platform::keys::appTipsSaid, QVariantList{QVariant(1), QVariant(QStringLiteral("two"))});
    defaults.remove(platform::keys::appTipLast);
    EXPECT_EQ(fresh.line(historyWith({}), clock.now()), "ctrl+space finds apps");
}

TEST_F(TipChoice, TheAppsToTipForSkipOurOwn)
{
    DayRecord today;
    today.appSeconds = {{"vantel", 9000}, {"org.gnome.Terminal", 600}, {"firefox", 900}};
    today.appHours["vantel"].seconds[9] = 3000;
    today.appHours["org.gnome.Terminal"].seconds[9] = 500;
    today.appHours["firefox"].seconds[8] = 900;
    const KeyHistory& history = historyWith({{dayKey(), today}});
    front = QStringLiteral("vantel");
    EXPECT_EQ(tips.apps(history, clock.now()), (QStringList{"org.gnome.Terminal", "firefox"}));
    front = QStringLiteral("firefox");
    EXPECT_EQ(tips.apps(history, clock.now()), (QStringList{"firefox", "org.gnome.Terminal"}));
}

TEST_F(TipChoice, OnlyTheFirstTipOfAHabitPoolIsEverConsidered)
{
    usePools({{"noticed.paste-plain", Words::Pool{{"ctrl+alt+shift+v pastes plain. {count}", "ctrl+shift+v too. {count}"}, {}, {}, {}}}});
    random.setFallback(0.0);
    const KeyHistory& history = historyWith({{dayKey(), copies(300)}});
    EXPECT_EQ(tips.line(history, clock.now()), "ctrl+alt+shift+v pastes plain. 300");
    defaults.remove(platform::keys::appTipLast);
    EXPECT_EQ(tips.line(history, clock.now()), std::nullopt);  // the second line never stands in
}

TEST_F(TipsRig, TheWordJumpTipSaysItCountedArrowPresses)
{
    // The built-in line, noticed from plain arrow presses: it names what it counted.
    random.setFallback(0.0);
    DayRecord arrows;
    arrows.keys = {{123, 500}, {124, 400}};
    EXPECT_EQ(tips.line(historyWith({{dayKey(), arrows}}), clock.now()),
              "ctrl+arrow keys jump a word at a time. 900 arrow presses today");
}
