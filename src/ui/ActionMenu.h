#pragma once
#include "ui/Chime.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The rules of a "more" menu's list while it is open: a click runs a plain item at once; a
// destructive or confirming item is armed by its first click ("Sure? Click again") and runs on
// the second. One row is armed at a time; nothing but a click moves the arm, and a list opened
// anew starts with no row armed and none under the pointer.
class ActionMenu {
public:
    // One action: its caller's texts (already in the interface language), a symbol name, its kind.
    struct Item {
        QString title;
        std::optional<QString> detail;
        QString icon;
        bool destructive = false;  // red; two clicks; the second one thunks
        bool confirms = false;     // two clicks, not red
        bool enabled = true;       // a disabled row is drawn faint and takes no click
        std::function<void()> action;
    };
    // How a row is filled behind its icon and texts.
    enum class Fill { clear, armedRed, hoverRed, armed, hover };

    ActionMenu(QList<Item> items, std::function<void(Chime)> play, std::function<void()> close);

    const QList<Item>& items() const { return m_items; }
    // A click on a row: arms it, or closes the list and then runs the action.
    void click(int row);
    // The pointer entered a row, or left one; leaving a row already left for another keeps that one.
    void enter(int row);
    void leave(int row);

    std::optional<int> armed() const { return m_armed; }
    std::optional<int> hovered() const { return m_hovered; }
    // What a row shows now: its symbol, whether its detail line shows, its fill; its first line
    // is `sure` while armed.
    QString icon(int row) const;
    QString title(int row, const QString& sure) const;
    bool showsDetail(int row) const;
    Fill fill(int row) const;

private:
    bool valid(int row) const { return row >= 0 && row < m_items.size(); }
    QList<Item> m_items;
    std::function<void(Chime)> m_play;
    std::function<void()> m_close;
    std::optional<int> m_armed;
    std::optional<int> m_hovered;
};
