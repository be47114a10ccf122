#include "sound/Chimes.h"

#include "platform/Defaults.h"

bool Chimes::enabled(const platform::Defaults& defaults)
{
    return defaults.boolValue(QStringLiteral("sounds")).value_or(true);
}

void Chimes::play(Chime)
{
}
