// Moving the rig from outside: the mood's look and idle loops, a tick's pose, the tickle wobble,
// blinks.
#include "mascot/MascotRig.h"

#include "motion/Transaction.h"

#include <algorithm>
#include <cmath>

using motion::Animation;
using motion::Timing;
using motion::Transaction;
using motion::Value;
using Mood = MascotState::Mood;

namespace {

Animation loop(const char* keyPath, double from, double to, double duration)
{
    Animation a = Animation::basic(QString::fromLatin1(keyPath), from, to, duration);
    a.autoreverses = true;
    a.repeatCount = Animation::always;
    a.timing = Timing::easeInOut();
    return a;
}

Animation fades(QList<double> keyTimes)
{
    Animation a = Animation::keyframes(QStringLiteral("opacity"), {0.0, 1.0, 1.0, 0.0}, 0);
    a.keyTimes = std::move(keyTimes);
    return a;
}

QPainterPath poseEllipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

} // namespace

void MascotRig::show(const MascotState& state, bool animated)
{
    const Shown look{state.mood, isProud(state), isFried(state), animated};
    if (shown == look)
        return;
    shown = look;
    const double now = root->now();
    {
        Transaction fade(0.35);
        crown->setOpacity(look.proud && !wearsHat ? 1 : 0);
        sweat->setOpacity(look.mood == Mood::tired || look.mood == Mood::exhausted ? 1 : 0);
        droolStrand->setOpacity(look.fried && !(lastPose && lastPose->turnedAway) ? 1 : 0);
        puddle->setOpacity(look.fried ? 1 : 0);
        for (const TextPtr& snore : snores)
            snore->setOpacity(look.mood == Mood::sleeping ? 1 : 0);
        for (const ShapePtr& sparkle : sparkles)
            sparkle->setOpacity(look.mood == Mood::celebrating ? 1 : 0);
    }
    breathing->removeAll();
    // The fades just made stay; only the old loops go.
    for (const LayerPtr& extra : extras())
        for (const QString& name : extra->animationNames())
            if (name != QLatin1String("opacity"))
                extra->remove(name);
    {
        Transaction still;
        droolDrop->setOpacity(0);
    }
    if (!animated)
        return;

    const bool sleeping = look.mood == Mood::sleeping;
    const double breath = sleeping ? 2.5 : 1.8;
    auto begun = [now](Animation a) {
        a.beginTime = now;
        return a;
    };
    breathing->add(QStringLiteral("breath"), begun(loop("transform.scale.y", 0.985, sleeping ? 1.035 : 1.02, breath)));
    breathing->add(QStringLiteral("breath-x"), begun(loop("transform.scale.x", 1.008, sleeping ? 0.985 : 0.99, breath)));
    if (look.fried) {
        breathing->add(QStringLiteral("sway"), begun(loop("transform.rotation.z", -0.06, 0.06, 2.6)));
        const QPointF d = figure.droolStart();
        Animation fall = Animation::keyframes(
            QStringLiteral("position"),
            {QPointF(d.x() + 1, d.y() + 6), QPointF(d.x() + 1, d.y() + 9), QPointF(d.x() + 1, 92)}, 0);
        fall.keyTimes = {0, 0.55, 1};
        fall.timings = {Timing::easeIn(), Timing::easeIn()};
        Animation drip = Animation::group({fall, fades({0, 0.2, 0.92, 1})}, 2.4);
        drip.repeatCount = Animation::always;
        droolDrop->add(QStringLiteral("drip"), begun(drip));
        puddle->add(QStringLiteral("pool"), begun(loop("transform.scale.x", 0.85, 1.1, 2.4)));
    }
    if (look.mood == Mood::tired || look.mood == Mood::exhausted) {
        Animation drip = Animation::group(
            {Animation::basic(QStringLiteral("transform.translation.y"), 0.0, 8.0, 0), fades({0, 0.15, 0.8, 1})}, 1.6);
        drip.repeatCount = Animation::always;
        sweat->add(QStringLiteral("drip"), begun(drip));
    }
    if (sleeping) {
        for (size_t i = 0; i < snores.size(); ++i) {
            Animation snore = Animation::group({Animation::basic(QStringLiteral("transform.translation.y"), 0.0, -16.0, 0),
                                                Animation::basic(QStringLiteral("opacity"), 1.0, 0.0, 0)},
                                               2.0);
            snore.repeatCount = Animation::always;
            snore.timeOffset = double(i);
            snores[i]->add(QStringLiteral("snore"), begun(snore));
        }
    }
    if (look.mood == Mood::celebrating) {
        for (size_t i = 0; i < sparkles.size(); ++i) {
            Animation twinkle = loop("transform.scale", 0.5, 1.0, 0.45);
            twinkle.timeOffset = 0.2 * double(i);
            sparkles[i]->add(QStringLiteral("twinkle"), begun(twinkle));
        }
    }
}

void MascotRig::apply(const MascotPose& pose, double duration)
{
    // A glide to a pose that looks the same would only cost frames.
    if (duration > 0 && lastPose && lastPose->looksLike(pose))
        return;
    lastTravel = duration > 0 && lastPose ? lastPose->travel(pose) : std::numeric_limits<double>::infinity();
    lastPose = pose;
    std::optional<Transaction> still, moving;
    if (duration > 0)
        moving.emplace(duration);
    else
        still.emplace();

    const double v = pose.turnedAway ? 0 : 1;
    for (const Eye& eye : eyes)
        eye.group->setOpacity(v);
    for (const auto* list : {&sided, &costumeLayers})
        for (const Sided& layer : *list)
            if (layer.facing != MascotFigure::Facing::either)
                layer.layer->setOpacity(layer.facing == MascotFigure::Facing::front ? v : 1 - v);
    if (letter)
        letter->setOpacity(v);
    backCrease->setOpacity(1 - v);
    droolStrand->setOpacity(shown && shown->fried ? v : 0);

    const double stretch = pose.stretch;
    posed->setTransform(motion::Transform{pose.shift.x, pose.shift.y, pose.lean * M_PI / 180,
                                          1 / std::sqrt(1 + stretch), 1 + stretch});

    const QPointF look(pose.look.x, pose.look.y);
    for (size_t i = 0; i < eyes.size(); ++i) {
        const Eye& eye = eyes[i];
        const double extra = i == 1 ? std::max(pose.wink, 0.0) : std::max(-pose.wink, 0.0);
        const double lid = std::clamp(pose.lids + extra, 0.0, 1.0);
        const bool open = pose.eyes == MascotPose::Eyes::open && lid < 0.9;
        const QRectF w = figure.eyeWhite(eye.x, open ? lid : 0.9);
        const QRectF p = figure.pupil(w, eye.x, look, pose.dull);
        eye.white->setPath(poseEllipse(w));
        eye.pupil->setPath(poseEllipse(p));
        const qreal r = p.width() / 2;
        eye.shine->setPath(poseEllipse(QRectF(p.center().x() - 0.65 * r, p.center().y() - 0.7 * r, 0.6 * r, 0.6 * r)));
        QPainterPath lidLine;
        lidLine.moveTo(w.left() - 0.5, w.top() + 1);
        lidLine.quadTo(eye.x, w.top() - 1, w.right() + 0.5, w.top() + 1);
        eye.lid->setPath(lidLine);
        eye.shut->setPath(figure.shutEye(eye.x, pose.eyes == MascotPose::Eyes::happy));
        eye.white->setOpacity(open ? 1 : 0);
        eye.pupil->setOpacity(open ? 1 : 0);
        eye.shine->setOpacity(open && pose.dull < 0.5 ? 1 : 0);
        eye.lid->setOpacity(open && lid > 0.12 ? 1 : 0);
        eye.shut->setOpacity(open ? 0 : 1);
    }

    for (int i = 0; i < 2; ++i) {
        brows[size_t(i)]->setPath(figure.brow(i == 0 ? -1 : 1, pose.brows));
        brows[size_t(i)]->setOpacity(std::abs(pose.brows) > 0.18 ? v : 0);
        bags[size_t(i)]->setOpacity(v * 0.55 * pose.bags);
        blush[size_t(i)]->setOpacity(pose.smile > 0.3 ? v * std::min(pose.smile, 1.0) : 0);
    }

    mouthLine->setPath(figure.mouthLine(pose.smile));
    mouthFill->setPath(figure.mouthOpen(pose.smile, std::max(pose.mouthOpen, 0.06)));
    const double m = pose.taped ? 0 : v;
    mouthLine->setOpacity(pose.mouthOpen <= 0.06 ? m : 0);
    mouthFill->setOpacity(pose.mouthOpen > 0.06 ? m : 0);
    tape->setOpacity(pose.taped ? v : 0);
}

void MascotRig::jiggle(bool on)
{
    const QString key = QStringLiteral("giggle");
    if (jiggleLayer->has(key)) {
        if (!on)
            jiggleLayer->remove(key);
        return;
    }
    if (!on)
        return;
    Animation giggle = Animation::group(
        {Animation::keyframes(QStringLiteral("transform.rotation.z"), {0.0, 0.07, 0.0, -0.07, 0.0}, 0),
         Animation::keyframes(QStringLiteral("transform.translation.y"), {0.0, -1.8, 0.0, -1.8, 0.0}, 0)},
        0.42);
    giggle.repeatCount = Animation::always;
    giggle.beginTime = root->now();
    jiggleLayer->add(key, giggle);
}

void MascotRig::blink(bool slow, bool twice)
{
    const double single = slow ? 0.34 : 0.15;
    Animation a = twice ? Animation::keyframes(QStringLiteral("transform.scale.y"), {1.0, 0.08, 1.0, 0.08, 1.0},
                                               2 * single + 0.06)
                        : Animation::keyframes(QStringLiteral("transform.scale.y"), {1.0, 0.08, 1.0}, single);
    a.keyTimes = twice ? QList<double>{0, 0.25, 0.5, 0.75, 1} : QList<double>{0, 0.5, 1};
    a.beginTime = root->now();
    for (const Eye& eye : eyes)
        eye.group->add(QStringLiteral("blink"), a);
}
