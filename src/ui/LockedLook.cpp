#include "ui/LockedLook.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class LockedLookEffect final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        greyOut(image);
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->setOpacity(painter->opacity() * 0.4);
        painter->drawImage(offset, image);
        painter->setWorldTransform(world);
    }
};

} // namespace

void greyOut(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Premultiplied channels give the premultiplied grey directly.
            const int grey = (qRed(pixel) * 11 + qGreen(pixel) * 16 + qBlue(pixel) * 5) / 32;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

void lockedLook(QWidget* widget, bool locked)
{
    if (locked)
        widget->setGraphicsEffect(new LockedLookEffect(widget));
    else
        widget->setGraphicsEffect(nullptr);
}

bool hasLockedLook(const QWidget* widget) { return dynamic_cast<LockedLookEffect*>(widget->graphicsEffect()) != nullptr; }
