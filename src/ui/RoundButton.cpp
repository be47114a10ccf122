#include "ui/RoundButton.h"

#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"
#include "ui/ToolTip.h"

#include <cmath>

RoundButton::RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                         PressSound::Player player, QWidget* parent)
    : QPushButton(parent), m_icon(icon), m_look(look), m_size(size),
      m_sound(Chime::tap, std::move(player)), m_press(new PressMotion(this))
{
    KitStyle::dress(this, theme, KitStyle::Kind::round);
    setHelp(help);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setProperty("focusRadius", m_size / 2);  // a disc
    kitButton(this, m_sound);  // named after its help
}

RoundButton::RoundButton(const Theme& theme, const QString& icon, const Paint& paint, qreal size, const QString& help,
                         PressSound::Player player, QWidget* parent)
    : RoundButton(theme, icon, Look::plain, size, help, std::move(player), parent)
{
    m_paint = paint;
}

void RoundButton::setIcon(const QString& icon)
{
    m_icon = icon;
    update();
}

void RoundButton::setOn(bool on)
{
    m_on = on;
    update();
}

void RoundButton::setHelp(const QString& help)
{
    setToolTip(ToolTip::plain(help));
}

QSize RoundButton::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

bool RoundButton::hitButton(const QPoint& pos) const
{
    const QPointF c = QRectF(rect()).center();
    return std::hypot(pos.x() + 0.5 - c.x(), pos.y() + 0.5 - c.y()) <= m_size / 2;
}
