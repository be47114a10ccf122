#include "ui/BubbleShape.h"
#include "dashboard/WindowFit.h"
#include "dashboard/WindowPlace.h"
#include "mascot/HeaderLooks.h"
#include "ui/DashboardTab.h"

#include <QTimeZone>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Round = HeaderLooks::Round;
using RoundPhase = HeaderLooks::Round::Phase;

Round roundOf(RoundPhase phase, int count = 0, int left = 0, const char* spot = "", Round::Pay pay = Round::Pay::none,
              int paid = 0)
{
    Round round;
    round.phase = phase;
    round.count = count;
    round.left = left;
    round.spotName = QString::fromUtf8(spot);
    round.pay = pay;
    round.paid = paid;
    return round;
}

BubbleShape shapeOf(bool right, bool centre, bool up)
{
    BubbleShape shape;
    shape.tailRight = right;
    shape.tailCenter = centre;
    shape.tailUp = up;
    return shape;
}

TEST(BubbleShapeTest, LeftTailInHundredByForty)
{
    const QRectF rect(0, 0, 100, 40);
    const BubbleShape shape;
    EXPECT_EQ(shape.body(rect), QRectF(0, 0, 100, 32));
    const auto tail = shape.tail(rect);
    EXPECT_EQ(tail[0], QPointF(14, 31));
    EXPECT_EQ(tail[1], QPointF(6, 40));
    EXPECT_EQ(tail[2], QPointF(26, 31));

    const QPainterPath path = shape.path(rect);
    EXPECT_TRUE(path.contains(QPointF(7, 39)));    // just inside the tip
    EXPECT_TRUE(path.contains(QPointF(20, 32)));   // where tail and body meet: no seam
    EXPECT_FALSE(path.contains(QPointF(50, 36)));  // under the body, away from the tail
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));  // the rounded corner
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 100, 40));
}

TEST(BubbleShapeTest, CentreWinsOverRight)
{
    const QRectF rect(0, 0, 100, 40);
    const auto tail = shapeOf(true, true, false).tail(rect);
    EXPECT_EQ(tail[0], QPointF(41, 31));
    EXPECT_EQ(tail[1], QPointF(50, 40));
    EXPECT_EQ(tail[2], QPointF(59, 31));
}

TEST(BubbleShapeTest, UpWithRightPutsTheTipAtTheTop)
{
    const QRectF rect(10, 20, 100, 40);
    const BubbleShape shape = shapeOf(true, false, true);
    EXPECT_EQ(shape.body(rect), QRectF(10, 28, 100, 32));
    const auto tail = shape.tail(rect);
    EXPECT_EQ(tail[1], QPointF(104, 20));
    EXPECT_EQ(tail[0], QPointF(96, 29));
    EXPECT_TRUE(shape.path(rect).contains(QPointF(102, 21.5)));
    EXPECT_FALSE(shape.path(rect).contains(QPointF(60, 59.5 - 36)));
}

TEST(HintLookTest, ShushWinsOverSulkAndEverySulkLevelIsOneHint)
{
    MascotState state;
    EXPECT_EQ(HeaderLooks::hint(state).text.written(), QStringLiteral("say hi"));
    EXPECT_EQ(HeaderLooks::hint(state).symbol, QStringLiteral("hand.wave.fill"));
    for (int level : {1, 2, 5}) {
        state.sulking = level;
        EXPECT_EQ(HeaderLooks::hint(state).text.written(), QStringLiteral("sulking · try saying hi"));
        EXPECT_EQ(HeaderLooks::hint(state).symbol, QStringLiteral("cloud.rain.fill"));
    }
    state.muted = true;
    EXPECT_EQ(HeaderLooks::hint(state).text.written(), QStringLiteral("shushed · the speaker button lets it talk"));
    EXPECT_EQ(HeaderLooks::hint(state).symbol, QStringLiteral("speaker.slash.fill"));
}

TEST(SilenceButtonTest, FirstColumnThatHoldsDecides)
{
    struct Case {
        bool silenced, notificationsOff, typingSounds;
        const char* symbol;
        bool accent, dot;
        const char* help;
    };
    const Case cases[] = {
        {true, true, false, "speaker.slash.fill", true, false,
         "silent: no sounds or notifications. Tap to turn them back on or change for how long"},
        {false, true, false, "speaker.wave.1", false, true, "notifications are off: tap to turn them back on"},
        {false, false, false, "speaker.wave.1", false, true, "typing sounds are off: tap to turn them back on"},
        {false, false, true, "speaker.wave.2", false, false,
         "silence Vantel for a while: razare, notifications, typing sounds and every other sound"},
    };
    for (const Case& c : cases) {
        const auto look = HeaderLooks::silenceButton(c.silenced, c.notificationsOff, c.typingSounds,
                                                     QStringLiteral("razare"));
        EXPECT_EQ(look.symbol, QString::fromUtf8(c.symbol)) << c.help;
        EXPECT_EQ(look.accentIcon, c.accent) << c.help;
        EXPECT_EQ(look.dot, c.dot) << c.help;
        EXPECT_EQ(look.help.written(), QString::fromUtf8(c.help));
    }
    EXPECT_EQ(HeaderLooks::silenceButton(false, false, true, QStringLiteral("x")).help.key(),
              QStringLiteral("silence Vantel for a while: {0}, notifications, typing sounds and every other sound"));
}

TEST(SilenceButtonTest, AnEndThatPassedIsNoSilence)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
    EXPECT_FALSE(HeaderLooks::silenced(std::nullopt, now));
    EXPECT_FALSE(HeaderLooks::silenced(now, now));
    EXPECT_FALSE(HeaderLooks::silenced(now.addSecs(-1), now));
    EXPECT_TRUE(HeaderLooks::silenced(now.addSecs(1), now));
}

TEST(CapsuleTest, VisitorsFollowTheEndTime)
{
    const auto alone = HeaderLooks::capsule(QStringLiteral("3:05 PM"), 0);
    ASSERT_EQ(alone.size(), 1);
    EXPECT_EQ(alone.at(0).written(), QStringLiteral("silent till 3:05 PM"));
    const auto waiting = HeaderLooks::capsule(QStringLiteral("3:05 PM"), 3);
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_EQ(waiting.at(1).written(), QStringLiteral("visitors waiting outside: 3"));
    EXPECT_EQ(waiting.at(1).key(), QStringLiteral("visitors waiting outside: {0}"));
}

TEST(HeadingNameTest, TrimsAndLowerCasesByTheNamesRules)
{
    const QString fallback = QStringLiteral("Ada Lovelace");
    EXPECT_EQ(HeaderLooks::headingName(QStringLiteral("  \t "), fallback), fallback);
    EXPECT_EQ(HeaderLooks::headingName(QStringLiteral(" IRIS "), fallback), QStringLiteral("iris"));
    EXPECT_EQ(HeaderLooks::headingName(QStringLiteral("IŞIK"), fallback), QStringLiteral("ışık"));
}

TEST(ShortTimeTest, HourAndMinuteInTheLocale)
{
    const QDateTime at(QDate(2026, 3, 2), QTime(15, 5, 42));
    EXPECT_TRUE(HeaderLooks::shortTime(at, Language::english).contains(QStringLiteral("3:05")));
    EXPECT_TRUE(HeaderLooks::shortTime(at, Language::english).contains(QStringLiteral("PM")));
    EXPECT_FALSE(HeaderLooks::shortTime(at, Language::english).contains(QStringLiteral("42")));
    EXPECT_EQ(HeaderLooks::shortTime(at, Language::german), QStringLiteral("15:05"));
}

TEST(StripTest, PointsFallEveryThreeSecondsAndTheHintTakesOverAtSixty)
{
    Round round = roundOf(RoundPhase::hiding, 0, 0, "the gear");
    round.left = 61;
    EXPECT_EQ(HeaderLooks::strip(round)->written(), QStringLiteral("hiding somewhere in Vantel · find it: 31 points · 61 s"));
    round.left = 60;
    EXPECT_EQ(HeaderLooks::strip(round)->written(), QStringLiteral("hint: the gear · 30 points · 60 s"));
    round.left = 0;
    EXPECT_EQ(HeaderLooks::strip(round)->written(), QStringLiteral("hint: the gear · 10 points · 0 s"));
    round.left = 130;  // a clock running behind counts as the start
    EXPECT_EQ(HeaderLooks::strip(round)->written(), QStringLiteral("hiding somewhere in Vantel · find it: 50 points · 130 s"));
    EXPECT_EQ(HeaderLooks::strip(round)->key(), QStringLiteral("hiding somewhere in Vantel · find it: {0} points · {1} s"));
}

TEST(StripTest, EveryPhase)
{
    struct Case {
        Round round;
        std::optional<QString> text;
        bool away;
        bool eyesShut;  // the figure at home, as the strip says
    };
    const Case cases[] = {
        {roundOf(RoundPhase::counting, 3), QStringLiteral("eyes shut, counting… 3"), false, true},
        {roundOf(RoundPhase::hiding, 0, 100), QStringLiteral("hiding somewhere in Vantel · find it: 44 points · 100 s"),
         true, false},
        {roundOf(RoundPhase::found, 0, 0, "", Round::Pay::paid, 40), QStringLiteral("found it: +40 points"), true, false},
        {roundOf(RoundPhase::found, 0, 0, "", Round::Pay::already),
         QStringLiteral("found it · today's points are already won"), true, false},
        {roundOf(RoundPhase::found, 0, 0, "", Round::Pay::waiting), std::nullopt, true, false},
        {roundOf(RoundPhase::found, 0, 0, "", Round::Pay::none), std::nullopt, true, false},
        {roundOf(RoundPhase::lost, 0, 0, "the goal"), QStringLiteral("it was hiding here: the goal"), true, false},
        {roundOf(RoundPhase::strolling), QStringLiteral("out for a little walk · click it to call it back"), true, false},
        {roundOf(RoundPhase::idle), std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const auto strip = HeaderLooks::strip(c.round);
        EXPECT_EQ(strip ? std::optional(strip->written()) : std::nullopt, c.text);
        EXPECT_EQ(HeaderLooks::away(false, c.round.phase), c.away);
        EXPECT_TRUE(HeaderLooks::away(true, c.round.phase));
        EXPECT_EQ(HeaderLooks::eyesShut(false, c.round.phase), c.eyesShut) << int(c.round.phase);
        EXPECT_FALSE(HeaderLooks::eyesShut(true, c.round.phase));  // a figure on a trip is not there to count
    }
}

TEST(GameItemTest, AgainTomorrowOnceTodaysGameWasPlayedElseOnlyWhileHomeAndIdle)
{
    using Phase = HeaderLooks::Round::Phase;
    struct Row {
        bool played, trip;
        Phase phase;
        const char* title;
        bool enabled;
    };
    const Row rows[] = {
        {true, false, Phase::idle, "Hide and seek: again tomorrow", false},
        {true, true, Phase::hiding, "Hide and seek: again tomorrow", false},
        {false, false, Phase::idle, "Play hide and seek", true},
        {false, true, Phase::idle, "Play hide and seek", false},
        {false, false, Phase::counting, "Play hide and seek", false},
        {false, false, Phase::strolling, "Play hide and seek", false},
    };
    for (const Row& row : rows) {
        const auto item = HeaderLooks::gameItem(row.played, row.trip, row.phase);
        EXPECT_EQ(item.title.written(), QString::fromUtf8(row.title));
        EXPECT_EQ(item.enabled, row.enabled) << row.title << " " << int(row.phase);
    }
}

TEST(StripTest, TheTripLineWinsOverTheStrip)
{
    const auto trip = std::optional<QString>(QStringLiteral("visiting ana"));
    const auto strip = std::optional<QString>(QStringLiteral("eyes shut, counting… 2"));
    const auto own = std::optional<QString>(QStringLiteral("razare is fresh"));
    EXPECT_EQ(HeaderLooks::status(trip, strip, own), trip);
    EXPECT_EQ(HeaderLooks::status(std::nullopt, strip, own), strip);
    EXPECT_EQ(HeaderLooks::status(std::nullopt, std::nullopt, own), own);
    EXPECT_EQ(HeaderLooks::status(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
}

TEST(DashboardTabTest, TheFirstTabArgumentCounts)
{
    const QString program = QStringLiteral("vantel");
    struct Case {
        QStringList arguments;
        DashboardTab tab;
    };
    const Case cases[] = {
        {{program}, DashboardTab::activity},
        {{program, QStringLiteral("--tab"), QStringLiteral("keys")}, DashboardTab::keys},
        {{program, QStringLiteral("--tab"), QStringLiteral("Keys")}, DashboardTab::activity},
        {{program, QStringLiteral("--tab")}, DashboardTab::activity},
        {{program, QStringLiteral("--tab"), QStringLiteral("settings")}, DashboardTab::activity},
        {{program, QStringLiteral("--tab"), QStringLiteral("time"), QStringLiteral("--tab"), QStringLiteral("keys")},
         DashboardTab::time},
        {{QStringLiteral("--tab"), QStringLiteral("friends")}, DashboardTab::activity},  // argument 0 is the program
        {{program, QStringLiteral("--tab"), QStringLiteral("friends")}, DashboardTab::friends},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dashboard::tabFromArguments(c.arguments), c.tab) << c.arguments.join(u' ').toStdString();
    for (DashboardTab tab : Dashboard::allTabs)
        EXPECT_EQ(Dashboard::tabFromRaw(Dashboard::rawValue(tab)), tab);
    EXPECT_EQ(Dashboard::title(DashboardTab::time).written(), QStringLiteral("Time & trends"));
}

TEST(WindowFitTest, FitsTheFreeAreaKeepingTheTopWhereItCan)
{
    struct Case {
        const char* what;
        QRect frame, available;
        std::optional<QRect> fitted;
    };
    const QRect tall(0, 30, 1366, 900), laptop(0, 0, 1366, 740), underPanel(0, 28, 1366, 740);
    const Case cases[] = {
        {"a window at the free area's top takes its whole height", QRect(100, 30, 1180, 880), tall,
         QRect(100, 30, 1180, 900)},
        {"within a pixel: left alone", QRect(100, 30, 1180, 899), tall, std::nullopt},
        {"within a pixel the other way", QRect(100, 30, 1180, 901), tall, std::nullopt},
        {"a tall screen gives the wanted height, top kept", QRect(10, 100, 1180, 880), QRect(0, 0, 2560, 1400),
         QRect(10, 100, 1180, 920)},
        {"low on a short screen: pulled up to end at the bottom", QRect(10, 200, 1180, 600), laptop,
         QRect(10, 0, 1180, 740)},
        {"asked for the screen's corner: the title bar comes down under the panel", QRect(0, 0, 1180, 740),
         underPanel, QRect(0, 28, 1180, 740)},
        {"above the screen: brought onto it", QRect(90, -22, 1180, 880), laptop, QRect(90, 0, 1180, 740)},
        {"wider than a small screen: as wide as the free area", QRect(-40, 0, 1366, 720), QRect(0, 0, 1280, 720),
         QRect(0, 0, 1280, 720)},
        {"past the right edge: moved back in", QRect(400, 0, 1180, 740), laptop, QRect(186, 0, 1180, 740)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowFit::fitted(c.frame, c.available), c.fitted) << c.what;
}

TEST(WindowPlaceTest, TheKeptPlaceComesBackOntoTheScreensThereAreNow)
{
    struct Case {
        const char* what;
        QRect frame;
        QList<QRect> screens;
        std::optional<QRect> placed;
    };
    const QSize least(800, 520);
    const QRect big(0, 0, 2560, 1400), laptop(0, 28, 1366, 740), beside(2560, 0, 1920, 1050);
    const Case cases[] = {
        {"on its screen still: as it was", QRect(100, 80, 1180, 880), {big}, QRect(100, 80, 1180, 880)},
        {"the screen became smaller: held to it and moved in", QRect(1200, 300, 1180, 1100), {laptop},
         QRect(186, 28, 1180, 740)},
        {"its screen is gone: onto the first one there is", QRect(2700, 100, 1180, 880), {laptop},
         QRect(186, 28, 1180, 740)},
        {"mostly on the second screen: kept there", QRect(3000, 100, 1180, 880), {big, beside},
         QRect(3000, 100, 1180, 880)},
        {"straddling both: onto the one it overlaps most", QRect(2000, 100, 1180, 880), {big, beside},
         QRect(2560, 100, 1180, 880)},
        {"smaller than the window allows: grown to its least", QRect(10, 40, 300, 200), {big}, QRect(10, 40, 800, 520)},
        {"above and left of every screen", QRect(-500, -300, 1000, 700), {laptop}, QRect(0, 28, 1000, 700)},
        {"no screen at all", QRect(0, 0, 1180, 880), {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlace::onScreens(c.frame, c.screens, least), c.placed) << c.what;
}

TEST(WindowPlaceTest, OnlyAPlaceThisProgramWroteIsRead)
{
    const WindowPlace::Saved saved{QRect(-20, 40, 1180, 880), true};
    EXPECT_EQ(WindowPlace::read(WindowPlace::written(saved)), saved);
    // As a hand-edited file gives it: JSON numbers are doubles, and the maximised state may be left out.
    EXPECT_EQ(WindowPlace::read({{"x", 10.0}, {"y", 20.0}, {"width", 900.0}, {"height", 600.0}}),
              (WindowPlace::Saved{QRect(10, 20, 900, 600), false}));
    const QVariantMap wrong[] = {
        {},
        {{"x", 10}, {"y", 20}, {"width", 900}},
        {{"x", "10"}, {"y", 20}, {"width", 900}, {"height", 600}},
        {{"x", 10.5}, {"y", 20}, {"width", 900}, {"height", 600}},
        {{"x", 10}, {"y", 20}, {"width", 0}, {"height", 600}},
        {{"x", 10}, {"y", 20}, {"width", 900}, {"height", -600}},
        {{"x", 1e300}, {"y", 20}, {"width", 900}, {"height", 600}},
        {{"x", std::nan("")}, {"y", 20}, {"width", 900}, {"height", 600}},
        {{"x", 10}, {"y", 20}, {"width", 900}, {"height", 600}, {"maximized", "yes"}},
        {{"x", true}, {"y", 20}, {"width", 900}, {"height", 600}},
    };
    for (const QVariantMap& stored : wrong)
        EXPECT_FALSE(WindowPlace::read(stored)) << QStringList(stored.keys()).join(u',').toStdString();
}

} // namespace
