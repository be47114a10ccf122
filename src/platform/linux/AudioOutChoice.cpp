#include "platform/linux/AudioOutChoice.h"

#include "platform/linux/PulseAudioOut.h"
#include "platform/linux/QtAudioOut.h"

namespace platform::native {

std::unique_ptr<AudioOut> makeAudioOut()
{
    if (PulseAudioOut::reachable())
        return std::make_unique<PulseAudioOut>();
    return std::make_unique<QtAudioOut>();
}

} // namespace platform::native
