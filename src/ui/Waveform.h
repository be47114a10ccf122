#pragma once
#include <QColor>
#include <QRectF>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

class QPainter;

// The waveform symbol, drawn as our own: five rounded upright bars of different heights, each a
// layer with its own opacity so that a light can pass along them.
namespace waveform {

inline constexpr int barCount = 5;
using Levels = std::array<double, barCount>;  // each bar's opacity, 0 to 1
inline constexpr Levels full{1, 1, 1, 1, 1};

// Bar `i` (left to right) of the symbol fitted into `box`.
QRectF bar(const QRectF& box, int i);
void paint(QPainter& painter, const QRectF& box, const QColor& colour, const Levels& levels = full);

} // namespace waveform

// A symbol's layers lit one after another in a loop, one at a time, while the others rest dimmer:
// the light steps to the next layer every `stepMs`, rising there as it falls on the one it left.
// It runs from `start` until `stop`; stopped, every layer shows at full strength.
class IterativeVariableColor {
public:
    static constexpr qint64 stepMs = 180;
    static constexpr qint64 riseMs = 90;   // the time a layer takes to light, and to dim
    static constexpr double resting = 0.3; // a layer's strength while the light is elsewhere

    explicit IterativeVariableColor(int layers = waveform::barCount) : m_layers(std::max(1, layers)) {}

    void start(qint64 nowMs);
    void stop() { m_since.reset(); }
    bool running() const { return m_since.has_value(); }
    // The layer the light is on at `nowMs`; none while stopped.
    std::optional<int> lit(qint64 nowMs) const;
    // Layer `layer`'s strength at `nowMs`, `resting` to 1.
    double level(int layer, qint64 nowMs) const;
    waveform::Levels levels(qint64 nowMs) const;

private:
    int m_layers;
    std::optional<qint64> m_since;
};
