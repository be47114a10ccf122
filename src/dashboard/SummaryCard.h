#pragma once
#include "dashboard/StandIn.h"

// Today's summary card; its own issue fills it.
class SummaryCard final : public StandIn {
public:
    explicit SummaryCard(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("summary"), QSize(400, 150), true, parent)
    {
    }
};
