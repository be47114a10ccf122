#pragma once
#include "dashboard/StandIn.h"

// The points button of the header; its own issue fills it.
class VantelButton final : public StandIn {
public:
    explicit VantelButton(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("points"), QSize(0, 30), false, parent)
    {
    }
};
