#pragma once
#include "dashboard/ShushMenuModel.h"

#include <QMenu>

class InterfaceText;
class Theme;

// The silence menu as a pop-up: rebuilt from its model each time it opens, so it always shows the
// silence and the two switches as they are at that moment.
class ShushMenu final : public QMenu {
public:
    // With a theme the menu is drawn in its palette.
    ShushMenu(const ShushMenuModel::Services& services, QString name, const InterfaceText& texts,
              QWidget* parent = nullptr, const Theme* theme = nullptr);

    // Fills the menu now; opening it does the same.
    void rebuild();

private:
    ShushMenuModel::Services m_services;
    QString m_name;
    const InterfaceText& m_texts;
    const Theme* m_theme;
};
