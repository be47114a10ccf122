#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    const double span = double(high) - double(low) + 1.0;
    const int offset = int(std::floor(unit() * span));
    return low + std::min(offset, high - low);
}

} // namespace platform
