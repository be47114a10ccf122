#pragma once
#include "dashboard/StandIn.h"

// The callout of a newer version over the settings button; its own issue fills it.
class UpdateCallout final : public StandIn {
public:
    explicit UpdateCallout(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("update"), QSize(0, 0), false, parent)
    {
    }
};
