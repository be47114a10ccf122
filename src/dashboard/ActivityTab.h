#pragma once
#include "dashboard/StandIn.h"

// The activity tab's body; its own issue fills it.
class ActivityTab final : public StandIn {
public:
    explicit ActivityTab(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("activity"), QSize(600, 400), true, parent)
    {
    }
};
