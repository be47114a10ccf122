#pragma once
#include "ui/Bands.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QWidget>

#include <functional>

// A picture drawn once and kept until what it was drawn for changes: its size in points, its pixel
// ratio, or the caller's key (the colours it was drawn in).
template <typename Key>
class KeptPicture {
public:
    // The picture, drawn by `paint` in points when it is missing or no longer holds.
    const QImage& picture(QSize size, qreal ratio, const Key& key, const std::function<void(QPainter&)>& paint)
    {
        if (m_image.isNull() || m_size != size || m_ratio != ratio || !(m_key == key)) {
            m_size = size;
            m_ratio = ratio;
            m_key = key;
            m_image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(ratio);
            m_image.fill(Qt::transparent);
            QPainter painter(&m_image);
            paint(painter);
        }
        return m_image;
    }

    // Lays the picture for the whole of `widget`, drawn by `draw` when it no longer holds, down over
    // it, from its paint event, so that a tall one repainted at every frame of a burst wakes none of
    // Qt's pool.
    void paint(QWidget& widget, const Key& key, const std::function<void(QPainter&)>& draw)
    {
        QPainter painter(&widget);
        bands::drawImage(painter, QRectF(widget.rect()), QPointF(0, 0),
                         picture(widget.size(), widget.devicePixelRatioF(), key, draw));
    }

private:
    QImage m_image;
    QSize m_size;
    qreal m_ratio = 0;
    Key m_key{};
};
