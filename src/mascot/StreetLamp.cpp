#include "mascot/StreetLamp.h"

#include "mascot/MascotFigure.h"
#include "motion/LayerPainter.h"
#include "ui/ContinuousCorners.h"
#include "ui/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace StreetLamp {

namespace {

QColor rgb(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(std::clamp(a, 0.0, 1.0)));
}

QColor withOpacity(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

} // namespace

std::optional<Costume> lampOf(std::optional<Costume> style)
{
    if (style && style->slot() == Costume::Slot::lamp)
        return style;
    return std::nullopt;
}

QColor color(std::optional<Costume> style, bool dark)
{
    const std::optional<Costume> lamp = lampOf(style);
    auto pick = [dark](QColor d, QColor l) { return dark ? d : l; };
    switch (lamp ? Costume::Value(*lamp) : Costume::lantern) {
    case Costume::neonLamp: return pick(rgb(1.0, 0.47, 0.75), rgb(1.0, 0.31, 0.64));
    case Costume::paperLantern: return pick(rgb(1.0, 0.55, 0.4), rgb(1.0, 0.38, 0.25));
    case Costume::spotlight: return pick(rgb(1.0, 0.98, 0.92), rgb(1.0, 0.84, 0.45));
    case Costume::moonLamp: return pick(rgb(0.8, 0.88, 1.0), rgb(0.5, 0.66, 0.95));
    case Costume::discoBall: return pick(rgb(1.0, 0.5, 0.85), rgb(0.95, 0.3, 0.75));
    case Costume::ufo: return pick(rgb(0.55, 1.0, 0.6), rgb(0.2, 0.78, 0.4));
    case Costume::auroraLamp: return pick(rgb(0.45, 1.0, 0.82), rgb(0.1, 0.74, 0.6));
    case Costume::lavaLamp: return pick(rgb(1.0, 0.48, 0.3), rgb(1.0, 0.36, 0.2));
    case Costume::candle: return pick(rgb(1.0, 0.74, 0.38), rgb(1.0, 0.58, 0.16));
    case Costume::lighthouse: return pick(rgb(1.0, 1.0, 0.86), rgb(1.0, 0.85, 0.4));
    default: return pick(rgb(1.0, 0.86, 0.5), rgb(1.0, 0.72, 0.22));
    }
}

bool hanging(std::optional<Costume> style)
{
    const std::optional<Costume> lamp = lampOf(style);
    return lamp && *lamp != Costume::neonLamp && *lamp != Costume::spotlight;
}

Light light(std::optional<double> level, std::optional<Costume> style, bool dark)
{
    const double v = !level || *level <= 0 ? -0.1 : std::min(*level, 1.0) - 0.1;
    const double t = std::clamp(v / 0.85, 0.0, 1.0);
    const double e = t * t * (3 - 2 * t);
    const double k = dark ? 1.0 : 0.8;
    const double a = k * (0.9 * e + 0.1);
    const std::optional<Costume> lamp = lampOf(style);
    const double b = lamp && (*lamp == Costume::spotlight || *lamp == Costume::lighthouse) ? 1.3 : 1.0;
    return {e, a, 0.58 * e + 0.3, 0.62 * e + 0.02, std::min(0.6 * a * b, 0.85)};
}

void paintHead(QPainter& p, double s, std::optional<Costume> style, const QColor& c, bool lit, const Palette& palette,
               Shade shade)
{
    const QColor secondary = palette.secondary.resolve(shade);
    const QColor border = palette.border.resolve(shade);
    const QColor glass = lit ? c : border;
    const double thin = std::max(1.0, 0.012 * s);
    const double fine = std::max(0.6, 0.006 * s);
    auto P = [s](double x, double y) { return QPointF(x * s, y * s); };
    auto R = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
    auto rounded = [&](double x, double y, double w, double h, double r) {
        return ContinuousCorners::rect(R(x, y, w, h), ContinuousCorners::Radii{r * s, r * s, r * s, r * s});
    };
    auto ellipse = [&](double x, double y, double w, double h) {
        QPainterPath path;
        path.addEllipse(R(x, y, w, h));
        return path;
    };
    auto pen = [](const QColor& colour, double width) {
        return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    };
    auto hanger = [&](double y) {
        QPainterPath line;
        line.moveTo(P(0.6, 0.06));
        line.lineTo(P(0.6, y));
        p.strokePath(line, pen(secondary, thin));
    };
    auto line = [&](QPointF a, QPointF b) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        return path;
    };

    const std::optional<Costume> lamp = lampOf(style);
    switch (lamp ? Costume::Value(*lamp) : Costume::beanie) {
    case Costume::lantern: {
        QPainterPath roof;
        roof.moveTo(P(0.51, 0.14));
        roof.lineTo(P(0.6, 0.06));
        roof.lineTo(P(0.69, 0.14));
        roof.closeSubpath();
        p.fillPath(roof, secondary);
        const QPainterPath box = rounded(0.535, 0.14, 0.13, 0.125, 0.012);
        p.fillPath(box, lit ? withOpacity(c, 0.9) : border);
        p.strokePath(box, pen(secondary, thin));
        p.strokePath(line(P(0.6, 0.14), P(0.6, 0.265)), pen(withOpacity(secondary, 0.7), thin));
        p.fillPath(rounded(0.555, 0.265, 0.09, 0.022, 0.01), secondary);
        return;
    }
    case Costume::neonLamp: {
        const QPainterPath tube = rounded(0.47, 0.13, 0.26, 0.075, 0.0375);
        p.strokePath(tube, pen(withOpacity(glass, lit ? 0.3 : 0), 0.05 * s));
        p.strokePath(tube, pen(glass, std::max(1.2, 0.02 * s)));
        return;
    }
    case Costume::paperLantern: {
        hanger(0.1);
        const QPainterPath body = ellipse(0.525, 0.105, 0.15, 0.135);
        p.fillPath(body, rgb(0.88, 0.26, 0.22));
        if (lit) {
            QRadialGradient glow(P(0.6, 0.17), 0.07 * s);
            glow.setColorAt(0, withOpacity(c, 0.8));
            glow.setColorAt(1, withOpacity(c, 0));
            p.fillPath(body, glow);
        }
        QPainterPath ribs;
        ribs.moveTo(P(0.579, 0.108));
        ribs.quadTo(P(0.544, 0.172), P(0.579, 0.237));
        ribs.moveTo(P(0.6, 0.108));
        ribs.quadTo(P(0.6, 0.172), P(0.6, 0.237));
        ribs.moveTo(P(0.621, 0.108));
        ribs.quadTo(P(0.656, 0.172), P(0.621, 0.237));
        p.strokePath(ribs, pen(QColor(0, 0, 0, 46), thin));
        p.fillPath(rounded(0.565, 0.098, 0.07, 0.018, 0.006), MascotFigure::gold());
        p.fillPath(rounded(0.565, 0.228, 0.07, 0.018, 0.006), MascotFigure::gold());
        return;
    }
    case Costume::spotlight: {
        p.save();
        p.translate(P(0.56, 0.15));
        p.rotate(0.7 * 180 / M_PI);
        p.fillPath(rounded(-0.06, -0.045, 0.13, 0.09, 0.015), rgb(0.2, 0.22, 0.25));
        p.fillPath(ellipse(0.05, -0.04, 0.035, 0.08), glass);
        p.restore();
        return;
    }
    case Costume::moonLamp: {
        hanger(0.095);
        const QPainterPath moon = ellipse(0.53, 0.095, 0.14, 0.14).subtracted(ellipse(0.57, 0.08, 0.13, 0.13));
        p.fillPath(moon, lit ? rgb(0.97, 0.9, 0.62) : border);
        return;
    }
    case Costume::discoBall: {
        hanger(0.1);
        const QPainterPath ball = ellipse(0.53, 0.1, 0.14, 0.14);
        QLinearGradient shine(P(0.55, 0.1), P(0.66, 0.24));
        shine.setColorAt(0, rgb(0.95, 0.95, 0.95));
        shine.setColorAt(1, rgb(0.6, 0.6, 0.6));
        p.fillPath(ball, shine);
        QPainterPath grid;
        for (const double y : {0.135, 0.17, 0.205}) {
            grid.moveTo(P(0.53, y));
            grid.lineTo(P(0.67, y));
        }
        for (const double x : {0.565, 0.6, 0.635}) {
            grid.moveTo(P(x, 0.1));
            grid.lineTo(P(x, 0.24));
        }
        p.strokePath(grid, pen(QColor(0, 0, 0, 46), fine));
        p.strokePath(ball, pen(withOpacity(secondary, 0.6), thin));
        p.fillPath(MascotFigure::sparkle(P(0.565, 0.13), 0.02 * s), Qt::white);
        return;
    }
    case Costume::ufo: {
        const QPainterPath dome = ellipse(0.555, 0.075, 0.09, 0.08);
        p.fillPath(dome, rgb(0.6, 0.9, 1.0, 0.75));
        p.strokePath(dome, pen(withOpacity(secondary, 0.6), thin));
        const QPainterPath saucer = ellipse(0.5, 0.12, 0.2, 0.06);
        QLinearGradient metal(P(0.6, 0.12), P(0.6, 0.18));
        metal.setColorAt(0, rgb(0.85, 0.85, 0.85));
        metal.setColorAt(1, rgb(0.5, 0.5, 0.5));
        p.fillPath(saucer, metal);
        p.strokePath(saucer, pen(withOpacity(secondary, 0.7), thin));
        const QColor lights[] = {rgb(1.0, 0.85, 0.3), rgb(1.0, 0.4, 0.4), rgb(0.4, 1.0, 0.5)};
        const double xs[] = {0.54, 0.6, 0.66};
        for (int i = 0; i < 3; ++i)
            p.fillPath(ellipse(xs[i] - 0.01, 0.143, 0.02, 0.02), lit ? lights[i] : border);
        return;
    }
    case Costume::auroraLamp: {
        hanger(0.1);
        const QPainterPath orb = ellipse(0.53, 0.1, 0.14, 0.14);
        QLinearGradient glow(P(0.54, 0.11), P(0.66, 0.23));
        if (lit) {
            glow.setColorAt(0, rgb(0.3, 0.95, 0.7));
            glow.setColorAt(0.5, rgb(0.25, 0.6, 1.0));
            glow.setColorAt(1, rgb(0.75, 0.4, 1.0));
        } else {
            glow.setColorAt(0, border);
            glow.setColorAt(1, border);
        }
        p.fillPath(orb, glow);
        p.strokePath(orb, pen(withOpacity(secondary, 0.6), thin));
        p.fillPath(MascotFigure::sparkle(P(0.565, 0.13), 0.018 * s), QColor(255, 255, 255, 230));
        return;
    }
    case Costume::lavaLamp: {
        hanger(0.085);
        p.fillPath(rounded(0.572, 0.083, 0.056, 0.022, 0.006), secondary);
        QPainterPath glassPath;
        glassPath.moveTo(P(0.577, 0.105));
        glassPath.lineTo(P(0.623, 0.105));
        glassPath.lineTo(P(0.645, 0.205));
        glassPath.lineTo(P(0.555, 0.205));
        glassPath.closeSubpath();
        p.fillPath(glassPath, lit ? rgb(0.98, 0.6, 0.25, 0.6) : border);
        for (const QRectF& blob : {R(0.587, 0.118, 0.024, 0.028), R(0.593, 0.152, 0.03, 0.034), R(0.568, 0.186, 0.064, 0.019)}) {
            QPainterPath path;
            path.addEllipse(blob);
            p.fillPath(path, lit ? rgb(1.0, 0.3, 0.36) : withOpacity(secondary, 0.5));
        }
        p.strokePath(glassPath, pen(withOpacity(secondary, 0.7), thin));
        QPainterPath base;
        base.moveTo(P(0.552, 0.205));
        base.lineTo(P(0.648, 0.205));
        base.lineTo(P(0.632, 0.236));
        base.lineTo(P(0.568, 0.236));
        base.closeSubpath();
        p.fillPath(base, secondary);
        return;
    }
    case Costume::candle: {
        QPainterPath holder;
        holder.moveTo(P(0.6, 0.06));
        holder.lineTo(P(0.552, 0.212));
        holder.moveTo(P(0.6, 0.06));
        holder.lineTo(P(0.648, 0.212));
        p.strokePath(holder, pen(withOpacity(secondary, 0.8), thin));
        p.fillPath(rounded(0.585, 0.145, 0.03, 0.066, 0.006), rgb(0.97, 0.93, 0.84));
        p.fillPath(ellipse(0.542, 0.204, 0.116, 0.024), secondary);
        p.strokePath(line(P(0.6, 0.145), P(0.6, 0.134)), pen(QColor(0, 0, 0, 153), thin));
        QPainterPath flame;
        flame.moveTo(P(0.6, 0.097));
        flame.quadTo(P(0.623, 0.126), P(0.6, 0.137));
        flame.quadTo(P(0.577, 0.126), P(0.6, 0.097));
        p.fillPath(flame, glass);
        if (lit)
            p.fillPath(ellipse(0.594, 0.118, 0.012, 0.016), rgb(1.0, 0.97, 0.85));
        return;
    }
    case Costume::lighthouse: {
        hanger(0.078);
        const QColor red = rgb(0.82, 0.18, 0.2);
        QPainterPath roof;
        roof.moveTo(P(0.562, 0.104));
        roof.quadTo(P(0.6, 0.062), P(0.638, 0.104));
        roof.closeSubpath();
        p.fillPath(roof, red);
        QPainterPath room;
        room.addRect(R(0.57, 0.104, 0.06, 0.08));
        p.fillPath(room, glass);
        QPainterPath bars;
        for (const double x : {0.585, 0.6, 0.615}) {
            bars.moveTo(P(x, 0.104));
            bars.lineTo(P(x, 0.184));
        }
        p.strokePath(bars, pen(withOpacity(secondary, 0.55), fine));
        p.strokePath(room, pen(secondary, thin));
        p.fillPath(rounded(0.556, 0.184, 0.088, 0.016, 0.004), red);
        p.fillRect(R(0.572, 0.2, 0.056, 0.012), rgb(0.95, 0.95, 0.95));
        return;
    }
    default: {
        QPainterPath dome;
        dome.moveTo(P(0.46, 0.13));
        dome.quadTo(P(0.6, 0.02), P(0.72, 0.21));
        dome.closeSubpath();
        p.fillPath(dome, secondary);
        p.fillPath(ellipse(0.555, 0.165, 0.09, 0.07), glass);
        return;
    }
    }
}

namespace {

void paintPost(QPainter& p, double s, std::optional<double> level, std::optional<Costume> style, const Palette& palette,
               Shade shade)
{
    const QColor tertiary = palette.tertiary.resolve(shade);
    QPainterPath post;
    post.moveTo(0.14 * s, 1.2 * s);
    post.lineTo(0.14 * s, 0.22 * s);
    post.quadTo(0.14 * s, 0.04 * s, hanging(style) ? 0.6 * s : 0.5 * s, hanging(style) ? 0.06 * s : 0.1 * s);
    QPen pen(tertiary, std::max(1.5, 0.035 * s), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.strokePath(post, pen);
    p.fillPath(ContinuousCorners::rect(QRectF(0.07 * s, 1.16 * s, 0.14 * s, 0.04 * s),
                                       ContinuousCorners::Radii{0.02 * s, 0.02 * s, 0.02 * s, 0.02 * s}),
               tertiary);
    paintHead(p, s, style, color(style, shade == Shade::dark), level.has_value(), palette, shade);
}

void paintLight(QPainter& p, double s, std::optional<double> level, std::optional<Costume> style, bool dark, double hue)
{
    const Light l = light(level, style, dark);
    const QColor c = color(style, dark);
    auto turned = [hue](QColor colour, double opacity) {
        colour = withOpacity(colour, opacity);
        return hue != 0 ? motion::turnHue(colour, hue) : colour;
    };
    const QPointF H(0.6 * s, 0.2 * s);
    const QPointF F((0.6 + 0.64 * l.R) * s, (0.2 + 0.768 * l.R) * s);
    const QPointF n(0.768 * s, -0.64 * s);
    QPainterPath beam;
    beam.moveTo(0.54624 * s, 0.2448 * s);
    beam.lineTo(0.65376 * s, 0.1552 * s);
    beam.lineTo(F + l.W * n);
    beam.lineTo(F - l.W * n);
    beam.closeSubpath();
    QLinearGradient gradient(H, F);
    const std::optional<Costume> lamp = lampOf(style);
    const Costume::Value kind = lamp ? Costume::Value(*lamp) : Costume::beanie;
    if (kind == Costume::discoBall) {
        gradient.setColorAt(0, turned(c, 0.6 * l.a));
        gradient.setColorAt(0.5, turned(rgb(0.3, 0.85, 1.0), 0.45 * l.a));
        gradient.setColorAt(1, turned(rgb(1.0, 0.9, 0.3), 0));
    } else if (kind == Costume::ufo) {
        gradient.setColorAt(0, turned(c, 0.55 * l.a));
        gradient.setColorAt(0.5, turned(c, 0.35 * l.a));
        gradient.setColorAt(1, turned(c, 0));
    } else if (kind == Costume::auroraLamp) {
        gradient.setColorAt(0, turned(c, 0.6 * l.a));
        gradient.setColorAt(0.5, turned(rgb(0.6, 0.4, 1.0), 0.45 * l.a));
        gradient.setColorAt(1, turned(rgb(0.3, 0.6, 1.0), 0));
    } else {
        gradient.setColorAt(0, turned(c, l.nearStop));
        gradient.setColorAt(1, turned(c, 0));
    }
    p.fillPath(beam, gradient);

    const double r = 0.17 * l.e + 0.05;
    QRadialGradient glow(H, r * s);
    glow.setColorAt(0, turned(c, 0.85 * l.a));
    glow.setColorAt(1, turned(c, 0));
    QPainterPath head;
    head.addEllipse(QRectF((0.6 - r) * s, (0.2 - 0.8 * r) * s, 2 * r * s, 1.6 * r * s));
    p.fillPath(head, glow);

    const double q = 0.32 * l.e + 0.06;
    QRadialGradient spot(QPointF(s, 0.42 * s), q * s);
    spot.setColorAt(0, turned(c, 0.5 * l.a));
    spot.setColorAt(1, turned(c, 0));
    QPainterPath pool;
    pool.addEllipse(QRectF((1 - q) * s, (0.42 - 0.55 * q) * s, 2 * q * s, 1.1 * q * s));
    p.fillPath(pool, spot);
}

} // namespace

void paint(QPainter& painter, double width, Part part, std::optional<double> level, std::optional<Costume> style,
           const Palette& palette, Shade shade, double hue)
{
    const double s = width / 1.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (part == Part::post) {
        paintPost(painter, s, level, style, palette, shade);
    } else {
        if (shade == Shade::dark)
            painter.setCompositionMode(QPainter::CompositionMode_Screen);
        paintLight(painter, s, level, style, shade == Shade::dark, hue);
    }
    painter.restore();
}

} // namespace StreetLamp
