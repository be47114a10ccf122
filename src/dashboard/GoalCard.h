#pragma once
#include "dashboard/StandIn.h"

// The daily goal card; its own issue fills it.
class GoalCard final : public StandIn {
public:
    explicit GoalCard(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("goal"), QSize(310, 150), true, parent)
    {
    }
};
