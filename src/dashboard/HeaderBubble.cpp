#include "dashboard/HeaderBubble.h"

#include "ui/Bands.h"
#include "ui/SpringAnimation.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

void HeaderBubble::setPresence(qreal presence)
{
    if (presence == m_presence)
        return;
    m_presence = presence;
    update();
}

void HeaderBubble::paintBubble(QPaintEvent* event, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = devicePixelRatioF();
    const Theme& theme = this->theme();
    if (m_kept.isNull() || m_kept.devicePixelRatio() != ratio || m_kept.deviceIndependentSize() != QSizeF(size())
        || m_keptPalette != &theme.palette() || m_keptShade != int(theme.shade())) {
        m_kept = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_kept.setDevicePixelRatio(ratio);
        m_kept.fill(Qt::transparent);
        QPainter apart(&m_kept);
        apart.setRenderHint(QPainter::Antialiasing);
        draw(apart);
        m_keptPalette = &theme.palette();
        m_keptShade = int(theme.shade());
    }
    QPainter painter(this);
    if (m_presence == 1) {
        bands::drawImage(painter, event->rect(), QPointF(0, 0), m_kept);
        return;
    }
    // Coming or going, the same picture grows and fades: laid down in bands, a picture scaled
    // through the region repainted stays on this thread.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    applyPresence(painter);
    const QRectF area = painter.transform().inverted().mapRect(QRectF(event->rect())) & QRectF(rect());
    bands::paintInBands(painter, area, [&] { painter.drawImage(QPointF(0, 0), m_kept); });
}

QTransform HeaderBubble::grown(const QRectF& bubble, qreal smallest, qreal presence, bool mirrored)
{
    const qreal scale = smallest + (1 - smallest) * presence;
    const QPointF corner = mirrored ? bubble.bottomRight() : bubble.bottomLeft();
    return QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale).translate(-corner.x(), -corner.y());
}

void HeaderBubble::applyPresence(QPainter& painter) const
{
    painter.setOpacity(std::clamp(m_presence, 0.0, 1.0));
    painter.setTransform(grown(bubbleRect(), m_smallest, m_presence, isRightToLeft()), true);
}

QVariantAnimation* HeaderBubble::comeIn(qreal response, qreal damping)
{
    auto* spring = new SpringAnimation(response, damping, this);
    connect(spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setPresence(value.toReal()); });
    spring->run(0, 1);
    return spring;
}

QVariantAnimation* HeaderBubble::goOut(int ms)
{
    auto* out = new QVariantAnimation(this);
    out->setStartValue(m_presence);
    out->setEndValue(0.0);
    out->setDuration(ms);
    out->setEasingCurve(Eased::out());
    connect(out, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setPresence(value.toReal()); });
    out->start(QAbstractAnimation::DeleteWhenStopped);
    return out;
}

namespace {

QEasingCurve bezier(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

} // namespace

QEasingCurve Eased::out()
{
    return bezier({0, 0}, {0.58, 1});
}

QEasingCurve Eased::inOut()
{
    return bezier({0.42, 0}, {0.58, 1});
}
