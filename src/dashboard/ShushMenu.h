#pragma once
#include "dashboard/ShushMenuModel.h"

#include <QMenu>

class InterfaceText;

// The silence menu as a pop-up: rebuilt from its model each time it opens, so it always shows the
// silence and the two switches as they are at that moment.
class ShushMenu final : public QMenu {
public:
    ShushMenu(const ShushMenuModel::Services& services, QString name, const InterfaceText& texts,
              QWidget* parent = nullptr);

    // Fills the menu now; opening it does the same.
    void rebuild();

private:
    ShushMenuModel::Services m_services;
    QString m_name;
    const InterfaceText& m_texts;
};
