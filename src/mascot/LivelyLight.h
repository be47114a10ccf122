#pragma once
#include "catalog/Costume.h"
#include "motion/Layer.h"

#include <QSizeF>

#include <memory>
#include <optional>

namespace motion {
class MediaClock;
}

// How a lamp's light moves in the dashboard: it swings from −sweep to +sweep degrees about the
// lamp head, one pass a period, and may cycle its hue or pulse.
struct LightMotion {
    double sweep = 0;
    double period = 1;
    bool hue = false;
    bool pulse = false;
    bool operator==(const LightMotion&) const = default;

    // The six lamps whose light moves; every other lamp, and none, stands still.
    static std::optional<LightMotion> preset(std::optional<Costume> lamp);
};

// The moving light as layers: a beam drawn by the caller, swung, hue-turned and pulsed by the engine
// while it may move, resting at −sweep without filters otherwise. Nothing is redrawn per frame
// beyond the painter's walk.
class LivelyLight {
public:
    LivelyLight(LightMotion motion, const motion::MediaClock& clock);

    std::shared_ptr<motion::Layer> root;        // swings its sublayers, pulses, turns the hue
    std::shared_ptr<motion::DrawingLayer> beam;  // the still light, drawn by the owner

    const LightMotion& motion() const { return m_motion; }
    bool moving() const { return m_moving; }
    QSizeF laidOut() const { return m_laidOut; }

    // A new size rebuilds the motion around the new pivot.
    void setSize(QSizeF size, bool shouldMove);
    // Starts, keeps or stops the motion; repeated calls while moving change nothing.
    void updateMotion(bool shouldMove);
    // A turn by `degrees` about the lamp head, 0.4 of the width and a sixth of the height in.
    static motion::Transform swing(double degrees);

    static constexpr double hueTurn = 220 * M_PI / 180;  // 3.8397 radians
    static constexpr double pulseLow = 0.62;

private:
    LightMotion m_motion;
    bool m_moving = false;
    QSizeF m_laidOut;
};
