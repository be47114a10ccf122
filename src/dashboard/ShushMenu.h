#pragma once
#include "dashboard/ShushMenuModel.h"

#include <QMenu>

class InterfaceText;
class Theme;

// The silence menu as a pop-up: rebuilt from its model each time it opens, so it always shows the
// silence and the two switches as they are at that moment.
class ShushMenu final : public QMenu {
public:
    // The model, wired by whoever made it, becomes the menu's child. With a theme the menu is drawn
    // in its palette.
    ShushMenu(ShushMenuModel* model, const InterfaceText& texts, QWidget* parent = nullptr,
              const Theme* theme = nullptr);

    // Fills the menu now; opening it does the same.
    void rebuild();

private:
    ShushMenuModel* m_model;
    const InterfaceText& m_texts;
    const Theme* m_theme;
};
