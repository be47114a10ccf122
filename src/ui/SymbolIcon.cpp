#include "ui/SymbolIcon.h"

#include "ui/Icons.h"

#include <QPainter>

#include <cmath>

SymbolIcon::SymbolIcon(const Theme& theme, QString symbol, qreal size, ThemeColor color, QWidget* parent)
    : ThemedWidget(theme, parent), m_symbol(std::move(symbol)), m_size(size), m_color(color)
{
    setFixedSize(sizeHint());
}

void SymbolIcon::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    m_image = {};
    update();
}

void SymbolIcon::setColor(ThemeColor color)
{
    m_color = color;
    update();
}

QSize SymbolIcon::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void SymbolIcon::paintEvent(QPaintEvent*)
{
    const QColor ink = color(m_color);
    const qreal ratio = devicePixelRatioF();
    if (m_image.isNull() || m_tint != ink.rgba() || m_image.devicePixelRatio() != ratio) {
        m_image = Icons::render(m_symbol, QSizeF(m_size, m_size), ink, ratio);
        m_tint = ink.rgba();
    }
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}
