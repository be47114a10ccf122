#include "sound/Chimes.h"

#include "platform/DefaultsKey.h"

bool Chimes::enabled(const platform::Defaults& defaults)
{
    return defaults.get(platform::keys::sounds);
}

void Chimes::play(Chime)
{
}
