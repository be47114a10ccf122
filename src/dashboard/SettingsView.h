#pragma once
#include "dashboard/StandIn.h"
#include "text/Phrase.h"

// The settings card's content; its own issue fills it.
class SettingsView final : public StandIn {
public:
    static Phrase title() { return "Settings"; }
    explicit SettingsView(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("settings"), QSize(560, 420), false, parent)
    {
    }
};
