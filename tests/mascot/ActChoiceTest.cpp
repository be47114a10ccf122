// The weighted pools of acts, the share of owned moves, the bias against repeats and the draw.
#include "BrainTestSupport.h"

namespace {

using braintest::stateOf;
using Mood = MascotState::Mood;
using A = MascotAct;
using Options = MascotBrain::Options;

double total(const Options& options)
{
    double sum = 0;
    for (const auto& option : options)
        sum += option.weight;
    return sum;
}

std::vector<MascotAct> actsOf(const Options& options)
{
    std::vector<MascotAct> acts;
    for (const auto& option : options)
        acts.push_back(option.act);
    return acts;
}

TEST(ActChoice, AShushedOrSulkingMascotHasItsOwnPool)
{
    for (const Mood mood : {Mood::calm, Mood::typing, Mood::tired, Mood::exhausted}) {
        MascotState state = stateOf(mood, mood == Mood::exhausted ? 1.2 : 0.8);
        state.muted = true;
        state.sulking = 1;
        state.hurt = 0.9;
        EXPECT_EQ(MascotBrain::options(state), (Options{{A::sulk, 3}, {A::sigh, 1}, {A::glance, 1}}));
        state.sulking = 0;
        EXPECT_EQ(MascotBrain::options(state), (Options{{A::glance, 2}, {A::tilt, 1}, {A::sigh, 1}}));
    }
    MascotState sulking = stateOf(Mood::calm);
    sulking.sulking = 2;
    EXPECT_EQ(MascotBrain::options(sulking), (Options{{A::sulk, 4}, {A::sigh, 1}, {A::headShake, 0.6}}));

    MascotState asleep = stateOf(Mood::sleeping);
    asleep.muted = true;
    asleep.sulking = 2;
    asleep.hurt = 0.8;
    EXPECT_EQ(MascotBrain::options(asleep), (Options{{A::mumble, 1}, {A::tilt, 1}, {A::snort, 0.5}}));
    MascotState party = stateOf(Mood::celebrating);
    party.hurt = 0.8;
    EXPECT_EQ(MascotBrain::options(party).front(), (MascotBrain::Option{A::bounce, 3}));
}

TEST(ActChoice, AWearingMascotMixesInTheEverydayActs)
{
    const Options calm = MascotBrain::options(stateOf(Mood::calm, 0.5));
    ASSERT_EQ(calm.size(), 16u);
    const Options pool(calm.begin(), calm.begin() + 9);
    EXPECT_NEAR(total(pool), 7.7, 1e-12);
    const std::vector<MascotAct> everyday{A::glance, A::tilt, A::lookAround, A::peek, A::nod, A::headShake, A::curious};
    EXPECT_EQ(actsOf(Options(calm.begin() + 9, calm.end())), everyday);
    for (size_t i = 9; i < calm.size(); ++i)
        EXPECT_NEAR(calm[i].weight, 3.3 / 7, 1e-12);  // about 0.4714: 30 % of the new total
    EXPECT_NEAR(total(calm), 11.0, 1e-12);
}

TEST(ActChoice, ExtrasForALateWarmGlaringTypist)
{
    MascotState state = stateOf(Mood::typing, 0.2);
    state.lateNight = true;
    state.warmth = 0.8;
    state.glare = true;
    state.dim = true;  // glare wins
    const Options options = MascotBrain::options(state);
    const std::vector<MascotAct> acts = actsOf(options);
    const std::vector<MascotAct> tail(acts.begin() + 10, acts.end());
    EXPECT_EQ(options.front(), (MascotBrain::Option{A::squint, 2}));
    EXPECT_EQ(tail, (std::vector<MascotAct>{A::yawn, A::nodOff, A::grin, A::giggle, A::bounce, A::wink, A::shade}));

    MascotState tired = stateOf(Mood::tired, 0.8);
    tired.lateNight = true;
    tired.warmth = 0.9;
    tired.dim = true;
    const Options tiredOptions = MascotBrain::options(tired);
    EXPECT_EQ(tiredOptions.size(), 8u + 7u + 1u);  // the pool, the everyday acts and peer alone
    EXPECT_EQ(tiredOptions.back(), (MascotBrain::Option{A::peer, 2}));
}

TEST(ActChoice, OwnedMovesTakeTheirShare)
{
    braintest::BrainRig rig;
    const MascotState calm = stateOf(Mood::calm);
    const Options pool = MascotBrain::options(calm);
    EXPECT_NEAR(total(pool), 22.88, 1e-9);
    EXPECT_EQ(MascotBrain::withCollection(pool, calm, false, rig.inventory), pool);  // nothing owned

    rig.own({A::pogo, A::flip, A::sneakIn});  // entrances do not join
    const Options mixed = MascotBrain::withCollection(pool, calm, false, rig.inventory);
    ASSERT_EQ(mixed.size(), pool.size() + 2);
    EXPECT_EQ(mixed[pool.size()].act, A::flip);  // in the order of the acts
    EXPECT_EQ(mixed.back().act, A::pogo);
    EXPECT_NEAR(mixed.back().weight, 22.88 * 0.55 / 0.45 / 2, 1e-9);  // about 13.98
    EXPECT_NEAR(MascotBrain::withCollection(pool, calm, true, rig.inventory).back().weight, 34.32, 1e-9);

    MascotState hurt = calm;
    hurt.hurt = 0.5;
    EXPECT_EQ(MascotBrain::withCollection(pool, hurt, true, rig.inventory), pool);
    EXPECT_EQ(MascotBrain::withCollection({}, calm, false, rig.inventory).back().weight, 0.5);  // M = 1 from nothing
}

TEST(ActChoice, RecentActsWeighLessAndNewOnesMore)
{
    braintest::BrainRig rig;
    const Options options{{A::glance, 1}, {A::tilt, 1}, {A::hop, 1}, {A::wink, 1}, {A::grin, 1}, {A::nod, 1}};
    for (const auto& option : options)
        rig.seen.add(option.act);
    const std::vector<MascotAct> recent{A::glance, A::tilt, A::hop, A::wink, A::grin};
    const Options fresh = MascotBrain::freshened(options, recent, rig.seen);
    const std::vector<double> weights{0, 0.2, 0.45, 0.7, 1, 1};
    for (size_t i = 0; i < weights.size(); ++i)
        EXPECT_EQ(fresh[i].weight, weights[i]) << i;

    const Options unseen = MascotBrain::freshened({{A::flip, 0.5}, {A::glance, 0.5}}, {}, rig.seen);
    EXPECT_EQ(unseen, (Options{{A::flip, 1.0}, {A::glance, 0.5}}));
}

TEST(ActChoice, ARepeatIsAllowedWhenNothingElseIsLeft)
{
    braintest::BrainRig rig;
    const Options only{{A::glance, 3}, {A::glance, 1}};
    EXPECT_EQ(MascotBrain::freshened(only, std::vector{A::glance}, rig.seen), only);
}

TEST(ActChoice, TheDrawWalksTheWeights)
{
    braintest::BrainRig rig;
    const Options options{{A::glance, 1}, {A::tilt, 2}, {A::hop, 1}};
    struct Case { double draw; MascotAct act; };
    for (const Case c : {Case{0.0, A::glance}, Case{0.2499, A::glance}, Case{0.25, A::tilt}, Case{0.74, A::tilt},
                         Case{0.76, A::hop}}) {
        rig.script({c.draw});
        EXPECT_EQ(MascotBrain::pick(options, rig.random), c.act) << c.draw;
    }
    // A draw at the very top walks past every weight: the last entry is the choice.
    rig.script({1.0});
    EXPECT_EQ(MascotBrain::pick({{A::glance, 1}, {A::tilt, 0}}, rig.random), A::tilt);
    EXPECT_EQ(MascotBrain::pick({}, rig.random), std::nullopt);
}

TEST(SeenActsStore, ReadsOnceKeepsUnknownNamesAndWritesOnlyNews)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("mascotSeenActs"),
                 QVariantList{QStringLiteral("hop"), QStringLiteral("laterAct"), 7, QStringLiteral("hop")});
    SeenActs seen(defaults);
    EXPECT_TRUE(seen.contains(A::hop));
    EXPECT_FALSE(seen.contains(A::flip));
    int writes = 0;
    QObject::connect(&defaults, &platform::Defaults::changed, [&] { ++writes; });
    seen.add(A::hop);
    EXPECT_EQ(writes, 0);
    seen.add(A::flip);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(defaults.value(QStringLiteral("mascotSeenActs")).toStringList(),
              (QStringList{QStringLiteral("hop"), QStringLiteral("flip"), QStringLiteral("laterAct")}));

    platform::Defaults odd;
    odd.set(QStringLiteral("mascotSeenActs"), QStringLiteral("hop"));  // not a list: nothing seen
    EXPECT_FALSE(SeenActs(odd).contains(A::hop));
}

} // namespace
