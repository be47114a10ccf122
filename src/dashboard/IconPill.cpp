#include "dashboard/IconPill.h"

#include "ui/Icons.h"

#include <QPainter>

IconPill::IconPill(const Theme& theme, QString symbol, PressSound::Player sound, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_symbol(std::move(symbol)), m_sound(Chime::tap, std::move(sound))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { m_sound.pressedChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { m_sound.pressedChanged(false); });
}

void IconPill::setSymbol(const QString& symbol, ThemeColor color, bool dot)
{
    m_symbol = symbol;
    m_color = color;
    m_dot = dot;
    update();
}

bool IconPill::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(rect())).contains(pos);
}

void IconPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.setOpacity(0.8);
    const QRectF frame = rect();
    const Palette& palette = m_theme.palette();
    painter.fillPath(ContinuousCorners::capsule(frame), m_theme.color(palette.card));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(frame), QPen(m_theme.color(palette.border), 1));
    const qreal size = 15;
    const QRectF icon(frame.center().x() - size / 2, frame.center().y() - size / 2, size, size);
    painter.drawImage(icon, Icons::render(m_symbol, icon.size(), m_color.resolve(m_theme), devicePixelRatioF()));
    if (m_dot) {
        const QRectF dot(icon.right() - 2.5 + 4, icon.top() - 2.5 - 2, 5, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.color(palette.accent));
        painter.drawEllipse(dot);
    }
}
