#pragma once
#include "mascot/MascotRig.h"
#include "motion/MediaClock.h"
#include "platform/fake/FakeClock.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace rigtest {

// A rig on a fake clock that starts at 100 s, fitted to 100 points at scale 2 and painted light.
struct RigBench {
    explicit RigBench(MascotCharacter character = MascotCharacter::razare) : rig(MascotFigure(character), media)
    {
        clock.advance(std::chrono::seconds(100));
        rig.fit(QSizeF(100, 100), 2);
        rig.applyColors(Palette::mint(), Shade::light, false);
    }
    double now() const { return media.now(); }

    platform::fake::FakeClock clock;
    motion::MediaClock media{clock};
    MascotRig rig;
};

inline double opacity(const std::shared_ptr<motion::Layer>& layer)
{
    return layer->model().opacity;
}

inline MascotState stateWith(MascotState::Mood mood, double fatigue = 0, int streak = 0)
{
    MascotState state;
    state.mood = mood;
    state.fatigue = fatigue;
    state.streak = streak;
    return state;
}

} // namespace rigtest
