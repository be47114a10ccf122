#pragma once
#include "mascot/MascotBrain.h"
#include "mascot/SeenActs.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeRandom.h"
#include "support/HeldWallet.h"

#include <gtest/gtest.h>

namespace braintest {

// A behaviour model on scripted chance, an empty collection and fresh defaults.
struct BrainRig {
    platform::fake::FakeRandom random{{}, 0.5};
    platform::Defaults defaults;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    SeenActs seen{defaults};
    MascotBrain brain{{.random = random, .defaults = defaults, .inventory = inventory, .seen = seen}};

    // The moves become owned, beside what the collection holds.
    void own(std::initializer_list<MascotAct> acts);
    void script(std::initializer_list<double> draws)
    {
        for (const double draw : draws)
            random.push(draw);
    }
};

inline MascotState stateOf(MascotState::Mood mood, double fatigue = 0.2)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    return state;
}

inline MascotPlaying playing(MascotAct act, double side = 1, double size = 1, double drop = 4)
{
    return {.kind = act, .start = 0, .length = Mascot::length(act), .side = side, .size = size, .aim = {0.6, -0.2},
            .drop = drop};
}

} // namespace braintest
