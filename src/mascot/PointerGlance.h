#pragma once
#include <QPointF>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class InputTap;
}

// Where the pointer is on the screen, for the gaze that follows it. Asking the display is a round
// trip that wakes the program each time, so it is asked only when the pointer can have moved: while
// the input capture runs, it tells whether the pointer moved since the last answer, and a pointer
// at rest keeps the answer it gave. Without a capture (or before the first answer) it asks each time.
class PointerGlance {
public:
    using Ask = std::function<QPointF()>;
    // `input` may be null; `clock` and `input` outlive the glance.
    PointerGlance(const platform::Clock& clock, const platform::InputTap* input, Ask ask);

    QPointF at();
    int asked() const { return m_asked; }

    // A motion this close before an answer may have come after it: it asks once more.
    static constexpr int graceMs = 50;

private:
    const platform::Clock& m_clock;
    const platform::InputTap* m_input;
    Ask m_ask;
    std::optional<QPointF> m_known;
    qint64 m_askedAtMs = 0;
    int m_asked = 0;
};
