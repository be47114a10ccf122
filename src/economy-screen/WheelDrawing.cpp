#include "economy-screen/WheelDrawing.h"

#include "economy-screen/BurstLight.h"
#include "economy-screen/BurstLook.h"
#include "motion/LayerPainter.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace wheeldrawing {

namespace {
constexpr double degrees = std::numbers::pi / 180;

QPointF along(QPointF centre, qreal distance, qreal angleDegrees)
{
    return centre + distance * QPointF(std::cos(angleDegrees * degrees), std::sin(angleDegrees * degrees));
}

// The slices' few white symbols.
void symbol(QPainter& painter, const QString& name, QPointF at, qreal size, qreal ratio)
{
    const QImage image = Icons::render(name, {size, size}, Qt::white, ratio);
    if (!image.isNull())
        painter.drawImage(QRectF(at - QPointF(size / 2, size / 2), QSizeF(size, size)), image);
}

// The burst's turning rays: thin triangles from the centre.
QList<QPolygonF> burstRays(QPointF c, Rarity rarity, double t)
{
    const burst::Strength strength = burst::of(rarity);
    const double length = burst::rayLength(t);
    const double a0 = burst::rayAngle(rarity, t);
    const double half = 0.45 * std::numbers::pi / strength.rays;
    QList<QPolygonF> rays;
    for (int i = 0; i < strength.rays; ++i) {
        const double a = a0 + 2 * std::numbers::pi * i / strength.rays;
        rays.append(QPolygonF({c, c + length * QPointF(std::cos(a - half), std::sin(a - half)),
                               c + length * QPointF(std::cos(a + half), std::sin(a + half))}));
    }
    return rays;
}

QPainterPath united(const QList<QPolygonF>& polygons)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& polygon : polygons) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

// The rays' light: from radius 70 outwards it fades; inside 70 it keeps its first colour.
template <typename Faded>
QRadialGradient rayLight(QPointF c, double length, const burst::Strength& strength, const Faded& faded)
{
    const double outer = std::max(length, 71.0);
    QRadialGradient light(c, outer);
    light.setColorAt(70 / outer, faded(strength.glow * 0.5));
    light.setColorAt(0, faded(strength.glow * 0.5));
    light.setColorAt(1, faded(0));
    return light;
}

template <typename Faded>
QRadialGradient flashLight(QPointF c, const burst::Flash& flash, const Faded& faded)
{
    QRadialGradient glow(c, flash.radius);
    glow.setColorAt(0, faded(flash.opacity));
    glow.setColorAt(1, faded(0));
    return glow;
}

// Makes room for at least `needed` pixels in a picture kept from frame to frame. A light that grows
// would otherwise take a new picture at every frame, written from fresh pages: the room grows by
// half again at least, never past `most`, the burst's whole area.
void makeRoom(QImage& kept, QSize needed, QSize most)
{
    if (kept.width() >= needed.width() && kept.height() >= needed.height())
        return;
    const QSize grown = QSize(std::max(64, kept.width() * 3 / 2), std::max(64, kept.height() * 3 / 2)).boundedTo(most);
    kept = QImage(needed.expandedTo(grown).expandedTo(kept.size()), QImage::Format_ARGB32_Premultiplied);
}

} // namespace

burst::Rows rowParts(const QRegion& parts, const QRect& pixels, qreal ratio)
{
    if (parts.isEmpty())
        return {};
    thread_local std::vector<std::vector<burst::RowPart>> byRow;
    thread_local std::vector<burst::RowPart> flat;
    thread_local std::vector<int> starts;
    if (byRow.size() < size_t(pixels.height()))
        byRow.resize(size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        byRow[size_t(y)].clear();
    for (const QRect& part : parts) {
        const QRect at = QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1)
                             .translated(-pixels.topLeft())
                         & QRect(QPoint(), pixels.size());
        for (int y = at.top(); y <= at.bottom(); ++y)
            byRow[size_t(y)].push_back({at.left(), at.right() + 1});
    }
    flat.clear();
    starts.assign(1, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        std::vector<burst::RowPart>& row = byRow[size_t(y)];
        std::sort(row.begin(), row.end(), [](const burst::RowPart& a, const burst::RowPart& b) { return a.first < b.first; });
        const size_t begun = flat.size();
        for (const burst::RowPart& part : row) {
            if (flat.size() > begun && part.first <= flat.back().last)
                flat.back().last = std::max(flat.back().last, part.last);
            else
                flat.push_back(part);
        }
        starts.push_back(int(flat.size()));
    }
    return {flat, starts};
}

int phase(bool spinning, double secondsSince2001)
{
    return spinning ? int(std::fmod(std::floor(10 * secondsSince2001), 2.0)) : 0;
}

void face(QPainter& painter, const QRectF& rect, const QList<Slice>& slices, int phase, qreal ratio)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect.center();
    const qreal big = std::min(rect.width(), rect.height()) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0.12f, 0.14f, 0.15f));
    painter.drawEllipse(c, big, big);

    if (!slices.isEmpty()) {
        const qreal r = big - 14;
        const qreal s = 360.0 / slices.size();
        const QRectF arc(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
        for (qsizetype i = 0; i < slices.size(); ++i) {
            const Slice& slice = slices[i];
            const qreal start = i * s - 90;
            QPainterPath wedge(c);
            // Qt's arcs run counter-clockwise from 3 o'clock; the wheel's angles run clockwise.
            wedge.arcTo(arc, -start, -s);
            wedge.closeSubpath();
            QColor fill = slice.color;
            fill.setAlphaF(float(i % 2 == 0 ? 0.95 : 0.78));
            painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.85f), 2));
            painter.setBrush(fill);
            painter.drawPath(wedge);

            const qreal middle = start + s / 2;
            if (slice.label) {
                painter.save();
                painter.translate(along(c, 0.70 * r, middle));
                painter.rotate(middle + 90);
                QFont font = Fonts::ui(15, QFont::Black, Fonts::Design::rounded);
                painter.setFont(font);
                painter.setPen(Qt::white);
                const QFontMetricsF metrics(font);
                const qreal width = metrics.horizontalAdvance(*slice.label);
                painter.drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), *slice.label);
                if (slice.icon)
                    symbol(painter, *slice.icon, {0, 20}, 11, ratio);
                painter.restore();
            } else if (slice.icon) {
                symbol(painter, *slice.icon, along(c, 0.72 * r, middle), 13, ratio);
            }
        }
    }

    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 24; ++k) {
        const bool lit = (k + phase) % 2 == 0;
        painter.setBrush(lit ? QColor::fromRgbF(1, 0.88f, 0.45f) : QColor::fromRgbF(1, 1, 1, 0.35f));
        painter.drawEllipse(along(c, big - 7, k * 15.0), 3, 3);
    }
    painter.restore();
}

void burst(QPainter& painter, const QRectF& rect, Rarity rarity, double t, const QColor& colour, const QColor& gold,
           const QColor& accent, const QRectF& seen, const QRegion& parts, const Beneath* beneath)
{
    if (!(t > 0))
        t = 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF c = rect.center();
    const burst::Strength strength = burst::of(rarity);
    const auto faded = [&](double opacity) {
        QColor out = colour;
        out.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
        return out;
    };

    burst::Flash flash;
    const bool flashes = burst::flash(rarity, t, flash);
    const double length = burst::rayLength(t);
    const bool rays = strength.rays > 0 && length > 0;
    const auto disc = [&](double radius) { return QRectF(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)); };
    const QRectF light = ((flashes ? disc(flash.radius) : QRectF()) | (rays ? disc(length) : QRectF())) & seen;
    // The light is soft all over: on a fine screen it is made at half its pixels and laid down
    // smoothly scaled up, a quarter of the work for a picture the eye does not tell apart.
    const qreal device = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const qreal ratio = device >= 2 ? device / 2 : device;
    const QRect pixels = QRectF(light.topLeft() * ratio, light.size() * ratio).toAlignedRect();
    const bool written = ratio > 0 && painter.worldTransform().type() <= QTransform::TxTranslate;
    if (written && (!pixels.isEmpty() || beneath)) {
        // The flash beneath the rays' light, written straight into the picture's pixels.
        thread_local QImage kept;
        const QSize most = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect().size();
        if (!pixels.isEmpty()) {
            makeRoom(kept, pixels.size(), most);
            kept.setDevicePixelRatio(ratio);
        }
        const QImage& picture = kept;
        const QPointF origin = QPointF(pixels.topLeft()) / ratio;
        const QRectF area(origin, QSizeF(pixels.size()) / ratio);
        // At full opacity, as a painter's blend counts it, the light goes over the picture of what
        // lies beneath as that is laid down, made at half the pixels and doubled only where the frame
        // repaints; faded, the picture is laid down first and the light painted over it.
        const bool over = beneath && qRound(painter.opacity() * 256) >= 256;
        const bool halved = ratio != device;
        // Where the rays cover all, the settled light is held laid over the picture: its pixels come
        // out as the light written there wherever its centre lies on the halves of pixels.
        const QPointF middle = c * ratio;
        HeldLight* held = over && !halved && !pixels.isEmpty() && burst::settled(rarity, t)
                                  && std::fmod(2 * middle.x(), 1.0) == 0 && std::fmod(2 * middle.y(), 1.0) == 0
                              ? beneath->held
                              : nullptr;
        if (held) {
            const std::array<double, 5> madeFor{double(colour.rgb()), ratio, double(int(rarity)), middle.x(), middle.y()};
            if (held->picture.size() != beneath->picture.size() || held->madeFor != madeFor) {
                held->picture = QImage(beneath->picture.size(), QImage::Format_ARGB32_Premultiplied);
                held->fresh = QRegion();
                held->madeFor = madeFor;
            }
            if (const QRegion wanted = (beneath->pixels & pixels) - held->fresh; !wanted.isEmpty()) {
                burst::holdOver(held->picture, beneath->picture, wanted, middle, ratio, rarity, colour.rgb());
                held->fresh += wanted;
            }
        }
        if (!pixels.isEmpty()) {
            // Laid over the picture, the light is read only where the frame repaints: the rest of
            // it is not cleared.
            burst::Rows rows = rowParts(parts, pixels, ratio);
            rows.clearsRest = !over;
            rows.heldInside = held != nullptr;
            burst::writeLight(kept, pixels.size(), (c - origin) * ratio, ratio, rarity, t, colour.rgb(), rows);
        }
        if (beneath) {
            burst::lightOver(beneath->to, beneath->at, beneath->picture, beneath->pixels, picture,
                             over ? pixels.size() : QSize(), halved ? pixels.topLeft() * 2 : pixels.topLeft(), halved,
                             held ? &held->picture : nullptr);
        }
        if (!over && !pixels.isEmpty() && ratio != device) {
            // Made at half the pixels: doubled here as a smooth scaling would, then laid down pixel
            // for pixel, a plain blend where a scaled one costs twice as much.
            thread_local QImage doubled;
            const QSize twice = pixels.size() * 2;
            makeRoom(doubled, twice, most * 2);
            burst::doubleSize(picture, pixels.size(), doubled);
            const QImage& fine = doubled;
            QImage part(fine.constBits(), twice.width(), twice.height(), fine.bytesPerLine(), fine.format());
            part.setDevicePixelRatio(2 * ratio);
            motion::drawInStrips(painter, area, part);
        } else if (!over && !pixels.isEmpty()) {
            // The part of the kept picture painted now, as a picture of its own: no pixel copied.
            QImage part(picture.constBits(), pixels.width(), pixels.height(), picture.bytesPerLine(), picture.format());
            part.setDevicePixelRatio(ratio);
            motion::drawInStrips(painter, area, part);
        }
    } else if (!pixels.isEmpty()) {
        if (flashes) {
            painter.setBrush(flashLight(c, flash, faded));
            painter.drawEllipse(c, flash.radius, flash.radius);
        }
        if (rays) {
            painter.setBrush(rayLight(c, length, strength, faded));
            painter.drawPath(united(burstRays(c, rarity, t)));
        }
    }

    if (strength.confetti > 0 && t < burst::confettiEnds) {
        const QColor colours[4] = {colour, gold, Qt::white, accent};
        // Each piece turned from where the painter stood, rather than through a hundred saves and
        // restores of its whole state a frame.
        const QTransform base = painter.worldTransform();
        for (int i = 0; i < strength.confetti; ++i) {
            const burst::Piece piece = burst::piece(i, t, c);
            // A piece wholly outside what is painted now is left out: the painter would clip all of it.
            if (!seen.intersects(QRectF(piece.at - QPointF(piece.size, piece.size), QSizeF(2 * piece.size, 2 * piece.size))))
                continue;
            QColor fill = colours[piece.colour];
            fill.setAlphaF(float(piece.opacity * fill.alphaF()));
            painter.setWorldTransform(base);
            painter.translate(piece.at);
            painter.rotate(piece.angle / degrees);
            painter.setBrush(fill);
            painter.drawRect(QRectF(-piece.size / 2, -piece.size / 4, piece.size, piece.size / 2));
        }
        painter.setWorldTransform(base);
    }
    painter.restore();
}

} // namespace wheeldrawing
