#include "ui/Avatar.h"

#include "ui/ToolTip.h"

#include <QPainter>

#include <cmath>

Avatar::Avatar(const Theme& theme, std::unique_ptr<const Figure> figure, qreal size, std::optional<Presence> dot,
               const QString& hereHelp, const QString& awayHelp, QWidget* parent)
    : ThemedWidget(theme, parent), m_figure(std::move(figure)), m_size(size), m_dot(dot)
{
    setFixedSize(sizeHint());
    if (m_dot)
        setToolTip(ToolTip::plain(*m_dot == Presence::here ? hereHelp : awayHelp));
}

Avatar::~Avatar() = default;

Color Avatar::color(Presence presence)
{
    switch (presence) {
    case Presence::here: return Theme::green;
    case Presence::away: return Color{0xC98F00, 0xF2BE3A};  // amber, made afresh
    }
    return Theme::green;
}

QSize Avatar::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

QRectF Avatar::figureRect() const
{
    const qreal side = m_size * 0.92;
    return {(m_size - side) / 2, (m_size - side) / 2 + m_size * 0.04, side, side};
}

std::optional<QRectF> Avatar::dotRect() const
{
    if (!m_dot)
        return std::nullopt;
    const qreal d = m_size * 0.3;
    return QRectF(m_size - d, m_size - d, d, d);
}

void Avatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::accentSoft));
    painter.drawEllipse(QRectF(0, 0, m_size, m_size));
    if (m_figure) {
        const QRectF figure = figureRect();
        painter.save();
        painter.translate(figure.topLeft());
        m_figure->paint(painter, figure.size(), theme().palette(), theme().shade());
        painter.restore();
    }
    if (const std::optional<QRectF> mark = dotRect()) {
        painter.setBrush(color(color(*m_dot)));
        painter.drawEllipse(*mark);
        painter.setPen(QPen(role(&Palette::card), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark->adjusted(1, 1, -1, -1));
    }
}
