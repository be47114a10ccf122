#pragma once
// The key-sound player on its real sound thread over a given output, with every setting at its default.
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/TypingSounds.h"

struct TypingPlayer {
    explicit TypingPlayer(platform::AudioOut& out)
        : sounds(TypingSounds::Services{.out = out, .queue = makeSoundThread("TypingSounds"), .clock = clock,
                                        .defaults = defaults, .random = random, .soundWatch = nullptr,
                                        .recording = {}})
    {
    }
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    TypingSounds sounds;
};
