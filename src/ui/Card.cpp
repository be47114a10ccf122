#include "ui/Card.h"

#include "ui/ContinuousCorners.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

Card::Card(const Theme& theme, qreal padding, std::optional<qreal> vertical, QWidget* content, QWidget* parent)
    : ThemedWidget(theme, parent), m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    const int side = int(std::lround(padding));
    const int topBottom = int(std::lround(vertical.value_or(padding)));
    layout->setContentsMargins(side, topBottom, side, topBottom);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);  // a content that cannot grow sits at the top-left
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(rect(), cornerRadius);
    painter.fillPath(m_shape.fill(), role(&Palette::card));
    painter.setPen(QPen(role(&Palette::border), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_shape.outline());
}
