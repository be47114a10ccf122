#include "ui/SoftShadow.h"

#include "ui/ContinuousCorners.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// One box-blur pass along rows (or, transposed, along columns) of an 8-bit alpha image.
void boxPass(QImage& image, int radius, bool columns)
{
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    const int window = 2 * radius + 1;
    std::vector<int> source(std::size_t(length), 0);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> uchar& {
            return columns ? bits[qsizetype(i) * stride + line] : bits[qsizetype(line) * stride + i];
        };
        for (int i = 0; i < length; ++i)
            source[std::size_t(i)] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[std::size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = uchar(sum / window);
            const int out = i - radius, in = i + radius + 1;
            sum += (in < length ? source[std::size_t(in)] : 0) - (out >= 0 ? source[std::size_t(out)] : 0);
        }
    }
}

} // namespace

void SoftShadow::paint(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal devicePixelRatio)
{
    const qreal margin = 1.5 * m_radius;
    if (m_image.isNull() || m_size != shape.size() || m_corner != cornerRadius || m_ratio != devicePixelRatio) {
        m_size = shape.size();
        m_corner = cornerRadius;
        m_ratio = devicePixelRatio;
        const QSizeF logical = shape.size() + QSizeF(2 * margin, 2 * margin);
        m_image = QImage((logical * devicePixelRatio).toSize(), QImage::Format_Alpha8);
        m_image.fill(0);
        {
            QPainter shapePainter(&m_image);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            shapePainter.scale(devicePixelRatio, devicePixelRatio);
            const QRectF inner(QPointF(margin, margin), shape.size());
            shapePainter.fillPath(cornerRadius < 0 ? ContinuousCorners::capsule(inner)
                                                   : ContinuousCorners::rect(inner, cornerRadius),
                                  Qt::black);
        }
        // Three box passes come close to a Gaussian of sigma = radius / 2.
        const qreal sigma = m_radius / 2 * devicePixelRatio;
        const int box = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(m_image, box, false);
            boxPass(m_image, box, true);
        }
        m_image.setDevicePixelRatio(devicePixelRatio);
        m_tinted = QImage();
    }
    if (m_color != Qt::black && (m_tinted.isNull() || m_tintedIn != m_color)) {
        m_tintedIn = m_color;
        m_tinted = QImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        m_tinted.fill(m_color);
        QPainter tint(&m_tinted);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QImage shape1x = m_image;  // pixel for pixel: the ratio goes on the tinted image below
        shape1x.setDevicePixelRatio(1);
        tint.drawImage(QPoint(0, 0), shape1x);
        tint.end();
        m_tinted.setDevicePixelRatio(devicePixelRatio);
    }
    const qreal was = painter.opacity();
    painter.setOpacity(was * m_opacity);
    // An alpha-only image draws as black at each pixel's alpha.
    painter.drawImage(shape.topLeft() + m_offset - QPointF(margin, margin), m_color == Qt::black ? m_image : m_tinted);
    painter.setOpacity(was);
}
