#pragma once
#include "dashboard/StandIn.h"

// The time and trends tab's body; its own issue fills it.
class TimeTab final : public StandIn {
public:
    explicit TimeTab(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("time & trends"), QSize(600, 400), true, parent)
    {
    }
};
