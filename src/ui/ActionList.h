#pragma once
#include "ui/ActionMenu.h"
#include "ui/Motion.h"
#include "ui/PaintedLines.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <functional>
#include <optional>

// The list a "more" button opens, drawn from its menu's rules (ActionMenu): one row per item,
// 250 points wide; an armed row reads "Sure? Click again". A detail too long for its row goes on
// under itself, and the row grows.
class ActionList final : public ThemedWidget, public PaintedLines {
public:
    using Item = ActionMenu::Item;
    ActionList(const Theme& theme, QList<Item> items, QString sure, PressSound::Player player,
               std::function<void()> close, QWidget* parent = nullptr);

    ActionMenu& menu() { return m_menu; }
    // A click on a row: arms it, or closes the list and runs its action.
    void click(int row);
    std::optional<int> armed() const { return m_menu.armed(); }
    QString shownTitle(int row) const { return m_menu.title(row, m_sure); }
    QRectF rowRect(int row) const;
    QSize sizeHint() const override;
    // The lines drawn cut or shrunk past reading: none, while every text finds room.
    QStringList cutLines() const override;
    // How far the latest arming has come, 0 to 1 (an ease-out of 0.15 s while on screen).
    MovingValue& arming() { return m_arming; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int rowAt(QPointF at) const;
    qreal rowHeight(int row) const;
    void follow(int row);
    QColor armedFill(int row) const;
    ActionMenu m_menu;
    QString m_sure;
    // Arming eases in: the armed row's fill comes up as the one armed before lets go of its own.
    MovingValue m_arming;
    std::optional<int> m_letGo;
};
