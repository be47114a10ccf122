#include "ui/SoftShadow.h"

#include "ui/Bands.h"
#include "ui/ContinuousCorners.h"

#include <QMutex>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <list>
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

std::atomic<qint64> blurred{0};

// The blurred shape, in its colour where it is small enough.
QImage make(const SoftShadow::Key& key)
{
    const qreal margin = 1.5 * key.radius;
    const QSizeF logical = key.size + QSizeF(2 * margin, 2 * margin);
    QImage mask((logical * key.ratio).toSize(), QImage::Format_Alpha8);
    if (mask.isNull())
        return {};
    mask.fill(0);
    {
        QPainter shapePainter(&mask);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        shapePainter.scale(key.ratio, key.ratio);
        const QRectF inner(QPointF(margin, margin), key.size);
        shapePainter.fillPath(key.corner < 0 ? ContinuousCorners::capsule(inner)
                                             : ContinuousCorners::rect(inner, key.corner),
                              Qt::black);
    }
    // Three box passes come close to a Gaussian of sigma = radius / 2.
    const qreal sigma = key.radius / 2 * key.ratio;
    const int box = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(mask, box, false);
        boxPass(mask, box, true);
    }
    ++blurred;
    const bool black = key.colour == qRgba(0, 0, 0, 255);
    if (black && qint64(mask.width()) * mask.height() > SoftShadow::colouredAtMost) {
        // An alpha-only picture draws as black at each pixel's alpha.
        mask.setDevicePixelRatio(key.ratio);
        return mask;
    }
    // Premultiplied in its colour: laid down by a plain blend, with no span of its own to fill.
    QImage coloured(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor colour = QColor::fromRgba(key.colour);
    const int r = colour.red(), g = colour.green(), b = colour.blue(), a = colour.alpha();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(coloured.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int alpha = in[x] * a / 255;
            out[x] = qRgba(r * alpha / 255, g * alpha / 255, b * alpha / 255, alpha);
        }
    }
    coloured.setDevicePixelRatio(key.ratio);
    return coloured;
}

// The pictures every shadow shares, the most recently drawn first, within a budget of bytes.
class Kept {
public:
    static constexpr qint64 budget = 24 * 1024 * 1024;

    QImage picture(const SoftShadow::Key& key)
    {
        QMutexLocker locker(&m_lock);
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (it->first == key) {
                m_kept.splice(m_kept.begin(), m_kept, it);
                return it->second;
            }
        }
        locker.unlock();
        QImage made = make(key);
        locker.relock();
        m_kept.emplace_front(key, made);
        m_bytes += made.sizeInBytes();
        while (m_kept.size() > 1 && m_bytes > budget) {
            m_bytes -= m_kept.back().second.sizeInBytes();
            m_kept.pop_back();
        }
        return made;
    }

private:
    QMutex m_lock;
    std::list<std::pair<SoftShadow::Key, QImage>> m_kept;
    qint64 m_bytes = 0;
};

Kept& kept()
{
    static Kept pictures;
    return pictures;
}

} // namespace

qint64 SoftShadow::made()
{
    return blurred.load();
}

void SoftShadow::paint(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal devicePixelRatio)
{
    if (shape.isEmpty() || devicePixelRatio <= 0)
        return;
    const Key key{m_radius, shape.size(), cornerRadius, devicePixelRatio, m_color.rgba()};
    if (m_image.isNull() || !(m_key == key)) {
        m_key = key;
        m_image = kept().picture(key);
    }
    const qreal margin = 1.5 * m_radius;
    const QPointF at = shape.topLeft() + m_offset - QPointF(margin, margin);
    // Only what the painter's clip reaches (a strip of a card's shadow repainted alone).
    QRectF area(at, m_image.deviceIndependentSize());
    if (painter.hasClipping())
        area = area.intersected(painter.clipBoundingRect());
    if (area.isEmpty())
        return;
    const qreal was = painter.opacity();
    painter.setOpacity(was * m_opacity);
    if (m_image.format() == QImage::Format_Alpha8) {
        // Coverage alone is filled span by span: in bands, a tall one is filled in place.
        bands::paintInBands(painter, area, [&] { painter.drawImage(at, m_image); });
    } else {
        // A blend of whole rows, but span by span through a region repainted in pieces.
        bands::drawImage(painter, area, at, m_image);
    }
    painter.setOpacity(was);
}
