#include "ui/ActionMenu.h"

ActionMenu::ActionMenu(QList<Item> items, std::function<void(Chime)> play, std::function<void()> close)
    : m_items(std::move(items)), m_play(std::move(play)), m_close(std::move(close))
{
}

void ActionMenu::click(int row)
{
    if (!valid(row) || !m_items[row].enabled)
        return;
    const Item& item = m_items[row];
    if ((item.destructive || item.confirms) && m_armed != row) {
        if (m_play)
            m_play(Chime::click);
        m_armed = row;
        return;
    }
    if (m_play)
        m_play(item.destructive ? Chime::thunk : Chime::click);
    // The list may go with the close: the action is taken out first, and runs after it.
    const std::function<void()> action = item.action;
    if (m_close)
        m_close();
    if (action)
        action();
}

void ActionMenu::enter(int row)
{
    m_hovered = valid(row) ? std::optional(row) : std::nullopt;
}

void ActionMenu::leave(int row)
{
    if (m_hovered == row)
        m_hovered.reset();
}

QString ActionMenu::icon(int row) const
{
    if (m_armed != row)
        return m_items[row].icon;
    return m_items[row].destructive ? QStringLiteral("exclamationmark.triangle.fill")
                                    : QStringLiteral("checkmark.circle.fill");
}

QString ActionMenu::title(int row, const QString& sure) const
{
    return m_armed == row ? sure : m_items[row].title;
}

bool ActionMenu::showsDetail(int row) const
{
    return m_items[row].detail && m_armed != row;
}

ActionMenu::Fill ActionMenu::fill(int row) const
{
    const bool red = m_items[row].destructive;
    if (m_armed == row)
        return red ? Fill::armedRed : Fill::armed;
    if (m_hovered == row && m_items[row].enabled)
        return red ? Fill::hoverRed : Fill::hover;
    return Fill::clear;
}
