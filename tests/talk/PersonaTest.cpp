#include "catalog/MascotCharacter.h"
#include "platform/Random.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "talk/Talk.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace {

// Counts the numbers drawn and hands out a fixed one.
class CountingRandom final : public platform::Random {
public:
    explicit CountingRandom(double value = 0.5) : m_value(value) {}
    double unit() override
    {
        ++draws;
        return m_value;
    }
    int draws = 0;

private:
    double m_value;
};

class Personas : public ::testing::Test {
protected:
    QStringList english(const std::optional<Lines>& source)
    {
        return source ? source->lines(Language::english, clock, words, {}) : QStringList{};
    }
    QStringList pool(const QString& name) { return words.lines(name, Language::english); }

    platform::fake::FakeClock clock;
    Words words;  // never dealt: the built-in pools answer
};

} // namespace

TEST_F(Personas, EveryCharacterSpeaksFromItsOwnBuiltInPools)
{
    for (MascotCharacter character : Mascot::allCharacters()) {
        const QString stem = "persona." + Mascot::rawValue(character) + '.';
        for (const char* mood : {"any", "tired", "late", "party"})
            EXPECT_FALSE(pool(stem + mood).isEmpty()) << stem.toStdString() << mood;
        CountingRandom random;
        EXPECT_EQ(english(Talk::persona(character, Talk::Tone::fresh, random)), pool(stem + "any"));
    }
}

TEST_F(Personas, FreshAndBusyDrawNoNumber)
{
    for (Talk::Tone tone : {Talk::Tone::fresh, Talk::Tone::busy}) {
        CountingRandom random(0.0);  // would pick the mood if anything were drawn
        EXPECT_EQ(english(Talk::persona(MascotCharacter::boo, tone, random)), pool("persona.boo.any"));
        EXPECT_EQ(random.draws, 0);
    }
}

TEST_F(Personas, MoodsTakeTheirPoolSevenTimesInTen)
{
    struct Row {
        Talk::Tone tone;
        const char* mood;
    };
    const Row rows[] = {{Talk::Tone::tired, "tired"},
                        {Talk::Tone::wrecked, "tired"},
                        {Talk::Tone::late, "late"},
                        {Talk::Tone::party, "party"}};
    for (const Row& row : rows) {
        // Below 0.7 the mood, from 0.7 on the general pool.
        platform::fake::FakeRandom random({0.0, 0.6999, 0.7, 0.99});
        const QStringList mood = pool(QString("persona.knox.") + row.mood);
        const QStringList any = pool("persona.knox.any");
        EXPECT_EQ(english(Talk::persona(MascotCharacter::knox, row.tone, random)), mood) << row.mood;
        EXPECT_EQ(english(Talk::persona(MascotCharacter::knox, row.tone, random)), mood) << row.mood;
        EXPECT_EQ(english(Talk::persona(MascotCharacter::knox, row.tone, random)), any) << row.mood;
        EXPECT_EQ(english(Talk::persona(MascotCharacter::knox, row.tone, random)), any) << row.mood;
    }
}

TEST_F(Personas, AMoodWithoutLinesLeavesTheTurnSilentAndAnAbsentMoodFallsBack)
{
    Talk::Personas table;
    table[size_t(MascotCharacter::tiny)] =
        Talk::Persona{Lines::pool("persona.tiny.any"), Lines::pool("persona.nobody.tired"), std::nullopt, std::nullopt};

    platform::fake::FakeRandom chosen({0.1});
    const auto tired = Talk::persona(MascotCharacter::tiny, Talk::Tone::tired, chosen, table);
    ASSERT_TRUE(tired.has_value());
    EXPECT_TRUE(english(tired).isEmpty());  // no fall-back to the general pool this turn

    CountingRandom random(0.0);
    EXPECT_EQ(english(Talk::persona(MascotCharacter::tiny, Talk::Tone::late, random, table)), pool("persona.tiny.any"));
    EXPECT_EQ(random.draws, 0);

    EXPECT_FALSE(Talk::persona(MascotCharacter::boo, Talk::Tone::fresh, random, table).has_value());
}
