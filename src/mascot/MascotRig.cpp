#include "mascot/MascotRig.h"

#include "mascot/CostumeParts.h"
#include "motion/MediaClock.h"
#include "motion/Transaction.h"
#include "ui/FontFamily.h"
#include "ui/Palette.h"

#include <cmath>

using motion::Layer;
using motion::ShapeLayer;
using motion::TextLayer;
using motion::Transaction;

namespace {

constexpr QRectF box(0, 0, 100, 100);

// A shape layer over the whole design box, unfilled, with round caps and joins, on top of its parent.
std::shared_ptr<ShapeLayer> prepare(std::shared_ptr<ShapeLayer> layer, Layer& parent)
{
    layer->setFrame(box);
    layer->setFill(Qt::transparent);
    layer->setCap(Qt::RoundCap);
    layer->setJoin(Qt::RoundJoin);
    parent.addSublayer(layer);
    return layer;
}

std::shared_ptr<ShapeLayer> prepared(Layer& parent)
{
    return prepare(std::make_shared<ShapeLayer>(), parent);
}

void pivotAt(Layer& layer, QPointF at)
{
    layer.setBounds(box);
    layer.setAnchor(QPointF(at.x() / 100, at.y() / 100));
    layer.setPosition(at);
}

QPainterPath rigEllipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QColor rigFaded(QColor colour, qreal opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

std::shared_ptr<TextLayer> heavyText(const QString& text, double size, const QRectF& frame)
{
    auto layer = std::make_shared<TextLayer>();
    layer->setText(text);
    layer->setFamily(Fonts::family(Fonts::Design::rounded));
    layer->setFontSize(size);
    layer->setFrame(frame);
    return layer;
}

} // namespace

MascotRig::Eye::Eye(qreal x)
    : x(x), group(std::make_shared<Layer>()), white(std::make_shared<ShapeLayer>()),
      pupil(std::make_shared<ShapeLayer>()), shine(std::make_shared<ShapeLayer>()),
      lid(std::make_shared<ShapeLayer>()), shut(std::make_shared<ShapeLayer>())
{
}

bool MascotRig::isFried(const MascotState& state)
{
    return state.fatigue >= 1.5 && state.mood != MascotState::Mood::sleeping
        && state.mood != MascotState::Mood::celebrating;
}

MascotRig::MascotRig(MascotFigure figure, const motion::MediaClock& clock)
    : root(std::make_shared<Layer>()), canvas(std::make_shared<Layer>()), figure(figure),
      posed(std::make_shared<Layer>()), actFeet(std::make_shared<Layer>()), actSpin(std::make_shared<Layer>()),
      jiggleLayer(std::make_shared<Layer>()), breathing(std::make_shared<Layer>()), m_clock(clock)
{
    Transaction still;
    root->setClock(&clock);
    canvas->setAnchor(QPointF(0, 0));
    canvas->setBounds(box);
    root->addSublayer(canvas);
    for (const LayerPtr& layer : {posed, actFeet, jiggleLayer, breathing})
        pivotAt(*layer, QPointF(50, 94));
    pivotAt(*actSpin, QPointF(50, 57));

    puddle = prepared(*canvas);
    canvas->addSublayer(posed);
    posed->addSublayer(actFeet);
    actFeet->addSublayer(actSpin);
    actSpin->addSublayer(jiggleLayer);
    jiggleLayer->addSublayer(breathing);
    // The figure itself changes only with a pose; between poses its breath just scales it.
    breathing->setRasterized(true);

    for (const MascotFigure::Part& part : figure.parts()) {
        ShapePtr layer = prepared(*breathing);
        layer->setPath(part.path);
        if (part.line)
            layer->setLineWidth(*part.line);
        parts.push_back({layer, part.paint, part.line.has_value()});
        if (part.facing != MascotFigure::Facing::either) {
            layer->setOpacity(part.facing == MascotFigure::Facing::front ? 1 : 0);
            sided.push_back({layer, part.facing});
        }
    }

    if (figure.character() == MascotCharacter::capper) {
        letter = heavyText(QStringLiteral("F"), 15, QRectF(40, 17.7, 20, 19.5));
        breathing->addSublayer(letter);
    }

    const std::array<qreal, 2> xs = figure.eyeXs();
    const qreal cy = figure.eyeWhite(xs[0], 0).center().y();
    for (const qreal x : xs) {
        Eye eye(x);
        pivotAt(*eye.group, QPointF(x, cy));
        breathing->addSublayer(eye.group);
        for (const ShapePtr& layer : {eye.white, eye.pupil, eye.shine, eye.lid, eye.shut})
            prepare(layer, *eye.group);
        eye.lid->setLineWidth(1.8);
        eye.shut->setLineWidth(2.5);
        eyes.push_back(std::move(eye));
    }

    for (int i = 0; i < 2; ++i) {
        const qreal s = i == 0 ? -1 : 1;
        bags[size_t(i)] = prepared(*breathing);
        bags[size_t(i)]->setPath(figure.bag(xs[size_t(i)]));
        bags[size_t(i)]->setLineWidth(1.6);
        brows[size_t(i)] = prepared(*breathing);
        brows[size_t(i)]->setLineWidth(2.1);
        blush[size_t(i)] = prepared(*breathing);
        blush[size_t(i)]->setPath(rigEllipse(figure.blush(s)));
    }

    mouthLine = prepared(*breathing);
    mouthLine->setLineWidth(2.4);
    mouthFill = prepared(*breathing);

    const QPointF d = figure.droolStart();
    droolStrand = prepared(*breathing);
    QPainterPath strand;
    strand.moveTo(d);
    strand.quadTo(d.x() + 2, d.y() + 3, d.x() + 1, d.y() + 7);
    droolStrand->setPath(strand);
    droolStrand->setLineWidth(1.6);

    crown = prepared(*breathing);
    crown->setPath(figure.crown());
    crown->setLineWidth(1);

    sweat = prepared(*breathing);
    const QPointF s = figure.sweatPoint();
    QPainterPath drop;
    drop.moveTo(s);
    drop.quadTo(s.x() + 7, s.y() + 10, s.x(), s.y() + 12);
    drop.quadTo(s.x() - 7, s.y() + 10, s.x(), s.y());
    sweat->setPath(drop);

    backCrease = prepared(*breathing);
    backCrease->setPath(figure.backCrease());
    backCrease->setLineWidth(1.8);
    backCrease->setOpacity(0);
    tape = prepared(*breathing);
    tape->setPath(figure.tape());
    tape->setLineWidth(0.8);
    tape->setOpacity(0);

    droolDrop = prepared(*canvas);
    droolDrop->setBounds(box);
    droolDrop->setAnchor(QPointF(0, 0));
    droolDrop->setPosition(QPointF(0, 0));
    QPainterPath hanging;
    hanging.moveTo(0, 0);
    hanging.quadTo(3.15, 4.5, 0, 5.4);
    hanging.quadTo(-3.15, 4.5, 0, 0);
    droolDrop->setPath(hanging);

    puddle->setPath(rigEllipse(QRectF(d.x() - 6, 92.5, 26, 6)));

    for (int i = 0; i < 2; ++i) {
        snores[size_t(i)] = heavyText(QStringLiteral("z"), i == 0 ? 9 : 12, QRectF(74 + 9 * i, 14 - 6 * i, 12, 16));
        canvas->addSublayer(snores[size_t(i)]);
    }

    const std::array<QPointF, 4> stars{{{8, 22}, {93, 28}, {10, 84}, {92, 80}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        sparkles[i] = std::make_shared<ShapeLayer>();
        pivotAt(*sparkles[i], stars[i]);
        sparkles[i]->setPath(MascotFigure::sparkle(stars[i], 5.5));
        canvas->addSublayer(sparkles[i]);
    }

    for (const LayerPtr& extra : extras())
        extra->setOpacity(0);
}

QList<MascotRig::LayerPtr> MascotRig::extras() const
{
    QList<LayerPtr> out{crown, sweat, droolStrand, droolDrop, puddle};
    for (const TextPtr& snore : snores)
        out.append(snore);
    for (const ShapePtr& sparkle : sparkles)
        out.append(sparkle);
    return out;
}

QList<MascotRig::LayerPtr> MascotRig::allShapes() const
{
    QList<LayerPtr> out;
    for (const PartLayer& part : parts)
        out.append(part.layer);
    for (const Eye& eye : eyes)
        out << eye.group << eye.white << eye.pupil << eye.shine << eye.lid << eye.shut;
    for (const auto* list : {&brows, &bags, &blush})
        for (const ShapePtr& layer : *list)
            out.append(layer);
    out << mouthLine << mouthFill << crown << sweat << droolStrand << droolDrop << puddle << backCrease << tape;
    for (const ShapePtr& sparkle : sparkles)
        out.append(sparkle);
    return out;
}

void MascotRig::fit(QSizeF size, qreal scale)
{
    Transaction still;
    root->setFrame(QRectF(QPointF(0, 0), size));
    canvas->setPosition(QPointF(0, 0));
    canvas->setTransform(motion::Transform::scale(size.width() / 100, size.height() / 100));
    pixels = scale * std::max(size.width(), size.height()) / 100;
    for (const LayerPtr& layer : {root, canvas, posed, actFeet, actSpin, jiggleLayer, breathing})
        layer->setContentsScale(pixels);
    for (const LayerPtr& layer : allShapes())
        layer->setContentsScale(pixels);
    for (const Sided& costume : costumeLayers)
        costume.layer->setContentsScale(pixels);
    if (letter)
        letter->setContentsScale(pixels);
    for (const TextPtr& snore : snores)
        snore->setContentsScale(pixels);
}

void MascotRig::applyColors(const Palette& palette, Shade shade, bool partner)
{
    Transaction still;
    for (const PartLayer& part : parts) {
        QColor colour = MascotFigure::color(part.paint, palette, shade);
        if (partner && part.paint == MascotFigure::Paint::skin)
            colour = palette.highlight.resolve(shade);
        else if (partner && part.paint == MascotFigure::Paint::hat)
            colour = palette.accent.resolve(shade);
        if (part.stroked)
            part.layer->setStroke(colour);
        else
            part.layer->setFill(colour);
    }
    backCrease->setStroke(MascotFigure::ink());
    tape->setFill(MascotFigure::tapeColor());
    tape->setStroke(MascotFigure::tapeEdge());
    if (letter)
        letter->setColour(Qt::white);
    for (const Eye& eye : eyes) {
        eye.white->setFill(Qt::white);
        eye.pupil->setFill(MascotFigure::pupilColor());
        eye.shine->setFill(Qt::white);
        eye.lid->setStroke(MascotFigure::ink());
        eye.shut->setStroke(MascotFigure::pupilColor());
    }
    for (int i = 0; i < 2; ++i) {
        brows[size_t(i)]->setStroke(MascotFigure::ink());
        bags[size_t(i)]->setStroke(MascotFigure::ink());
        blush[size_t(i)]->setFill(MascotFigure::blushColor());
    }
    mouthLine->setStroke(MascotFigure::ink());
    mouthFill->setFill(MascotFigure::mouthColor());
    crown->setFill(MascotFigure::gold());
    crown->setStroke(rigFaded(MascotFigure::gold(), 0.6));
    sweat->setFill(rigFaded(MascotFigure::water(), 0.9));
    droolStrand->setStroke(MascotFigure::drool());
    droolDrop->setFill(MascotFigure::drool());
    puddle->setFill(rigFaded(MascotFigure::drool(), 0.45));
    for (const TextPtr& snore : snores)
        snore->setColour(palette.secondary.resolve(shade));
    for (const ShapePtr& sparkle : sparkles)
        sparkle->setFill(MascotFigure::gold());
}

void MascotRig::wear(const QList<Costume>& costumes)
{
    Transaction still;
    for (const Sided& worn : costumeLayers)
        worn.layer->removeFromSuperlayer();
    costumeLayers.clear();
    const bool away = lastPose && lastPose->turnedAway;
    auto make = [&](const CostumePart& part, MascotFigure::Facing facing) {
        auto layer = std::make_shared<ShapeLayer>();
        layer->setFrame(box);
        layer->setPath(part.path);
        layer->setFill(part.fill.value_or(Qt::transparent));
        layer->setStroke(part.stroke.value_or(Qt::transparent));
        layer->setLineWidth(part.line);
        layer->setCap(Qt::RoundCap);
        layer->setJoin(Qt::RoundJoin);
        layer->setContentsScale(pixels);
        const bool hide = (facing == MascotFigure::Facing::front && away)
            || (facing == MascotFigure::Facing::back && !away);
        layer->setOpacity(hide ? 0 : 1);
        costumeLayers.push_back({layer, facing});
        return layer;
    };
    for (const Costume costume : costumes) {
        const bool faceSlot = costume.slot() == Costume::Slot::eyes || costume.slot() == Costume::Slot::face;
        for (const CostumePart& part : Mascot::costumeParts(costume, figure.character())) {
            if (faceSlot || part.front) {
                breathing->addSublayer(make(part, MascotFigure::Facing::front));
            } else if (part.behind) {
                breathing->insertSublayer(make(part, MascotFigure::Facing::front), 0);
                breathing->addSublayer(make(part, MascotFigure::Facing::back));
            } else {
                breathing->addSublayer(make(part, MascotFigure::Facing::either));
            }
        }
    }
    wearsHat = std::any_of(costumes.begin(), costumes.end(),
                           [](Costume costume) { return costume.slot() == Costume::Slot::head; });
    crown->setOpacity(shown && shown->proud && !wearsHat ? 1 : 0);
}
