#include "mascot/MascotCanvas.h"

#include "mascot/CostumeParts.h"
#include "mascot/MascotBody.h"
#include "mascot/MascotBrain.h"
#include "mascot/MascotFigure.h"
#include "mascot/MascotPlaying.h"
#include "mascot/MascotPose.h"
#include "motion/LayerPainter.h"
#include "ui/FontFamily.h"
#include "ui/Palette.h"

#include <QColorSpace>
#include <QPainter>

#include <cmath>

namespace {

using Mood = MascotState::Mood;
using Facing = MascotFigure::Facing;

QColor faded(QColor colour, qreal opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// Round caps everywhere; round joins where asked, else mitred up to 10.
QPen pen(const QColor& colour, qreal width, bool roundJoins = false)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

QPainterPath ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

void drawCostumePart(QPainter& painter, const CostumePart& part)
{
    if (part.fill)
        painter.fillPath(part.path, *part.fill);
    if (part.stroke)
        painter.strokePath(part.path, pen(*part.stroke, part.line, true));
}

} // namespace

QTransform MascotDrawing::placement(const MascotPose& pose, const MascotBody& body)
{
    // Lean and stretch about the point between the feet, keeping the area; then the act's body the
    // same way, and its spin about the body's middle.
    QTransform t;
    t.translate(50 + pose.shift.x, 94 + pose.shift.y);
    t.rotate(pose.lean);
    t.scale(1 / std::sqrt(1 + pose.stretch), 1 + pose.stretch);
    t.translate(-50, -94);
    t.translate(50 + body.shift.x, 94 + body.shift.y);
    t.rotate(body.lean);
    t.scale(body.scale * body.squeeze / std::sqrt(1 + body.stretch), (1 + body.stretch) * body.scale);
    t.translate(-50, -94);
    t.translate(50, 57);
    t.rotate(body.spin);
    t.translate(-50, -57);
    return t;
}

void MascotDrawing::draw(QPainter& painter) const
{
    const MascotFigure figure(character);
    const bool away = pose.turnedAway;
    const bool fried = state.fatigue >= 1.5 && state.mood != Mood::sleeping && state.mood != Mood::celebrating;
    const QPointF drool = figure.droolStart();

    painter.setTransform(placement(pose, body), true);

    if (fried)
        painter.fillPath(ellipse(QRectF(drool.x() - 6, 92.5, 26, 6)), faded(MascotFigure::drool(), 0.45));

    // Turned away, the eyes and the face wear nothing, and nothing on the front shows.
    QList<CostumePart> worn;
    for (const Costume costume : costumes) {
        if (away && (costume.slot() == Costume::Slot::eyes || costume.slot() == Costume::Slot::face))
            continue;
        for (const CostumePart& part : Mascot::costumeParts(costume, character))
            if (!away || !part.front)
                worn.append(part);
    }

    if (!away)
        for (const CostumePart& part : worn)
            if (part.behind)
                drawCostumePart(painter, part);

    for (const MascotFigure::Part& part : figure.parts()) {
        const bool seen = part.facing == Facing::either || (part.facing == Facing::front) == !away;
        if (!seen)
            continue;
        const QColor colour = MascotFigure::color(part.paint, palette, shade);
        if (part.line)
            painter.strokePath(part.path, pen(colour, *part.line));
        else
            painter.fillPath(part.path, colour);
    }

    if (!away) {
        drawFace(painter);
        for (const CostumePart& part : worn)
            if (!part.behind)
                drawCostumePart(painter, part);
    } else {
        // From behind, what sits behind the body is over its back.
        painter.strokePath(figure.backCrease(), pen(MascotFigure::ink(), 1.8, true));
        for (const CostumePart& part : worn)
            drawCostumePart(painter, part);
    }

    // A hat hides the crown even when it is not shown.
    const bool hatted = std::any_of(costumes.begin(), costumes.end(),
                                    [](Costume costume) { return costume.slot() == Costume::Slot::head; });
    if (state.streak > 6 && !hatted)
        painter.fillPath(figure.crown(), MascotFigure::gold());

    if (state.mood == Mood::tired || state.mood == Mood::exhausted) {
        const QPointF s = figure.sweatPoint();
        QPainterPath drop;
        drop.moveTo(s);
        drop.quadTo(s.x() + 7, s.y() + 10, s.x(), s.y() + 12);
        drop.quadTo(s.x() - 7, s.y() + 10, s.x(), s.y());
        painter.fillPath(drop, faded(MascotFigure::water(), 0.9));
    }

    if (fried) {
        if (!away) {
            QPainterPath strand;
            strand.moveTo(drool);
            strand.quadTo(drool.x() + 2, drool.y() + 3, drool.x() + 1, drool.y() + 7);
            painter.strokePath(strand, pen(MascotFigure::drool(), 1.6));
        }
        const qreal x = drool.x() + 1;
        QPainterPath drop;
        drop.moveTo(x, 84);
        drop.quadTo(x + 3.15, 88.5, x, 89.4);
        drop.quadTo(x - 3.15, 88.5, x, 84);
        painter.fillPath(drop, MascotFigure::drool());
    }

    if (state.mood == Mood::sleeping) {
        const QColor secondary = palette.secondary.resolve(shade);
        painter.fillPath(motion::heavyText(QStringLiteral("z"), Fonts::family(Fonts::Design::rounded), 9, {80, 22}), secondary);
        painter.fillPath(motion::heavyText(QStringLiteral("z"), Fonts::family(Fonts::Design::rounded), 12, {89, 16}), secondary);
    }

    if (state.mood == Mood::celebrating && sparkles)
        for (const QPointF at : {QPointF(8, 22), QPointF(93, 28), QPointF(10, 84), QPointF(92, 80)})
            painter.fillPath(MascotFigure::sparkle(at, 5.5), MascotFigure::gold());
}

void MascotDrawing::drawFace(QPainter& painter) const
{
    const MascotFigure figure(character);
    if (character == MascotCharacter::capper)
        painter.fillPath(motion::heavyText(QStringLiteral("F"), Fonts::family(Fonts::Design::rounded), 15, {50, 27}), Qt::white);

    const std::array<qreal, 2> xs = figure.eyeXs();
    const QPointF look(pose.look.x, pose.look.y);
    for (int i = 0; i < 2; ++i) {
        const qreal x = xs[size_t(i)];
        double closure = std::max(pose.lids, 0.0);
        if (i == 1 && pose.wink > 0)
            closure = std::max(pose.lids + pose.wink, 0.0);
        if (i == 0 && pose.wink < 0)
            closure = std::max(pose.lids - pose.wink, 0.0);
        const double c = std::min(closure, 1.0);
        if (pose.eyes != MascotPose::Eyes::open || c >= 0.9) {
            painter.strokePath(figure.shutEye(x, pose.eyes == MascotPose::Eyes::happy),
                               pen(MascotFigure::pupilColor(), 2.5));
        } else {
            const QRectF white = figure.eyeWhite(x, c);
            painter.fillPath(ellipse(white), Qt::white);
            const QRectF pupil = figure.pupil(white, x, look, pose.dull);
            painter.fillPath(ellipse(pupil), MascotFigure::pupilColor());
            if (pose.dull < 0.5) {
                const qreal q = pupil.width() / 2;
                const QPointF m = pupil.center();
                painter.fillPath(ellipse(QRectF(m.x() - 0.65 * q, m.y() - 0.7 * q, 0.6 * q, 0.6 * q)), Qt::white);
            }
            if (c > 0.12) {
                QPainterPath lid;
                lid.moveTo(white.left() - 0.5, white.top() + 1);
                lid.quadTo(x, white.top() - 1, white.right() + 0.5, white.top() + 1);
                painter.strokePath(lid, pen(MascotFigure::ink(), 1.8));
            }
        }
        if (pose.bags > 0.05)
            painter.strokePath(figure.bag(x), pen(faded(MascotFigure::ink(), 0.55 * pose.bags), 1.6));
    }

    for (const qreal side : {-1.0, 1.0}) {
        if (std::abs(pose.brows) > 0.18)
            painter.strokePath(figure.brow(side, pose.brows), pen(MascotFigure::ink(), 2.1));
        if (pose.smile > 0.3)
            painter.fillPath(ellipse(figure.blush(side)), faded(MascotFigure::blushColor(), std::min(pose.smile, 1.0)));
    }

    if (pose.taped) {
        const QPainterPath tape = figure.tape();
        painter.fillPath(tape, MascotFigure::tapeColor());
        QPen edge(MascotFigure::tapeEdge(), 0.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.strokePath(tape, edge);
    } else if (pose.mouthOpen > 0.06) {
        painter.fillPath(figure.mouthOpen(pose.smile, pose.mouthOpen), MascotFigure::mouthColor());
    } else {
        painter.strokePath(figure.mouthLine(pose.smile), pen(MascotFigure::ink(), 2.4));
    }
}

MascotCanvas::Posed MascotCanvas::posed() const
{
    Posed posed{MascotPose::resting(state), {}};
    if (!look.isNull())
        posed.pose.look = {look.x(), look.y()};
    if (act) {
        // An act without a good still is left out: the figure stands at rest.
        if (const std::optional<double> moment = progress ? progress : Mascot::photoMoment(*act)) {
            const MascotPlaying playing = Mascot::stillPlaying(*act, character);
            MascotBrain::face(playing, *moment, posed.pose);
            if (moves)
                posed.body = MascotBrain::body(playing, *moment);
        }
    }
    return posed;
}

void MascotCanvas::paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const
{
    const Posed p = posed();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF figure = size / (1 + 2 * margin);
    painter.translate(margin * figure.width(), margin * figure.height());
    painter.scale(figure.width() / 100, figure.height() / 100);
    const MascotDrawing drawing{character, state, p.pose, costumes, p.body, sparkles, palette, shade};
    drawing.draw(painter);
    painter.restore();
}

QRectF MascotCanvas::reach(QSizeF size, qreal room) const
{
    const Posed p = posed();
    const QSizeF figure = size / (1 + 2 * margin);
    QTransform t;
    t.translate(margin * figure.width(), margin * figure.height());
    t.scale(figure.width() / 100, figure.height() / 100);
    const double around = 100 * (margin + room);
    return (MascotDrawing::placement(p.pose, p.body) * t).mapRect(QRectF(-around, -around, 100 + 2 * around, 100 + 2 * around));
}

QImage MascotCanvas::image(QSizeF size, qreal ratio, const Palette& palette, Shade shade) const
{
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.setColorSpace(QColorSpace::SRgb);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, size, palette, shade);
    return image;
}
