#pragma once
#include "games/Peeking.h"

#include <QObject>

#include <functional>
#include <optional>

class MovingValue;

// The hide-and-seek figure on its way between the moments of the game. It comes in growing and
// fading in, moves and grows to each new moment of the game with a spring, and leaves shrinking
// and fading out; its bubble comes and goes the same way, from its own corner. A frame that only
// moved (a scroll, a new layout) carries the figure along without a move of its own.
class PeekingMotion final : public QObject {
public:
    using Shown = Peeking::Shown;
    using Pose = Peeking::Pose;
    using Presence = Peeking::Presence;

    // What to draw at this instant.
    struct Drawn {
        Shown shown;  // the moment drawn; a leaving figure's last one
        Pose pose;
        Presence figure;
        std::optional<QString> line;  // the bubble's text, a leaving bubble's included
        Presence bubble;
        bool onRight = false;  // the bubble's side
        bool operator==(const Drawn&) const = default;
    };

    // `changed` is called at every step of a move.
    PeekingMotion(std::function<void()> changed, QObject* parent = nullptr);

    // The figure of a new moment of the game, reached with `motion` (an instant motion jumps).
    void follow(const std::optional<Shown>& next, const Motion& motion);
    // The same moment with its frames moved: whatever moves on keeps moving, nothing new starts.
    void carry(const std::optional<Shown>& next);

    // What the game shows now, where every move ends.
    const std::optional<Shown>& shown() const { return m_shown; }
    std::optional<Drawn> drawn() const;
    // Something is still on its way.
    bool moving() const;

    // The three motions, for tests to hold at an instant: the figure's coming and going (0 to 1),
    // the move to a new moment (0 to 1) and the bubble's coming and going (0 to 1).
    MovingValue* presence() const { return m_presence; }
    MovingValue* move() const { return m_move; }
    MovingValue* bubble() const { return m_bubble; }

private:
    void settled();

    std::function<void()> m_changed;
    std::optional<Shown> m_shown;
    std::optional<Drawn> m_leaving;  // a figure on its way out, as it was when it set off
    std::optional<QString> m_leavingLine;  // a bubble on its way out
    Pose m_offset;  // where the move set off, less where it was headed then
    MovingValue* m_presence;
    MovingValue* m_move;
    MovingValue* m_bubble;
};
