#include "ui/RoundButton.h"

#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/KitButton.h"
#include "ui/ToolTip.h"

#include <QPainter>

#include <cmath>

RoundButton::RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                         PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_icon(icon), m_look(look), m_size(size),
      m_sound(Chime::tap, std::move(player)), m_press(new PressMotion(this))
{
    setHelp(help);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setProperty("focusRadius", m_size / 2);  // a disc
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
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

void RoundButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_paint) {
        paintOwn(painter, *m_paint);
        return;
    }
    painter.setOpacity(!isEnabled() ? 0.45 : 1.0);
    const QRectF disc = QRectF(0, 0, m_size, m_size).adjusted(0.5, 0.5, -0.5, -0.5);
    m_press->apply(painter, disc);  // sinks a little while held
    QColor fill = m_press->darkened(m_theme.color(m_look == Look::filled ? palette.accent : palette.card));
    if (m_look == Look::header)
        fill.setAlphaF(0.9);
    painter.setBrush(fill);
    if (m_look == Look::filled) {
        painter.setPen(Qt::NoPen);
    } else {
        QColor ring = m_theme.color(m_look == Look::header && m_on ? palette.accent : palette.border);
        if (m_look == Look::header && m_on)
            ring.setAlphaF(0.5);
        painter.setPen(QPen(ring, 1));
    }
    painter.drawEllipse(disc);
    const QColor tint = m_look == Look::filled ? QColor(Qt::white)
                        : m_look == Look::plain ? m_theme.color(palette.secondary)
                        : m_theme.color(m_on ? palette.accent : palette.text);
    const qreal symbol = m_look == Look::header ? 13 : std::round(m_size * 0.45);
    Icons::draw(painter, m_icon, QRectF(disc.center().x() - symbol / 2, disc.center().y() - symbol / 2, symbol, symbol),
               tint, devicePixelRatioF());
}

void RoundButton::paintOwn(QPainter& painter, const Paint& paint)
{
    const bool dims = !isEnabled() && !paint.disabledSymbol;
    painter.setOpacity(dims ? 0.45 : 1.0);
    const QRectF disc = QRectF(0, 0, m_size, m_size).adjusted(0.5, 0.5, -0.5, -0.5);
    m_press->apply(painter, disc);
    painter.setBrush(m_press->darkened(paint.fill.resolve(m_theme)));
    QColor ring = paint.ring.resolve(m_theme);
    ring.setAlphaF(ring.alphaF() * paint.ringOpacity);
    painter.setPen(QPen(ring, 1));
    painter.drawEllipse(disc);
    const QColor tint = (!isEnabled() && paint.disabledSymbol ? *paint.disabledSymbol : paint.symbol).resolve(m_theme);
    const qreal side = paint.symbolSide;
    Icons::draw(painter, m_icon, QRectF(disc.center().x() - side / 2, disc.center().y() - side / 2, side, side), tint,
                devicePixelRatioF());
}
