// One frame of the prize wheel while it turns, and one frame of the prize burst, each at device
// pixel ratio 2 (target: under 4 ms each).
#include "OffscreenApp.h"

#include "economy-screen/WheelDrawing.h"
#include "economy-screen/WheelTurn.h"
#include "economy-screen/WheelViews.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A frame as the wheel draws it mid-turn: the face drawn anew for a step of its lights, then
// turned onto the column.
void wheelFrame(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    const qreal ratio = 2;
    const QList<wheeldrawing::Slice> slices = WheelPlay::slices(wheel::regular(), Shade::light);
    QImage face(QSize(700, 700), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    QImage column(QSize(760, 772), QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(ratio);
    int frame = 0;
    for (auto _ : state) {
        face.fill(Qt::transparent);
        {
            QPainter painter(&face);
            wheeldrawing::face(painter, QRectF(0, 0, 350, 350), slices, frame % 2, ratio);
        }
        column.fill(Qt::white);
        QPainter painter(&column);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(190, 201);
        painter.rotate(frame * 7.3);
        painter.drawImage(QRectF(-175, -175, 350, 350), face);
        ++frame;
    }
}
BENCHMARK(wheelFrame)->Unit(benchmark::kMillisecond);

// The legendary burst at its fullest: the flash, 20 rays and 100 pieces of confetti.
void burstFrame(benchmark::State& state)
{
    bench::ensureOffscreenApplication();
    QImage image(QSize(1560, 1440), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    double t = 0.2;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        wheeldrawing::burst(painter, QRectF(0, 0, 780, 720), Rarity::legendary, t, QColor(0xC98F00), QColor(0xC98F00),
                            QColor(0x14A38B));
        t = t > 0.6 ? 0.2 : t + 0.016;
    }
}
BENCHMARK(burstFrame)->Unit(benchmark::kMillisecond);

} // namespace
