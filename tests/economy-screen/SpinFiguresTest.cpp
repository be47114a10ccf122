// What the spin counter, the epic meter, the points tooltip, the darts hint and the spin button say.
#include "economy/SpinFigures.h"
#include "economy-screen/WheelStageModel.h"
#include "economy/Inventory.h"
#include "economy/WalletRecords.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeRandom.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using namespace spinfigures;

TEST(SpinFigures, TheSpinCounter)
{
    struct Case {
        qint64 points;
        bool allFound;
        qint64 spins;
        double fraction;
        QString status;
    } cases[] = {
        {0, false, 0, 0, "150 points to the next spin · they come in every hour"},
        {149, false, 0, 149.0 / 150, "1 points to the next spin · they come in every hour"},
        {150, false, 1, 0, "1 spin ready · 150 points to the next"},
        {320, false, 2, 20.0 / 150, "2 spins ready · 130 points to the next"},
        {320, true, 2, 20.0 / 150, "Everything's found."},
    };
    for (const Case& c : cases) {
        const NextSpin next = nextSpin(c.points, c.allFound);
        EXPECT_EQ(next.spins, c.spins) << c.points;
        EXPECT_DOUBLE_EQ(next.fraction, c.fraction) << c.points;
        EXPECT_EQ(next.status.written(), c.status);
    }
    EXPECT_EQ(nextSpin(320, false).status.key(), QStringLiteral("{0} spins ready · {1} points to the next"));

    // Without a server nothing comes in every hour; spins already won still count.
    EXPECT_EQ(nextSpin(0, false, false).status.written(), QStringLiteral("150 points to a spin · they need a server"));
    EXPECT_EQ(nextSpin(150, false, false).status.written(), QStringLiteral("1 spin ready · 150 points to the next"));
    EXPECT_EQ(nextSpin(0, true, false).status.written(), QStringLiteral("Everything's found."));
}

TEST(SpinFigures, TheEpicMeter)
{
    struct Case {
        qint64 n;
        bool findable;
        int lit;
        bool sure;
        QString text;
    } cases[] = {
        {0, true, 0, false, "10 spins to a sure epic · nothing comes up twice"},
        {8, true, 8, false, "2 spins to a sure epic · nothing comes up twice"},
        {9, true, 9, true, "Next spin: epic or better, for sure"},
        {14, true, 9, true, "Next spin: epic or better, for sure"},
        {14, false, 0, false, "Nothing comes up twice"},
    };
    for (const Case& c : cases) {
        const EpicMeter meter = epicMeter(c.n, c.findable);
        EXPECT_EQ(meter.anyLeft, c.findable);
        EXPECT_EQ(meter.lit, c.lit) << c.n;
        EXPECT_EQ(meter.sure, c.sure) << c.n;
        EXPECT_EQ(meter.text.written(), c.text);
    }
}

TEST(SpinFigures, TheTooltipsSpinStatusAndInterest)
{
    EXPECT_EQ(spinStatus(0, true, true).text.written(), QStringLiteral("150 to a spin"));
    EXPECT_EQ(spinStatus(149, true, true).text.written(), QStringLiteral("1 to a spin"));
    EXPECT_TRUE(spinStatus(150, true, true).waiting);
    EXPECT_EQ(spinStatus(150, true, true).text.written(), QStringLiteral("a spin's waiting"));
    EXPECT_EQ(spinStatus(160, false, true).text.written(), QStringLiteral("140 to a spin"));
    EXPECT_EQ(spinStatus(300, true, false).text.written(), QStringLiteral("150 to a spin"));
    EXPECT_FALSE(spinStatus(300, true, false).waiting);
    for (const auto& [points, due] : {std::pair{0, 0}, {499, 49}, {500, 50}, {12345, 50}})
        EXPECT_EQ(interest(points), due) << points;

    const DayPoints today{.keys = 12, .clicks = 3, .active = 0, .goal = 30, .streak = 15, .breaks = 40};
    const QList<Row> rows = breakdown(today, 499);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[5].rule.written(), QStringLiteral("10 each, 4 of 4"));
    EXPECT_EQ(rows[5].rule.key(), QStringLiteral("10 each, {0} of {1}"));
    EXPECT_EQ(rows[5].amount, 40);
    EXPECT_EQ(rows[6].rule.written(), QStringLiteral("10% of up to 500 left unspent, by tomorrow"));
    EXPECT_EQ(rows[6].amount, 49);
    EXPECT_EQ(today.total(), 100);  // the interest is not part of the day
}

// The balances the badge's word is read at: each Russian and Arabic category it meets.
constexpr std::array balanceCounts{0, 1, 2, 5, 11, 21};

TEST(SpinFigures, TheBalanceWordAgreesWithItsCount)
{
    Translations translations(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    Words words;
    const auto& counts = balanceCounts;
    const struct {
        Language language;
        std::array<const char*, balanceCounts.size()> after;  // the word after the figure
    } cases[] = {
        {Language::russian, {"очков", "очко", "очка", "очков", "очков", "очко"}},
        {Language::arabic, {"نقطة", "نقطة", "نقطة", "نقاط", "نقطة", "نقطة"}},
        {Language::german, {"Punkte", "Punkt", "Punkte", "Punkte", "Punkte", "Punkte"}},
        {Language::english, {"points", "point", "points", "points", "points", "points"}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const Balance said = balance(counts[i], c.language, translations, words);
            const std::string where = c.language.rawValue().toStdString() + ' ' + std::to_string(counts[i]);
            EXPECT_EQ(said.after, QString::fromUtf8(c.after[i])) << where << ": " << said.said.toStdString();
            EXPECT_TRUE(said.before.isEmpty()) << where;
            // The figure is the number as the language writes it, inside the one text.
            EXPECT_EQ(said.figure, Fmt(c.language, translations, words).integer(counts[i])) << where;
            EXPECT_TRUE(said.said.contains(said.figure)) << where;
        }
    }
    // Grouped figures count as their number: 1 001 is one in Russian, 1,005 many.
    EXPECT_EQ(balance(1001, Language::russian, translations, words).after, QStringLiteral("очко"));
    EXPECT_EQ(balance(1005, Language::russian, translations, words).after, QStringLiteral("очков"));
    // Japanese writes the word straight after the number.
    const Balance japanese = balance(1234, Language::japanese, translations, words);
    EXPECT_EQ(japanese.said, japanese.figure + QStringLiteral("ポイント"));
}

TEST(SpinFigures, TheDartsHint)
{
    using Look = DartsHint::Look;
    struct Case {
        const char* name;
        qint64 points;
        bool done;
        qint64 free;
        int darts;
        std::optional<qint64> net;
        Look look;
        QString symbol;
        QString text;
        bool pill;
    } cases[] = {
        {"the day's limit reached", 500, true, 2, 5, 40, Look::result, "arrow.up.right", "Up 40 points on darts today", false},
        {"a free throw without darts", 0, false, 1, 0, {}, Look::free, "scope", "Free throw, from the bullseye", true},
        {"exactly a throw's points", 25, false, 0, 3, {}, Look::paid, "scope", "Pull the dart back, aim, let go", true},
        {"a point short", 24, false, 0, 3, {}, Look::shortOf, "scope", "1 more points to throw", false},
        {"down on the day", 0, false, 0, 0, -25, Look::result, "arrow.down.right", "Down 25 points on darts today", false},
        {"even", 0, false, 0, 0, 0, Look::result, "equal", "Broke even on darts today", false},
        {"nothing at all", 0, false, 0, 0, {}, Look::empty, "", "", false},
    };
    for (const Case& c : cases) {
        const DartsHint hint = dartsHint(c.points, c.done, c.free, c.darts, c.net);
        EXPECT_EQ(hint.look, c.look) << c.name;
        EXPECT_EQ(hint.symbol, c.symbol) << c.name;
        EXPECT_EQ(hint.text ? hint.text->written() : QString(), c.text) << c.name;
        EXPECT_EQ(hint.pill, c.pill) << c.name;
    }
}

TEST(SpinFigures, TheSpinButton)
{
    Inventory inventory;
    platform::fake::FakeRandom random;
    WheelStageModel model({inventory, random, [](auto, auto) {}});
    EXPECT_EQ(model.buttonText().written(), QStringLiteral("Connecting…"));
    EXPECT_FALSE(model.ready());
    Inventory::Wallet wallet;
    for (const auto& [points, text, ready] : {std::tuple{40, "110 more points to spin", false},
                                              {149, "1 more points to spin", false},
                                              {150, "Spin", true}}) {
        wallet.points = points;
        inventory.apply(wallet);
        EXPECT_EQ(model.buttonText().written(), QString::fromUtf8(text));
        EXPECT_EQ(model.ready(), ready) << points;
    }
    EXPECT_EQ(model.buttonText().key(), QStringLiteral("Spin"));
    wallet.points = 149;
    inventory.apply(wallet);
    EXPECT_EQ(model.buttonText().key(), QStringLiteral("{0} more points to spin"));

    for (const Collectible& item : Collectible::all())
        wallet.owned.append(item.id());
    wallet.points = 5000;
    inventory.apply(wallet);
    EXPECT_EQ(model.buttonText().written(), QStringLiteral("All found!"));
    EXPECT_FALSE(model.ready());
}

// With no server set there is no spin to offer, whatever the wallet holds: the stage says where to
// set one instead, and offers the spin again once one is set.
TEST(SpinFigures, WithoutAServerNoSpinIsOffered)
{
    platform::Defaults defaults;
    Inventory inventory;
    platform::fake::FakeRandom random;
    WheelStageModel model({inventory, random, [](auto, auto) {}, {}, &defaults});
    int changes = 0;
    QObject::connect(&model, &WheelStageModel::changed, [&] { ++changes; });
    Inventory::Wallet wallet;
    wallet.points = 400;
    inventory.apply(wallet);
    EXPECT_FALSE(model.offersSpin());
    EXPECT_FALSE(model.ready());
    model.spin();
    EXPECT_FALSE(model.spinning());
    Words words;
    EXPECT_EQ(model.notice().text(words),
              QStringLiteral("No Vantel server is set. Add one as \"primaryHost\" in ~/.config/Vantel/defaults.json."));

    defaults.set(platform::keys::primaryHost, QStringLiteral("https://vantel.example"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(model.offersSpin());
    EXPECT_TRUE(model.ready());
    EXPECT_EQ(model.buttonText().written(), QStringLiteral("Spin"));
    defaults.set(platform::keys::primaryHost, QStringLiteral("https://other.example"));  // still set
    EXPECT_EQ(changes, 1);
    defaults.remove(platform::keys::primaryHost);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(model.ready());
}

} // namespace
