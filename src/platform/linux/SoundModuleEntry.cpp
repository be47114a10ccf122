#include "platform/linux/SoundModuleEntry.h"

#include "platform/linux/AudioOutChoice.h"
#include "platform/linux/PulseServerLink.h"

platform::AudioOut* vantel_sound_out_v1()
{
    return new platform::native::ChosenAudioOut;
}

platform::native::SoundServerLink* vantel_sound_server_v1(platform::native::SoundServerLink::Listener* listener)
{
    return listener ? platform::native::PulseServerLink::open(*listener).release() : nullptr;
}
