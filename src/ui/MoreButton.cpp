#include "ui/MoreButton.h"

#include "ui/ActionList.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/OpenPopover.h"

#include <QFrame>

MoreButton::MoreButton(const Theme& theme, std::function<QList<Item>()> items, const QString& name, QString sure,
                       PressSound::Player player, QWidget* parent)
    : QPushButton(parent), m_theme(theme), m_items(std::move(items)), m_sure(std::move(sure)),
      m_sound(Chime::tap, player), m_player(std::move(player))
{
    KitStyle::dress(this, theme, KitStyle::Kind::more);
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, &MoreButton::toggle);
}

void MoreButton::toggle()
{
    if (m_popup && m_popup->isVisible()) {
        m_popup->close();  // deletes itself later; it counts as gone now
        m_popup = nullptr;
        return;
    }
    // A list made anew each time: nothing armed, nothing under the pointer.
    auto* list = new ActionList(m_theme, m_items(), m_sure, m_player, [this] {
        if (m_popup)
            m_popup->close();
        m_popup = nullptr;
    });
    m_popup = openPopover(m_theme, this, list);
}

ActionList* MoreButton::list() const
{
    return m_popup && m_popup->isVisible() ? m_popup->findChild<ActionList*>() : nullptr;
}
