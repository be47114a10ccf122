#pragma once
#include "dashboard/StandIn.h"

// The settings button's attention badge; its own issue fills it.
class SettingsAttention final : public StandIn {
public:
    explicit SettingsAttention(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("attention"), QSize(0, 0), false, parent)
    {
    }
};
