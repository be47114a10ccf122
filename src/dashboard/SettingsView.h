#pragma once
#include "dashboard/StandIn.h"
#include "text/Phrase.h"
#include "ui/ModalPresenter.h"

// The settings card's content; its own issue fills it.
class SettingsView final : public StandIn {
public:
    static Phrase title() { return Phrase("Settings"); }
    // The settings card: 560 wide, its content following the palette by itself. `title` is the
    // title rendered in the interface language.
    static ModalPresenter::Modal card(const Theme& theme, const QString& title)
    {
        const Theme* shown = &theme;
        return {title, 560, [shown] { return new SettingsView(*shown); }, true, {}};
    }
    explicit SettingsView(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("settings"), QSize(560, 420), false, parent)
    {
    }
};
