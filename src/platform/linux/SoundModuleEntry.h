#pragma once
#include "platform/AudioOut.h"
#include "platform/linux/SoundServerLink.h"

// The sound module's two entry points, looked up by name once the module is loaded. The names carry
// a version: a change to what they take or give, or to the classes they hand over, is a new name,
// so a program never calls a module built for another. What they make belongs to the caller.
#define VANTEL_SOUND_ENTRY extern "C" __attribute__((visibility("default")))

// A new sound stream, closed.
VANTEL_SOUND_ENTRY platform::AudioOut* vantel_sound_out_v1();
// A new link to the sound server, connecting, that tells `listener`; null when none can begin now.
VANTEL_SOUND_ENTRY platform::native::SoundServerLink* vantel_sound_server_v1(
    platform::native::SoundServerLink::Listener* listener);

namespace platform::native {

using SoundOutEntry = decltype(&vantel_sound_out_v1);
using SoundServerEntry = decltype(&vantel_sound_server_v1);
inline constexpr const char* soundOutEntryName = "vantel_sound_out_v1";
inline constexpr const char* soundServerEntryName = "vantel_sound_server_v1";

} // namespace platform::native
