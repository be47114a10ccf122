#pragma once
#include "dashboard/StandIn.h"

// The all-time card; its own issue fills it.
class AllTimeCard final : public StandIn {
public:
    explicit AllTimeCard(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("all time"), QSize(310, 150), true, parent)
    {
    }
};
