#include "SenseRig.h"

#include "talk/TalkEngine.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

QStringList feelingNames(const Lines& lines, SenseRig& rig, Language language = Language::english)
{
    QStringList names;
    for (const QString& line : lines.lines(language, rig.device.clock, rig.words, rig.workdayOnly))
        names.append(line.section(u'|', 0, 0));
    return names;
}

QStringList keysOf(const char* feeling, const char* set, bool turkish = false)
{
    QStringList keys;
    for (const SenseLines::Line& line : SenseLines::feelings().value(QLatin1String(feeling)).value(QLatin1String(set)))
        keys.append(turkish ? line.turkish : line.key);
    return keys;
}

} // namespace

TEST(Feelings, TheHurtSetTurnsAboveAThirdAndAHalfAndFondHasElevenLines)
{
    SenseRig rig;
    EXPECT_EQ(feelingNames(Talk::hurtLines(0.35, rig.words), rig), keysOf("hurt", "atMost"));
    EXPECT_EQ(feelingNames(Talk::hurtLines(0.3501, rig.words), rig), keysOf("hurt", "above"));
    EXPECT_EQ(keysOf("hurt", "atMost").size(), 9);
    EXPECT_EQ(keysOf("hurt", "above").size(), 9);
    EXPECT_EQ(feelingNames(Talk::fondLines(rig.words), rig), keysOf("fond", "any"));
    EXPECT_EQ(keysOf("fond", "any").size(), 11);
    EXPECT_EQ(feelingNames(Talk::fondLines(rig.words), rig, Language::turkish), keysOf("fond", "any", true));
}

TEST(Feelings, MakingUpByStageWithTheFirstStageAlwaysSayable)
{
    SenseRig rig;
    rig.words.install(Words::Deck{});
    const SenseTalk talk = rig.talk();
    const QStringList english{QStringLiteral("hmph."), QStringLiteral("…what."), QStringLiteral("oh. it's you.")};
    for (double draw : {0.0, 0.4, 0.9}) {
        rig.random = platform::fake::FakeRandom({draw});
        EXPECT_TRUE(english.contains(*talk.makingUp(MascotFeelings::Step{0}))) << draw;
    }
    rig.speak("tr");
    rig.random = platform::fake::FakeRandom({0.9});
    EXPECT_EQ(talk.makingUp(MascotFeelings::Step{0}), "aa. sensin.");
    // Without the deck the keyed stages have nothing to say...
    EXPECT_EQ(talk.makingUp(MascotFeelings::Step{1}), std::nullopt);
    EXPECT_EQ(talk.makingUp(MascotFeelings::Forgiven{}), std::nullopt);
    // ...and the engine falls back to the first stage's lines.
    MascotMemory memory(rig.device.clock, rig.defaults);
    SenseTalk senses = rig.talk();
    TalkEngine engine(memory, &senses);
    rig.random = platform::fake::FakeRandom({0.0, 0.0});
    EXPECT_EQ(engine.makingUp(MascotFeelings::Step{3}), "hıh.");
}

TEST(Feelings, LaterStepsShareOneSource)
{
    SenseRig rig;
    const SenseTalk talk = rig.talk();
    for (double draw : {0.0, 0.5, 0.99}) {
        rig.random = platform::fake::FakeRandom({draw, draw});
        const auto two = talk.makingUp(MascotFeelings::Step{2});
        const auto seven = talk.makingUp(MascotFeelings::Step{7});
        ASSERT_TRUE(two);
        EXPECT_EQ(two, seven);
        EXPECT_TRUE(keysOf("makingUp", "steps").contains(two->section(u'|', 0, 0)));
    }
}
