#pragma once
#include "dashboard/StandIn.h"

// The keys tab's body; its own issue fills it.
class KeysTab final : public StandIn {
public:
    explicit KeysTab(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("keys"), QSize(600, 400), true, parent)
    {
    }
};
