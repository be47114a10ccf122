#pragma once
// The model's parts on fakes, started, with the user at the keys or away as a wire needs it.
#include "app/ModelParts.h"
#include "support/ModelRig.h"

#include <chrono>

struct WiredParts {
    WiredParts()
    {
        idleNow();
        parts.model.start();
    }

    void idleNow() { rig.input.setSecondsSinceInput(double(lastInput.msecsTo(rig.clock.now())) / 1000.0); }
    // Seconds of typing, one press and one tick a second.
    void type(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            rig.clock.advance(std::chrono::seconds(1));
            rig.input.send(platform::InputTap::KeyEvent{});
            lastInput = rig.clock.now();
            idleNow();
            parts.model.tick();
        }
    }
    // Seconds without input, one tick each.
    void pause(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            rig.clock.advance(std::chrono::seconds(1));
            idleNow();
            parts.model.tick();
        }
    }
    // The computer sleeps: no ticks at all.
    void sleep(int seconds)
    {
        rig.clock.advance(std::chrono::seconds(seconds));
        idleNow();
    }

    ModelRig rig;
    QDateTime lastInput = rig.clock.now();
    ModelParts parts{rig.services()};
};
