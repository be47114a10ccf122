#include "ui/ModalToast.h"

#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal insetX = 16, insetY = 10, iconSize = 15, toastIconGap = 6;
}

ModalToast::ModalToast(const Theme& theme, QWidget* parent)
    : ThemedWidget(theme, parent), m_font(Fonts::ui(13, QFont::Medium))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ModalToast::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void ModalToast::setOpacity(qreal opacity)
{
    opacity = std::clamp<qreal>(opacity, 0, 1);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

QSizeF ModalToast::capsuleSize() const
{
    const qreal line = std::max(TextFit::lineHeight(m_font), iconSize);
    return {std::ceil(insetX + iconSize + toastIconGap + TextFit::width(m_font, m_text) + insetX), line + 2 * insetY};
}

QMarginsF ModalToast::shadowMargins() const
{
    const qreal reach = std::ceil(m_shadow.reach());
    return {reach, reach, reach, reach};
}

QSize ModalToast::sizeHint() const
{
    const QMarginsF margins = shadowMargins();
    const QSizeF size = capsuleSize();
    return QSizeF(size.width() + margins.left() + margins.right(), size.height() + margins.top() + margins.bottom())
        .toSize();
}

void ModalToast::paintEvent(QPaintEvent*)
{
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QMarginsF margins = shadowMargins();
    const QRectF capsule(QPointF(margins.left(), margins.top()), capsuleSize());
    const qreal ratio = devicePixelRatioF();
    m_shadow.paint(painter, capsule, SoftShadow::capsule, ratio);
    m_shape.update(capsule, ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), role(&Palette::card));
    painter.setPen(QPen(role(&Palette::border), 1.0));
    painter.drawPath(m_shape.outline());

    const QColor tint = role(&Palette::text);
    if (m_icon.isNull() || m_tint != tint.rgba() || m_icon.devicePixelRatio() != ratio) {
        m_tint = tint.rgba();
        m_icon = Icons::render(QStringLiteral("checkmark.circle.fill"), QSizeF(iconSize, iconSize), tint, ratio);
    }
    const qreal middle = capsule.center().y();
    painter.drawImage(QPointF(capsule.left() + insetX, middle - iconSize / 2), m_icon);
    painter.setPen(tint);
    const qreal textLeft = capsule.left() + insetX + iconSize + toastIconGap;
    TextFit::draw(painter, QRectF(textLeft, capsule.top(), capsule.right() - insetX - textLeft, capsule.height()),
                  m_text, m_font);
}
