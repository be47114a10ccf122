#include "ui/MoreButton.h"

#include "ui/ActionList.h"
#include "ui/Icons.h"
#include "ui/OpenPopover.h"
#include "ui/PlayOnPress.h"

#include <QFrame>
#include <QPainter>

MoreButton::MoreButton(const Theme& theme, std::function<QList<Item>()> items, QString sure,
                       PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_items(std::move(items)), m_sure(std::move(sure)),
      m_sound(Chime::tap, player), m_player(std::move(player))
{
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, &MoreButton::toggle);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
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

void MoreButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.color(palette.card);
    fill.setAlphaF(0.9);
    painter.setBrush(fill);
    painter.setPen(QPen(m_theme.color(palette.border), 1));
    painter.drawEllipse(QRectF(0.5, 0.5, 27, 27));
    Icons::draw(painter, QStringLiteral("ellipsis"), QRectF(7, 7, 14, 14), m_theme.color(palette.text), devicePixelRatioF());
}
