// The darts game's rules for any board, headless: the release, the verdict, sticking, the pop-up's
// place, the duel clock, the waits and the cards' words.
#include "games/DartsGame.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeRandom.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <random>

namespace {

using Round = DartsGame::Round;

TEST(DartsRules, ReleaseTurnsAPullIntoAThrow)
{
    struct Case {
        QSizeF pull;
        bool throws;
        double power;
    } cases[] = {
        {{0, 23.9}, false, 23.9 / 170}, {{0, 24}, true, 24.0 / 170}, {{30, 0}, false, 30.0 / 170},
        {{10, -40}, false, 41.23 / 170}, {{0, 85}, true, 0.5},        {{0, 102}, true, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DartsGame::throws(c.pull), c.throws) << c.pull.height();
        EXPECT_NEAR(DartsGame::power(c.pull), c.power, 0.001) << c.pull.height();
    }
    const QSizeF far = DartsGame::clamped(QSizeF(0, 400));
    EXPECT_DOUBLE_EQ(far.height(), 170);
    const QSizeF slant = DartsGame::clamped(QSizeF(300, 400));
    EXPECT_DOUBLE_EQ(slant.width(), 102);
    EXPECT_DOUBLE_EQ(slant.height(), 136);
    EXPECT_DOUBLE_EQ(DartsGame::power(slant), 1);
    EXPECT_EQ(DartsGame::aimDirection(QSizeF(0, 102)), QPointF(0, -1));
    EXPECT_EQ(DartsGame::aimDirection(QSizeF(0, 0)), QPointF(0, -1));
}

TEST(DartsRules, AThrowAtFourMetres)
{
    // 102 points straight down: power 0.6 against the ideal 0.6, a flight of 0.62 s.
    EXPECT_DOUBLE_EQ(DartsGame::idealPower(4), 0.6);
    EXPECT_DOUBLE_EQ(DartsGame::flightSeconds(4), 0.62);
    const Round round{.center = {175, 110}, .distance = 4, .radius = 55, .wind = 0};
    const double error = DartsGame::power(QSizeF(0, 102)) - DartsGame::idealPower(4);
    EXPECT_EQ(DartsGame::verdict(error, 0, {175, 110}, round).written(), u"power spot on");
}

TEST(DartsRules, Verdicts)
{
    const Round still{.center = {175, 150}, .distance = 4, .radius = 100, .wind = 0};
    const Round windy{.center = {175, 150}, .distance = 4, .radius = 100, .wind = 2};
    struct Case {
        double error;
        const Round& round;
        double off;  // the landing's x from the centre
        const char* words;
    } cases[] = {
        {-0.0801, still, 0, "way too soft"},  {-0.08, still, 0, "a touch soft"},
        {-0.025, still, 0, "power spot on"},  {0.025, still, 0, "power spot on"},
        {0.08, still, 0, "a touch strong"},   {0.0801, still, 0, "way too strong"},
        {0.03, windy, 36, "the wind took it"}, {0.03, windy, 35, "a touch strong"},
        {0.03, windy, -36, "a touch strong"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DartsGame::verdict(c.error, c.round.wind, c.round.center + QPointF(c.off, 0), c.round).written(),
                  QString::fromUtf8(c.words))
            << c.error << " " << c.off;
}

TEST(DartsRules, ADartSticksWithinItsBoardsBack)
{
    const Round round{.center = {175, 150}, .distance = 4, .radius = 100, .wind = 0};
    EXPECT_TRUE(DartsGame::sticks({175 + 108, 150}, round));
    EXPECT_FALSE(DartsGame::sticks({175 + 108.1, 150}, round));
    EXPECT_DOUBLE_EQ(DartsGame::stuckAngle({175, 334}, {175, 100}), 0);
    EXPECT_GT(DartsGame::stuckAngle({175, 334}, {200, 100}), 0);
}

TEST(DartsRules, BoardScaleAndFloor)
{
    EXPECT_NEAR(DartsGame::boardScale(2), 0.70, 1e-9);
    EXPECT_NEAR(DartsGame::boardScale(8), 0.415, 1e-9);
    EXPECT_DOUBLE_EQ(DartsGame::floorLine(2), 324);
    EXPECT_NEAR(DartsGame::floorLine(8), 129.66, 0.01);
    EXPECT_DOUBLE_EQ(DartsGame::floorLine(1.5), 330);
}

TEST(DartsRules, PlaceholderBoardsStayInTheirBounds)
{
    std::mt19937 engine(65);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int seed = 0; seed < 2000; ++seed) {
        platform::fake::FakeRandom random({unit(engine), unit(engine), unit(engine), unit(engine), unit(engine)});
        const Round round = Round::random(random);
        const double d = round.distance;
        ASSERT_GE(d, 2);
        ASSERT_LE(d, 8);
        ASSERT_NEAR(d * 10, std::round(d * 10), 1e-9);
        ASSERT_NEAR(round.radius, 92 * std::pow(2 / d, 0.75), 1e-9);
        ASSERT_GE(round.center.x() - round.radius, 0);
        ASSERT_LE(round.center.x() + round.radius, 350);
        ASSERT_LE(round.center.y() + round.radius + 8, DartsGame::floorLine(d) + 1e-9);
        ASSERT_GE(round.wind, -3);
        ASSERT_LE(round.wind, 3);
    }
    platform::fake::FakeRandom top({1.0, 0.5, 0.5, 0.1});
    const Round far = Round::random(top);
    EXPECT_DOUBLE_EQ(far.distance, 8);
    EXPECT_EQ(far.wind, 0);
}

TEST(DartsRules, RingsAndHeatColours)
{
    EXPECT_EQ(DartsGame::ringColor(0), DartsGame::gold);
    EXPECT_EQ(DartsGame::ringColor(7), DartsGame::ringColor(3));
    EXPECT_EQ(DartsGame::ringColor(3).light, 0x6F7B87u);
    EXPECT_EQ(DartsGame::heatColor(0), DartsGame::heatColor(1));
    EXPECT_EQ(DartsGame::heatColor(9), DartsGame::heatColor(5));
}

TEST(DartsRules, PopUps)
{
    EXPECT_EQ(DartsGame::pointsText(0), u"0");
    EXPECT_EQ(DartsGame::pointsText(24), u"+24");
    EXPECT_EQ(DartsGame::pointsText(25), u"+25");
    using Score = DartsGame::Score;
    const auto score = [](QPointF at, bool freeWon, std::optional<Score::Heat> heat) {
        Score made;
        made.at = at;
        made.freeWon = freeWon;
        made.heat = heat;
        return made;
    };
    struct Case {
        Score score;
        QPointF centre;
    } cases[] = {
        {score({330, 40}, true, std::nullopt), {255, 80}},
        {score({20, 300}, false, std::nullopt), {60, 274}},
        {score({180, 50}, true, Score::Heat{3, true}), {180, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DartsGame::popupCentre(c.score), c.centre) << c.score.at.x();
}

TEST(DartsRules, DuelClock)
{
    struct Case {
        qint64 leftMs;
        int shown;
        bool urgent;
    } cases[] = {{3500, 4, false}, {3040, 3, true}, {3000, 3, true}, {60, 1, true}, {50, 0, true}, {-400, 0, true}};
    for (const Case& c : cases) {
        const auto face = DartsGame::clockFace(c.leftMs, 10);
        EXPECT_EQ(face.shown, c.shown) << c.leftMs;
        EXPECT_EQ(face.urgent, c.urgent) << c.leftMs;
    }
    EXPECT_DOUBLE_EQ(DartsGame::clockFace(50, 10).fill, 0);
    EXPECT_DOUBLE_EQ(DartsGame::clockFace(30000, 10).fill, 40);  // never past its track
    EXPECT_EQ(DartsGame::clockSeconds(std::nullopt), 10);
    EXPECT_EQ(DartsGame::clockSeconds(9999), 9);
    EXPECT_EQ(DartsGame::clockSeconds(7500), 7);
}

TEST(DartsRules, WaitsRefillsAndTheTimeline)
{
    struct Case {
        double seconds;
        qint64 minutes;
    } cases[] = {{0, 1}, {59, 1}, {60, 1}, {61, 2}, {120, 2}, {121, 3}, {3600, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(DartsGame::waitMinutes(c.seconds), c.minutes) << c.seconds;
    EXPECT_DOUBLE_EQ(DartsGame::refillFill(1800), 49);
    EXPECT_DOUBLE_EQ(DartsGame::refillFill(3590), 3.92);

    const QDateTime now(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc());
    EXPECT_EQ(DartsGame::timelineStart(now.addSecs(150), now), now.addSecs(-30));
    EXPECT_EQ(DartsGame::timelineStart(now.addSecs(60), now), now);
    EXPECT_EQ(DartsGame::timelineStart(std::nullopt, now), now);

    EXPECT_EQ(DartsGame::drawn(14), 9);
    EXPECT_EQ(DartsGame::beyondDrawn(14), u"+5");
    EXPECT_EQ(DartsGame::beyondDrawn(9), QString());
}

TEST(DartsRules, CardsWords)
{
    QTemporaryDir dir;
    platform::Defaults defaults;
    defaults.set(platform::keys::language, QStringLiteral("en"));
    Translations translations(dir.path());
    Words words;
    const Fmt fmt(defaults, translations, words);

    const auto out = DartsGame::closedCard(false, DartsGame::waitMinutes(0), fmt);
    EXPECT_EQ(out.title.written(), u"Out of darts");
    EXPECT_EQ(out.body->written(), u"One comes back every hour. The next in 1m");
    EXPECT_EQ(DartsGame::closedCard(false, 60, fmt).body->written(), u"One comes back every hour. The next in 1h 0m");
    const auto limit = DartsGame::closedCard(true, 1, fmt);
    EXPECT_EQ(limit.title.written(), u"Today's limit reached");
    EXPECT_TRUE(limit.body->written().startsWith(u"Darts win up to 2,000 points a day."));

    duelrecords::Duel duel;
    duel.status = QStringLiteral("on");
    duel.rounds = 5;
    duel.aimFor = 9999;
    EXPECT_EQ(DartsGame::startCard(duel).title.written(), u"Ready?");
    EXPECT_EQ(DartsGame::startCard(duel).button->written(), u"Start");
    EXPECT_TRUE(DartsGame::startCard(duel).body->written().startsWith(u"9 seconds a dart."));
    duel.mine = {25, 60};
    EXPECT_EQ(DartsGame::startCard(duel).title.written(), u"Dart 3 of 5");
    EXPECT_EQ(DartsGame::startCard(duel).button->written(), u"Next board");
    duel.mine = {25, 60, 8, 0, 150};
    EXPECT_EQ(DartsGame::allThrownCard(duel).body->written(), u"243 points");

    using Heat = DartsGame::Score::Heat;
    struct Case {
        Heat heat;
        const char* words;
        const char* symbol;
    } notes[] = {{{2, true}, "Heating up · level 2", "flame.fill"},
                 {{1, false}, "Cooling off · level 1", "snowflake"},
                 {{0, false}, "Cooled right down", "snowflake"}};
    for (const Case& c : notes) {
        EXPECT_EQ(DartsGame::heatNote(c.heat).title.written(), QString::fromUtf8(c.words));
        EXPECT_EQ(DartsGame::heatNote(c.heat).symbol, QString::fromUtf8(c.symbol));
    }
}

} // namespace
