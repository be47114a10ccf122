// Acts on the rig: an act's body frames as one animation, and hearts floating up.
#include "mascot/MascotRig.h"

#include "motion/Transaction.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

using motion::Animation;
using motion::Value;

namespace {

Animation track(const char* keyPath, QList<Value> values)
{
    Animation a = Animation::keyframes(QString::fromLatin1(keyPath), std::move(values), 0);
    a.cubic = true;
    return a;
}

} // namespace

void MascotRig::play(const std::vector<MascotBody>& frames, double duration)
{
    if (frames.size() < 2)
        return;
    // An act that only changes the face leaves the body at rest: no track that would ask for frames
    // at the display's rate while nothing of the body moves.
    if (std::all_of(frames.begin(), frames.end(), [](const MascotBody& f) { return f == MascotBody{}; })) {
        actFeet->remove(QStringLiteral("act"));
        actSpin->remove(QStringLiteral("act"));
        return;
    }
    QList<Value> x, y, lean, sx, sy, spin;
    bool spins = false;
    for (const MascotBody& f : frames) {
        x.append(f.shift.x);
        y.append(f.shift.y);
        lean.append(f.lean * M_PI / 180);
        sx.append(f.scale * f.squeeze / std::sqrt(1 + f.stretch));
        sy.append(f.scale * (1 + f.stretch));
        spin.append(f.spin * M_PI / 180);
        spins = spins || f.spin != 0;
    }
    const double now = root->now();
    Animation act = Animation::group({track("transform.translation.x", x), track("transform.translation.y", y),
                                      track("transform.rotation.z", lean), track("transform.scale.x", sx),
                                      track("transform.scale.y", sy)},
                                     duration);
    act.beginTime = now;
    actFeet->add(QStringLiteral("act"), act);
    if (spins) {
        Animation turn = track("transform.rotation.z", spin);
        turn.duration = duration;
        turn.beginTime = now;
        actSpin->add(QStringLiteral("act"), turn);
    } else {
        actSpin->remove(QStringLiteral("act"));
    }
}

void MascotRig::floatHearts(QPointF from, int count, double every, platform::Random& random)
{
    const double t0 = root->now();
    motion::Transaction still;
    for (int i = 0; i < count; ++i) {
        auto heart = std::make_shared<motion::ShapeLayer>();
        heart->setBounds(QRectF(0, 0, 0, 0));
        heart->setPath(MascotFigure::heart(7));
        heart->setFill(MascotFigure::heartColor());
        heart->setContentsScale(canvas->contentsScale());
        heart->setPosition(from);
        heart->setOpacity(0);
        canvas->addSublayer(heart);
        const double dx = -6 + 12 * random.unit();
        Animation rise = Animation::keyframes(
            QStringLiteral("position"),
            {from, QPointF(from.x() + 0.4 * dx, from.y() - 12), QPointF(from.x() + dx, from.y() - 26)}, 0);
        Animation fade = Animation::keyframes(QStringLiteral("opacity"), {0.0, 1.0, 1.0, 0.0}, 0);
        fade.keyTimes = {0, 0.15, 0.7, 1};
        Animation grow = Animation::keyframes(QStringLiteral("transform.scale"), {0.3, 1.0, 1.15}, 0);
        Animation group = Animation::group({rise, fade, grow}, 1.4);
        group.beginTime = t0 + every * i;
        group.fillBackwards = true;
        heart->add(QStringLiteral("float"), group);
        hearts.append(heart);
    }
}

void MascotRig::glow(const QColor& colour, double duration)
{
    using Paint = MascotFigure::Paint;
    static const Paint body[] = {Paint::skin, Paint::glove, Paint::metal, Paint::goldSkin, Paint::gummy,
                                 Paint::wool, Paint::crumb, Paint::pixel, Paint::sheet, Paint::marble};
    for (const PartLayer& part : parts) {
        if (part.stroked || std::find(std::begin(body), std::end(body), part.paint) == std::end(body))
            continue;
        const QColor own = part.layer->model().fill;
        if (own.alpha() == 0)
            continue;
        Animation a = Animation::keyframes(QStringLiteral("fillColor"), {own, colour, colour, own}, duration);
        a.keyTimes = {0, 0.12, 0.85, 1};
        part.layer->add(QStringLiteral("glow"), a);
    }
}
