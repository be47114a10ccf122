#include "mascot/LivelyLight.h"

#include "motion/MediaClock.h"
#include "motion/Transaction.h"

#include <cmath>

using motion::Animation;
using motion::Timing;

std::optional<LightMotion> LightMotion::preset(std::optional<Costume> lamp)
{
    if (!lamp)
        return std::nullopt;
    switch (Costume::Value(*lamp)) {
    case Costume::discoBall: return LightMotion{16, 1.6, true, false};
    case Costume::ufo: return LightMotion{9, 1.1, false, true};
    case Costume::auroraLamp: return LightMotion{12, 3.4, true, false};
    case Costume::lavaLamp: return LightMotion{2, 2.8, false, true};
    case Costume::candle: return LightMotion{3, 0.45, false, true};
    case Costume::lighthouse: return LightMotion{24, 2.4, false, false};
    default: return std::nullopt;
    }
}

LivelyLight::LivelyLight(LightMotion motion, const motion::MediaClock& clock)
    : root(std::make_shared<motion::Layer>()), beam(std::make_shared<motion::DrawingLayer>()), m_motion(motion)
{
    root->setClock(&clock);
    // Pivoting at the lamp head: every turn of the sublayers happens about it.
    root->setAnchor(QPointF(0.4, 1.0 / 6));
    root->addSublayer(beam);
}

motion::Transform LivelyLight::swing(double degrees)
{
    return motion::Transform::rotationZ(degrees * M_PI / 180);
}

void LivelyLight::setSize(QSizeF size, bool shouldMove)
{
    if (size == m_laidOut)
        return;
    m_laidOut = size;
    {
        motion::Transaction still;
        root->setFrame(QRectF(QPointF(0, 0), size));
        beam->setAnchor(QPointF(0, 0));
        beam->setBounds(QRectF(QPointF(0, 0), size));
        beam->setPosition(QPointF(0, 0));
    }
    m_moving = false;
    updateMotion(shouldMove);
}

void LivelyLight::updateMotion(bool shouldMove)
{
    if (m_laidOut.width() <= 0)
        return;
    if (shouldMove && m_moving)
        return;
    m_moving = shouldMove;
    {
        motion::Transaction still;
        for (const char* key : {"swing", "hue", "pulse"})
            root->remove(QString::fromLatin1(key));
        root->setSublayerTransform(swing(-m_motion.sweep));
    }
    if (!shouldMove)
        return;
    auto loop = [this](Animation a) {
        a.duration = m_motion.period;
        a.timing = Timing::easeInOut();
        a.autoreverses = true;
        a.repeatCount = Animation::always;
        return a;
    };
    QList<motion::Value> angles;
    for (int i = 0; i <= 32; ++i)
        angles.append(swing(m_motion.sweep * (2.0 * i / 32 - 1)));
    root->add(QStringLiteral("swing"), loop(Animation::keyframes(QStringLiteral("sublayerTransform"), angles, 0)));
    if (m_motion.hue)
        root->add(QStringLiteral("hue"), loop(Animation::basic(QStringLiteral("hue"), 0.0, hueTurn, 0)));
    if (m_motion.pulse)
        root->add(QStringLiteral("pulse"), loop(Animation::basic(QStringLiteral("opacity"), 1.0, pulseLow, 0)));
}
