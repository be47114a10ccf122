#pragma once
#include "ui/Motion.h"

#include <cmath>

// Holds a move at a share of its length, so that a check or a render sees that moment.
inline void holdMotion(MovingValue* value, qreal share)
{
    if (value->state() == QAbstractAnimation::Running)
        value->pause();
    value->setCurrentTime(int(std::lround(value->duration() * share)));
}
