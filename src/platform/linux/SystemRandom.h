#pragma once
#include "platform/Random.h"

#include <QRandomGenerator>

namespace platform::native {

class SystemRandom final : public Random {
public:
    double unit() override { return QRandomGenerator::system()->generateDouble(); }
};

} // namespace platform::native
