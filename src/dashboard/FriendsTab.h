#pragma once
#include "dashboard/StandIn.h"

// The friends tab's body; its own issue fills it.
class FriendsTab final : public StandIn {
public:
    explicit FriendsTab(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("friends"), QSize(600, 400), true, parent)
    {
    }
};
