#pragma once
#include "ui/ActionMenu.h"
#include "ui/PressSound.h"
#include "ui/Theme.h"

#include <QPushButton>
#include <QPointer>

#include <functional>

class ActionList;
class QFrame;

// The circular "more" button, a stock button drawn by the kit's style (KitStyle): a click opens its items as an ActionList in a popup under it, another
// click or a click outside closes it. The items are asked for each time it opens, so their texts
// are in the language of the moment.
class MoreButton final : public QPushButton {
public:
    using Item = ActionMenu::Item;
    // `name` is what assistive technology reads for the button, which shows only its symbol.
    MoreButton(const Theme& theme, std::function<QList<Item>()> items, const QString& name, QString sure,
               PressSound::Player player, QWidget* parent = nullptr);
    void toggle();
    bool isOpen() const { return list() != nullptr; }
    ActionList* list() const;
    QSize sizeHint() const override { return {28, 28}; }

private:
    const Theme& m_theme;
    std::function<QList<Item>()> m_items;
    QString m_sure;
    PressSound m_sound;
    PressSound::Player m_player;
    QPointer<QFrame> m_popup;
};
