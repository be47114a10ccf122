#pragma once
// Whether repainting a widget hands its fills to Qt's thread pool: a paint that does waits for the
// pool once for each fill it handed over.
#include "support/ProcessTicks.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace testsupport {

// The widget's rectangle as two pieces side by side with a gap between: a region the window
// repaints in pieces, as under other widgets' repaints.
inline QRegion inTwoPieces(const QWidget& widget)
{
    const int half = widget.width() / 2;
    return QRegion(0, 0, half - 3, widget.height()) + QRegion(half, 0, widget.width() - half, widget.height());
}

// How often this thread waited while `widget` was rendered `times` times through `region` onto a
// canvas of `ratio`, after a first render that made what it keeps: the least of three rounds. A
// loaded machine adds waits of its own (a page brought in, a lock of the allocator's), never takes
// one away, while a paint that hands its fills over waits in every round.
inline long waitsToRender(QWidget& widget, qreal ratio, const QRegion& region, int times = 10)
{
    QImage canvas(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    widget.render(&canvas, {}, region);
    long least = -1;
    for (int round = 0; round < 3 && least != 0; ++round) {
        const long before = waitsOfThisThread();
        for (int paint = 0; paint < times; ++paint)
            widget.render(&canvas, {}, region);
        const long waits = waitsOfThisThread() - before;
        least = least < 0 ? waits : std::min(least, waits);
    }
    return least;
}

} // namespace testsupport
