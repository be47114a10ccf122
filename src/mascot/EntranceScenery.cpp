#include "mascot/EntranceScenery.h"

#include "mascot/MascotCanvas.h"
#include "motion/LayerPainter.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

constexpr double degrees = M_PI / 180;

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * colour.alphaF()));
    return colour;
}

QColor sceneryWhite(double level, double alpha = 1)
{
    return QColor::fromRgbF(float(level), float(level), float(level), float(alpha));
}

QColor sceneryRgb(double r, double g, double b, double alpha = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(alpha));
}

// How many device pixels a point covers under the painter.
double pixelScale(const QPainter& painter)
{
    return std::max(0.01, std::sqrt(std::abs(painter.deviceTransform().determinant())));
}

// Draws apart into a transparent picture at the device's pixel size, then lays it down over
// `area`; `finish` may blur or mask the picture first.
void paintApart(QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& draw,
                const std::function<void(QImage&, double scale)>& finish = {})
{
    const double scale = pixelScale(painter);
    const QSize pixels(std::max(1, int(std::ceil(area.width() * scale))), std::max(1, int(std::ceil(area.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        draw(p);
    }
    if (finish)
        finish(image, scale);
    painter.drawImage(area, image);
}

// A blurred drawing: the area grows by twice the radius so the blur has room.
void paintBlurred(QPainter& painter, const QRectF& bounds, double radius, const std::function<void(QPainter&)>& draw)
{
    const QRectF area = bounds.adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    paintApart(painter, area, draw,
               [radius](QImage& image, double scale) { motion::blurImage(image, int(std::lround(radius * scale))); });
}

// A rectangle of `size` sitting on `bottom`'s bottom centre, moved down by `down`.
QRectF onBottom(const QRectF& frame, QSizeF size, double down = 0)
{
    return {frame.center().x() - size.width() / 2, frame.bottom() - size.height() + down, size.width(), size.height()};
}

QRadialGradient fading(QPointF centre, double radius, const QColor& inner, const QColor& outer)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    return gradient;
}

// A rectangle whose top corners are rounded by `radius` and whose bottom corners are square.
QPainterPath archedTop(const QRectF& r, double radius)
{
    radius = std::min({radius, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// An ellipse border drawn inside the ellipse of `r`.
void strokeInside(QPainter& painter, const QRectF& r, double width, const QBrush& brush)
{
    painter.setPen(QPen(brush, width));
    painter.setBrush(Qt::NoBrush);
    const double half = width / 2;
    painter.drawEllipse(r.adjusted(half, half, -half, -half));
}

// A quarter of an ellipse of radii (ru, rv) about `centre`, from `from` degrees on, 7 points 15° apart.
void quarter(QPolygonF& points, QPointF centre, double ru, double rv, double from)
{
    for (int i = 0; i < 7; ++i) {
        const double a = (from + 15 * i) * degrees;
        points.append(centre + QPointF(ru * std::cos(a), rv * std::sin(a)));
    }
}

} // namespace

// --- the light ---

QColor ArrivalLight::warm()
{
    static const QColor colour = sceneryRgb(1.0, 0.95, 0.78);
    return colour;
}

void ArrivalLight::paint(QPainter& painter, const QRectF& frame) const
{
    const double m = mascot;
    // The shaft, fading upwards and out at both sides.
    paintApart(painter, frame,
               [&](QPainter& p) {
                   QLinearGradient up(frame.bottomLeft(), frame.topLeft());
                   up.setColorAt(0, withAlpha(warm(), 0.75));
                   up.setColorAt(0.5, withAlpha(warm(), 0.35));
                   up.setColorAt(1, withAlpha(warm(), 0));
                   p.fillRect(frame, up);
               },
               [&](QImage& image, double scale) {
                   QPainter p(&image);
                   p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                   QLinearGradient across(0, 0, image.width(), 0);
                   across.setColorAt(0, Qt::transparent);
                   across.setColorAt(0.28, Qt::black);
                   across.setColorAt(0.72, Qt::black);
                   across.setColorAt(1, Qt::transparent);
                   p.fillRect(image.rect(), across);
                   (void)scale;
               });
    // The core.
    const QRectF core = onBottom(frame, {0.16 * m, frame.height()});
    paintBlurred(painter, core, 4, [&](QPainter& p) {
        QLinearGradient up(core.bottomLeft(), core.topLeft());
        up.setColorAt(0, sceneryWhite(1, 0.7));
        up.setColorAt(1, sceneryWhite(1, 0));
        p.fillRect(core, up);
    });
    // The pool on the floor.
    const QRectF pool = onBottom(frame, {0.9 * m, 0.16 * m}, 0.05 * m);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fading(pool.center(), 0.4 * m, withAlpha(warm(), 0.9), withAlpha(warm(), 0)));
    painter.drawEllipse(pool);
}

// --- the smoke ---

std::array<Smoke::Puff, 9> Smoke::puffs() const
{
    struct Place {
        double a, d, s;
    };
    static constexpr Place places[9] = {{-90, 0.3, 0.46}, {-30, 0.34, 0.42}, {30, 0.32, 0.4},
                                        {90, 0.18, 0.44}, {150, 0.32, 0.4},  {210, 0.34, 0.42},
                                        {-60, 0.2, 0.5},  {240, 0.2, 0.5},   {0, 0, 0.62}};
    const double p = phase;
    const double e = 1 - std::pow(1 - p, 3);
    const double m = mascot;
    std::array<Puff, 9> puffs{};
    for (size_t i = 0; i < 9; ++i) {
        const Place& place = places[i];
        const double spread = (0.3 + 0.7 * e) * place.d * m;
        puffs[i] = {QPointF(spread * std::cos(place.a * degrees), spread * std::sin(place.a * degrees) - 0.12 * m * p),
                    (0.45 + 0.55 * e) * m * place.s, 1 - std::pow(std::max(p, 0.0), 2.5)};
    }
    return puffs;
}

QRectF Smoke::cloud(const QRectF& frame) const
{
    return onBottom(frame, {0.92 * mascot, 0.9 * mascot}, 0.06 * mascot);
}

void Smoke::paint(QPainter& painter, const QRectF& frame) const
{
    const QPointF centre = cloud(frame).center();
    painter.save();
    for (const Puff& puff : puffs()) {
        if (puff.opacity <= 0)
            continue;
        const double d = puff.diameter;
        const QRectF circle(centre + puff.offset - QPointF(d / 2, d / 2), QSizeF(d, d));
        painter.setOpacity(puff.opacity);
        painter.setPen(Qt::NoPen);
        QRadialGradient shade = fading(circle.topLeft() + QPointF(0.4 * d, 0.35 * d), 0.6 * d, sceneryWhite(1), sceneryWhite(0.86));
        painter.setBrush(shade);
        painter.drawEllipse(circle);
        strokeInside(painter, circle, 1, sceneryWhite(0.7, 0.5));
    }
    painter.restore();
}

// --- the door ---

QColor Doorway::wood() { return sceneryRgb(0.71, 0.45, 0.24); }
QColor Doorway::woodDark() { return sceneryRgb(0.52, 0.31, 0.16); }
QColor Doorway::frame() { return sceneryRgb(0.4, 0.24, 0.13); }
QColor Doorway::brass() { return sceneryRgb(0.93, 0.77, 0.36); }
QColor Doorway::glow() { return sceneryRgb(1.0, 0.86, 0.6); }

double Doorway::Leaf::angle() const
{
    return open * 78 * degrees;
}

QPointF Doorway::Leaf::project(double u, double v, QSizeF size) const
{
    const double theta = angle();
    const double w = size.width(), h = size.height();
    const double lift = 0.07 * h * std::sin(theta);
    return {w * std::cos(theta) * u, v * (h + lift * u) - lift * u};
}

QPolygonF Doorway::Leaf::outline(QSizeF size) const
{
    const double ru = 0.16, rv = 0.16 * size.width() / size.height();
    QPolygonF uv;
    uv.append({0, 1});
    quarter(uv, {ru, rv}, ru, rv, 180);
    quarter(uv, {1 - ru, rv}, ru, rv, 270);
    uv.append({1, 1});
    QPolygonF points;
    for (const QPointF& p : uv)
        points.append(project(p.x(), p.y(), size));
    return points;
}

std::array<QPolygonF, 2> Doorway::Leaf::panels(QSizeF size) const
{
    const double ru = 3 / size.width(), rv = 3 / size.height();
    auto panel = [&](double top, double bottom) {
        const double left = 0.17, right = 0.83;
        QPolygonF uv;
        quarter(uv, {left + ru, top + rv}, ru, rv, 180);
        quarter(uv, {right - ru, top + rv}, ru, rv, 270);
        quarter(uv, {right - ru, bottom - rv}, ru, rv, 0);
        quarter(uv, {left + ru, bottom - rv}, ru, rv, 90);
        QPolygonF points;
        for (const QPointF& p : uv)
            points.append(project(p.x(), p.y(), size));
        return points;
    };
    return {panel(0.13, 0.485), panel(0.545, 0.9)};
}

QRectF Doorway::Leaf::knob(QSizeF size) const
{
    const double w = size.width(), across = 0.1 * w * std::cos(angle());
    const QPointF c = project(0.87, 0.54, size);
    return {c - 0.5 * QPointF(across, 0.1 * w), QSizeF(std::max(1.5, across), 0.1 * w)};
}

QRectF Doorway::Leaf::highlight(QSizeF size) const
{
    const double w = size.width(), cosine = std::cos(angle());
    const QPointF c = project(0.87, 0.54, size);
    return {c - 0.3 * QPointF(0.1 * w * cosine, 0.1 * w), QSizeF(std::max(1.0, 0.04 * w * cosine), 0.04 * w)};
}

void Doorway::Leaf::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath leaf;
    leaf.addPolygon(outline(size));
    leaf.closeSubpath();
    QLinearGradient grain(project(0, 0, size), project(1, 1, size));
    grain.setColorAt(0, wood);
    grain.setColorAt(1, dark);
    painter.fillPath(leaf, grain);
    // Darker as it turns away from the light.
    painter.fillPath(leaf, QColor::fromRgbF(0, 0, 0, float(std::clamp(0.16 * open, 0.0, 1.0))));
    painter.setPen(QPen(dark, 2));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& panel : panels(size))
        painter.drawPolygon(panel);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brass);
    painter.drawEllipse(knob(size));
    painter.setBrush(sceneryWhite(1, 0.55));
    painter.drawEllipse(highlight(size));
    painter.restore();
}

QRectF Doorway::door(const QRectF& frame) const
{
    return onBottom(frame, {0.8 * mascot, 1.1 * mascot});
}

QRectF Doorway::leaf(const QRectF& frame) const
{
    const QRectF d = door(frame);
    const double k = 0.045 * mascot;
    return {d.left() + k, d.top() + k, d.width() - 2 * k, d.height() - k};
}

void Doorway::paint(QPainter& painter, const QRectF& frame) const
{
    const double m = mascot, W = 0.8 * m, k = 0.045 * m;
    painter.save();
    painter.setPen(Qt::NoPen);
    // The shadow at its foot.
    const QRectF shadow = onBottom(frame, {1.15 * W, 0.1 * m}, 0.04 * m);
    paintBlurred(painter, shadow, 3, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(0, 0, 0, 0.18f));
        p.drawEllipse(shadow);
    });
    // Light through the opening, brighter the wider it opens.
    const QRectF floor = onBottom(frame, {1.2 * W, 0.2 * m}, 0.06 * m);
    painter.setBrush(fading(floor.center(), 0.6 * W, withAlpha(glow(), 0.75 * open), withAlpha(glow(), 0)));
    painter.drawEllipse(floor);
    // The frame, the dark opening, the leaf.
    const QRectF d = door(frame);
    painter.setBrush(Doorway::frame());
    painter.drawPath(archedTop(d, 0.18 * W));
    const QRectF opening = d.adjusted(k, k, -k, -k);
    QLinearGradient dusk(opening.topLeft(), opening.bottomLeft());
    dusk.setColorAt(0, sceneryWhite(0.06));
    dusk.setColorAt(1, sceneryRgb(0.24, 0.17, 0.1));
    painter.setBrush(dusk);
    painter.drawPath(archedTop(opening, 0.18 * W - k));
    const QRectF l = leaf(frame);
    painter.translate(l.topLeft());
    Leaf{open, wood(), woodDark(), brass()}.paint(painter, l.size());
    painter.restore();
}

// --- the portal ---

const std::array<QColor, 5>& Portal::colors()
{
    static const std::array<QColor, 5> colours = {sceneryRgb(0.36, 0.82, 1.0), sceneryRgb(0.55, 0.36, 1.0), sceneryRgb(0.86, 0.42, 1.0),
                                                  sceneryRgb(0.3, 0.49, 1.0), sceneryRgb(0.36, 0.82, 1.0)};
    return colours;
}

void Portal::paint(QPainter& painter, const QRectF& frame) const
{
    const double m = mascot, W = 0.86 * m, H = 1.12 * m;
    painter.save();
    painter.setPen(Qt::NoPen);
    // Light on the floor, as strong as the portal is open.
    const QRectF floor = onBottom(frame, {1.2 * W, 0.18 * m}, 0.06 * m);
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(open, 0.0, 1.0));
    painter.setBrush(fading(floor.center(), 0.6 * W, withAlpha(colors()[1], 0.5), withAlpha(colors()[1], 0)));
    painter.drawEllipse(floor);
    painter.restore();

    const QRectF ring = onBottom(frame, {W, H});
    const QPointF centre = ring.center();
    painter.translate(centre);
    painter.scale(scale(open), scale(open));
    painter.translate(-centre);
    // The swirl runs clockwise from the trailing side, turning 160° a second.
    QConicalGradient swirl(centre, -160 * phase);
    for (size_t i = 0; i < colors().size(); ++i)
        swirl.setColorAt(1 - double(i) / double(colors().size() - 1), colors()[i]);
    painter.setBrush(fading(centre, 0.55 * W, sceneryRgb(0.1, 0.04, 0.24, 0.92), sceneryRgb(0.3, 0.16, 0.62, 0.75)));
    painter.drawEllipse(ring);
    paintBlurred(painter, ring, 6, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setOpacity(0.28);
        p.setBrush(swirl);
        p.drawEllipse(ring);
    });
    paintBlurred(painter, ring, 7, [&](QPainter& p) {
        p.setOpacity(0.8);
        strokeInside(p, ring, 9, swirl);
    });
    strokeInside(painter, ring, 4.5, swirl);
    painter.restore();
}

// --- the scenery ---

QRectF EntranceScenery::frame(double mascot, QPointF bottomCentre)
{
    const QSizeF size(0.92 * mascot, 1.32 * mascot);
    return {bottomCentre.x() - size.width() / 2, bottomCentre.y() - size.height(), size.width(), size.height()};
}

void EntranceScenery::paintScenery(QPainter& painter, const QRectF& frame) const
{
    switch (entrance) {
    case Entrance::beam: ArrivalLight{mascot}.paint(painter, frame); break;
    case Entrance::puff: Smoke{state.phase, mascot}.paint(painter, frame); break;
    case Entrance::door: Doorway{state.open, mascot}.paint(painter, frame); break;
    case Entrance::portal: Portal{state.open, state.phase, mascot}.paint(painter, frame); break;
    }
}

void EntranceScenery::paint(QPainter& painter, QPointF bottomCentre) const
{
    const double way = std::clamp(state.way, 0.0, 1.0);
    if (way <= 0)
        return;
    const QRectF f = frame(mascot, bottomCentre);
    const double margin = 0.45 * mascot;
    // One picture for the whole scenery, so its opacity applies once, not shape by shape.
    painter.save();
    painter.setOpacity(painter.opacity() * way);
    paintApart(painter, f.adjusted(-margin, -margin, margin, margin), [&](QPainter& p) { paintScenery(p, f); });
    painter.restore();
}

// --- the portrait ---

EntrancePortrait::Layout EntrancePortrait::layout(QSizeF size)
{
    Layout layout;
    layout.side = std::min(size.width(), size.height() / 1.2);
    layout.mascot = 0.8 * layout.side;
    layout.bottomCentre = QPointF(size.width() / 2, size.height());
    const double figure = 0.82 * layout.mascot;
    layout.figure = QRectF(layout.bottomCentre.x() - figure / 2, size.height() - figure, figure, figure);
    return layout;
}

Entrance::State EntrancePortrait::state(Entrance entrance)
{
    switch (entrance) {
    case Entrance::beam: return {1, 1, 0.75, 0, 0};
    case Entrance::puff: return {1, 1, 0.8, 0, 0.6};
    case Entrance::door: return {1, 1, 1.0, 0.85, 0};
    case Entrance::portal: return {1, 1, 1.0, 1.0, 0.6};
    }
    return {1, 1, 0, 0, 0};
}

void EntrancePortrait::paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const
{
    const Layout l = layout(size);
    const EntranceScenery scenery{entrance, state(entrance), l.mascot};
    if (!veils(entrance))
        scenery.paint(painter, l.bottomCentre);
    MascotCanvas canvas;
    canvas.character = character;
    canvas.state = MascotState{};
    canvas.state.warmth = 0.5;
    canvas.look = QPointF(0, 0);
    canvas.costumes = costumes;
    canvas.moves = true;
    canvas.sparkles = true;
    canvas.margin = 0;
    painter.save();
    painter.translate(l.figure.topLeft());
    canvas.paint(painter, l.figure.size(), palette, shade);
    painter.restore();
    if (veils(entrance))
        scenery.paint(painter, l.bottomCentre);
}
