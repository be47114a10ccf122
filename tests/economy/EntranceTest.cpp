#include "catalog/Entrance.h"

#include "economy/Inventory.h"

#include "mascot/MascotTestSupport.h"

namespace {

using State = Entrance::State;

class Entrances : public mascottest::InterfaceTexts {
protected:
    void choose(const char* raw) { defaults.set(QStringLiteral("friendsEntrance"), QString::fromLatin1(raw)); }
    Inventory inventory;
};

TEST_F(Entrances, CasesTitlesAndRawValues)
{
    const char* raws[] = {"beam", "puff", "door", "portal"};
    const char* titles[] = {"Light", "Puff of smoke", "Door", "Portal"};
    ASSERT_EQ(Entrance::allCases().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Entrance entrance = Entrance::allCases()[size_t(i)];
        EXPECT_EQ(int(entrance), i);
        EXPECT_EQ(entrance.rawValue(), QLatin1String(raws[i]));
        EXPECT_EQ(Entrance::fromRawValue(QLatin1String(raws[i])), entrance);
        EXPECT_EQ(entrance.title(Language::english, translations, words), QLatin1String(titles[i]));
    }
    EXPECT_EQ(Entrance::fromRawValue(QStringLiteral("Portal")), std::nullopt);
    EXPECT_EQ(Entrance::fromRawValue(QStringLiteral("entrance.door")), std::nullopt);
    write("de.json", R"({"Puff of smoke": "Rauchwolke"})");
    EXPECT_EQ(Entrance(Entrance::puff).title(Language::german, translations, words), QStringLiteral("Rauchwolke"));
    EXPECT_EQ(Entrance(Entrance::door).title(Language::german, translations, words), QStringLiteral("Door"));
}

TEST_F(Entrances, CurrentFollowsTheSettingAndTheCollectionAtEveryRead)
{
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);  // nothing chosen
    choose("Portal");
    inventory.setOwned({QStringLiteral("entrance.portal")});
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);  // not a raw value
    choose("door");
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);  // not owned
    inventory.setOwned({QStringLiteral("entrance.door")});
    EXPECT_EQ(inventory.entrance(defaults), Entrance::door);
    // No longer owned: the light again, while the choice stays stored.
    inventory.setOwned({});
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);
    EXPECT_EQ(defaults.string(QStringLiteral("friendsEntrance")), QStringLiteral("door"));
    choose("beam");
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);  // the light is everyone's
    defaults.set(QStringLiteral("friendsEntrance"), 2);                 // a number is no choice
    EXPECT_EQ(inventory.entrance(defaults), Entrance::beam);
}

void expectState(const State& actual, const State& expected)
{
    EXPECT_NEAR(actual.shown, expected.shown, 1e-9);
    EXPECT_NEAR(actual.scale, expected.scale, 1e-9);
    EXPECT_NEAR(actual.way, expected.way, 1e-9);
    EXPECT_NEAR(actual.open, expected.open, 1e-9);
    EXPECT_NEAR(actual.phase, expected.phase, 1e-9);
}

struct Keyframe {
    Entrance entrance;
    bool coming;
    double t;
    State state;  // shown, scale, way, open, phase
};

TEST(EntranceKeyframes, Moments)
{
    const Keyframe frames[] = {
        {Entrance::beam, true, 0, {0, 0.86, 0, 0, 0}},
        {Entrance::beam, true, 0.52, {1, 1, 1 - 0.6 * 0.191296, 0, 0}},  // the shaft is dimming
        {Entrance::puff, true, 0, {0, 0.92, 1, 0, 0}},
        {Entrance::puff, true, 0.9, {1, 1, 0, 0, 1}},
        {Entrance::puff, true, 2, {1, 1, 0, 0, 1}},
        {Entrance::door, true, 0.9499, {1, 1, 1, 1, 0}},
        {Entrance::door, true, 0.95, {1, 1, 1, 1, 0}},
        {Entrance::door, true, 1.25, {1, 1, 1, 0, 0}},
        {Entrance::portal, true, 0, {0, 0.6, 0, 0, 0}},
        {Entrance::portal, true, 0.5, {0.57475, 0.6 + 0.4 * 0.57475, 1, 1, 0.5}},
        {Entrance::portal, false, 1.1, {0, 0.6, 0, 0, 1.1}},
        {Entrance::door, false, 0.8, {0, 0.9, 1, 1, 0}},
        {Entrance::beam, false, 0, {1, 1, 0, 0, 0}},
        {Entrance::beam, false, 0.8, {0, 0.86, 0, 0, 0}},
    };
    for (const Keyframe& f : frames) {
        SCOPED_TRACE(testing::Message() << f.entrance.rawValue().toStdString() << (f.coming ? " coming " : " going ")
                                        << f.t);
        const Entrance e = f.entrance;
        const State s = f.coming ? e.coming(f.t) : e.going(f.t);
        expectState(s, f.state);
    }
}

TEST(EntranceKeyframes, TheTwoDoorFormulasMeet)
{
    const Entrance door = Entrance::door;
    EXPECT_NEAR(door.coming(0.9499).open, 1, 1e-12);
    EXPECT_NEAR(door.coming(0.95).open, 1, 1e-12);
    EXPECT_NEAR(door.going(0.7999).open, 1, 1e-12);
    EXPECT_NEAR(door.going(0.8).open, 1, 1e-12);
    EXPECT_NEAR(door.going(0.8001).open, 1, 1e-6);
    EXPECT_NEAR(door.going(1.05).open, 0, 1e-12);
}

TEST(EntranceKeyframes, TheFormulasHoldBeforeTheStart)
{
    // Callers never pass a negative time; the clocks of the smoke and the portal simply run back.
    EXPECT_NEAR(Entrance(Entrance::puff).coming(-0.45).phase, -0.5, 1e-12);
    EXPECT_NEAR(Entrance(Entrance::portal).coming(-1).phase, -1, 1e-12);
    expectState(Entrance(Entrance::beam).coming(-1), {0, 0.86, 0, 0, 0});
    expectState(Entrance(Entrance::door).going(-1), {1, 1, 0, 0, 0});
    EXPECT_EQ(Entrance(Entrance::puff).going(-1).way, 0);
}

// Every entrance both ways, from 0 to 3 seconds in small steps: each field stays in its range.
TEST(EntranceKeyframes, EveryFieldStaysInItsRange)
{
    for (const Entrance e : Entrance::allCases()) {
        const double smallest = e == Entrance::portal ? 0.6 : e == Entrance::beam ? 0.86 : e == Entrance::puff ? 0.92 : 0.9;
        for (const bool coming : {true, false}) {
            for (int step = 0; step <= 3000; ++step) {
                const double t = step / 1000.0;
                const State s = coming ? e.coming(t) : e.going(t);
                SCOPED_TRACE(testing::Message() << e.rawValue().toStdString() << (coming ? " coming " : " going ") << t);
                ASSERT_GE(s.shown, 0);
                ASSERT_LE(s.shown, 1);
                ASSERT_GE(s.scale, smallest - 1e-12);
                ASSERT_LE(s.scale, 1 + 1e-12);
                ASSERT_GE(s.way, 0);
                ASSERT_LE(s.way, 1);
                ASSERT_GE(s.open, 0);
                ASSERT_LE(s.open, 1);
                if (e == Entrance::portal) {
                    ASSERT_TRUE(s.way == 0 || s.way == 1);
                }
                if (e == Entrance::beam || e == Entrance::puff) {
                    ASSERT_EQ(s.open, 0);
                }
                switch (e) {
                case Entrance::puff: ASSERT_NEAR(s.phase, std::min(t / 0.9, 1.0), 1e-12); break;
                case Entrance::portal: ASSERT_EQ(s.phase, t); break;
                default: ASSERT_EQ(s.phase, 0);
                }
            }
        }
    }
}

TEST(EntranceKeyframes, ArrivalsEndWithTheVisitorShownAndDeparturesWithItGone)
{
    for (const Entrance e : Entrance::allCases()) {
        SCOPED_TRACE(e.rawValue().toStdString());
        expectState(e.coming(3), {1, 1, 0, 0, e == Entrance::portal ? 3.0 : e == Entrance::puff ? 1.0 : 0.0});
        const State gone = e.going(3);
        EXPECT_EQ(gone.shown, 0);
        EXPECT_EQ(gone.way, 0);
        EXPECT_EQ(gone.open, 0);
    }
}

} // namespace
