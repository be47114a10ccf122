#include "ui/Waveform.h"

#include <QPainter>

#include <algorithm>

namespace waveform {

namespace {
// Each bar's height as a share of the box's: loud in the middle, with a quieter shoulder.
constexpr std::array<double, barCount> heights{0.42, 0.78, 1.0, 0.62, 0.34};
} // namespace

QRectF bar(const QRectF& box, int i)
{
    // Five bars and four gaps of two-thirds a bar across the box's width, centred upright.
    const qreal width = box.width() / (barCount + (barCount - 1) * 2.0 / 3);
    const qreal gap = width * 2 / 3;
    const qreal height = std::max(width, box.height() * heights[size_t(std::clamp(i, 0, barCount - 1))]);
    return {box.left() + i * (width + gap), box.center().y() - height / 2, width, height};
}

void paint(QPainter& painter, const QRectF& box, const QColor& colour, const Levels& levels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < barCount; ++i) {
        QColor fill = colour;
        fill.setAlphaF(float(colour.alphaF() * std::clamp(levels[size_t(i)], 0.0, 1.0)));
        painter.setBrush(fill);
        const QRectF shape = bar(box, i);
        painter.drawRoundedRect(shape, shape.width() / 2, shape.width() / 2);
    }
    painter.restore();
}

} // namespace waveform

void IterativeVariableColor::start(qint64 nowMs)
{
    if (!m_since)
        m_since = nowMs;
}

std::optional<int> IterativeVariableColor::lit(qint64 nowMs) const
{
    if (!m_since)
        return std::nullopt;
    const qint64 steps = std::max<qint64>(0, nowMs - *m_since) / stepMs;
    return int(steps % m_layers);
}

double IterativeVariableColor::level(int layer, qint64 nowMs) const
{
    if (!m_since)
        return 1;
    const qint64 elapsed = std::max<qint64>(0, nowMs - *m_since);
    const int on = int((elapsed / stepMs) % m_layers);
    const double into = std::min(1.0, double(elapsed % stepMs) / double(riseMs));
    // The first step rises from rest like every other; the layer the light left falls as it goes.
    const int left = (on + m_layers - 1) % m_layers;
    if (layer == on)
        return resting + (1 - resting) * into;
    if (layer == left && elapsed >= stepMs && m_layers > 1)
        return 1 - (1 - resting) * into;
    return resting;
}

waveform::Levels IterativeVariableColor::levels(qint64 nowMs) const
{
    waveform::Levels out{};
    for (int i = 0; i < waveform::barCount; ++i)
        out[size_t(i)] = level(i, nowMs);
    return out;
}
