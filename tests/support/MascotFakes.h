#pragma once
// The services a live mascot needs, on fakes: a window that is neither there nor key until a test
// says so, full motion, a scripted chance for the host and another for its behaviour model.
#include "mascot/MascotHost.h"
#include "mascot/SeenActs.h"
#include "motion/DrawingPool.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeWindowState.h"
#include "support/HeldWallet.h"
#include "ui/Theme.h"

namespace testsupport {

struct MascotFakes {
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.5};
    platform::fake::FakeRandom brainRandom{{}, 0.5};
    platform::fake::FakeWindowState window;
    platform::fake::FakeMotion motion;
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    SeenActs seen{defaults};
    motion::DrawingPool pool;  // the frames in motion's, as the app's services hold one

    MascotHost::Services services()
    {
        return {.clock = clock, .random = random, .window = window, .motion = motion, .inventory = inventory,
                .theme = theme,
                .brain = {.random = brainRandom, .defaults = defaults, .inventory = inventory, .seen = seen},
                .pool = &pool};
    }
};

} // namespace testsupport
