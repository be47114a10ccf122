#include "menubar/MarkLayers.h"

#include "menubar/Logo.h"
#include "motion/LayerPainter.h"
#include "motion/MediaClock.h"
#include "motion/Transaction.h"

#include <QPainter>

using motion::Transform;
using motion::Value;

namespace {

constexpr double fingertip = 47.0 / 74.0;   // the anchor's height: the fingertip
constexpr double keyBottom = 69.0 / 74.0;   // the key's bottom edge

// The translation by (tx, ty) with the scale (sx, sy) on top of it: points are scaled, then moved.
Value moved(double tx, double ty, double sx, double sy)
{
    return Transform{tx, ty, 0, sx, sy};
}

Value keyAt(double down, double wider)
{
    return Logo::key(down, wider);
}

} // namespace

MarkLayers::Track::Track(QString path, const QList<std::pair<double, Value>>& stops, QList<motion::Timing> timings)
    : keyPath(std::move(path)), times{0}, timing(std::move(timings))
{
    for (const auto& [time, value] : stops) {
        values << value;
        times << time;
    }
}

const MarkLayers::Track& MarkLayers::fingerTrack()
{
    static const Track track(QStringLiteral("transform"),
                             {{0.045, moved(0, 1.7, 1.07, 0.92)},
                              {0.2, moved(0, -2.1, 0.96, 1.05)},
                              {0.34, moved(0, 0.45, 1.03, 0.97)},
                              {0.47, moved(0, -0.55, 1, 1)},
                              {0.6, moved(0, 0.15, 1, 1)},
                              {0.74, moved(0, -0.12, 1, 1)},
                              {0.88, moved(0, 0.04, 1, 1)},
                              {1.0, Transform{}}},
                             {fall, rise, fall, rise, fall, rise, fall, rise});
    return track;
}

const MarkLayers::Track& MarkLayers::keyTrack()
{
    static const Track track(QStringLiteral("path"),
                             {{0.045, keyAt(1.7, 0.6)},
                              {0.15, keyAt(-0.7, -0.25)},
                              {0.26, keyAt(0.15, 0.05)},
                              {0.34, keyAt(0.5, 0.2)},
                              {0.45, keyAt(-0.25, -0.1)},
                              {0.58, keyAt(0.08, 0)},
                              {0.72, keyAt(0, 0)},
                              {1.0, keyAt(0, 0)}},
                             {fall, rise, fall, fall, rise, fall, rise, even});
    return track;
}

const QList<MarkLayers::Track>& MarkLayers::strokeTracks()
{
    const auto scaled = [](double s) { return Value(Transform::scale(s, s)); };
    static const QList<Track> tracks{
        Track(QStringLiteral("transform"),
              {{0.045, scaled(1.2)}, {0.19, scaled(1.25)}, {0.34, scaled(1.0)}, {0.46, scaled(1.06)},
               {0.56, scaled(1.0)}, {1.0, scaled(1.0)}},
              {rise, even, even, rise, fall, even}),
        Track(QStringLiteral("strokeStart"),
              {{0.045, 0.0}, {0.19, 1.0}, {0.335, 1.0}, {0.34, 0.0}, {1.0, 0.0}}, {rise, fall, even, even, even}),
        Track(QStringLiteral("strokeEnd"),
              {{0.045, 1.0}, {0.335, 1.0}, {0.34, 0.0}, {0.46, 1.0}, {1.0, 1.0}}, {rise, even, even, rise, even}),
        Track(QStringLiteral("lineWidth"), {{0.045, 1.8}, {0.19, 1.3}, {0.46, 1.4}, {1.0, 1.4}},
              {rise, fall, rise, even}),
    };
    return tracks;
}

MarkLayers::MarkLayers(const motion::MediaClock& clock)
    : m_clock(clock), m_root(std::make_shared<motion::Layer>()), m_key(std::make_shared<motion::ShapeLayer>()),
      m_strokes(std::make_shared<motion::ShapeLayer>()), m_finger(std::make_shared<motion::ShapeLayer>())
{
    const motion::Transaction still;
    const QRectF square(0, 0, 16, 16);
    m_root->setClock(&clock);
    m_root->setFrame(square);
    m_root->setClips(true);  // the finger reaches above the square
    const auto place = [&square](motion::ShapeLayer& layer, double anchorY) {
        layer.setBounds(square);
        layer.setAnchor({0.5, anchorY});
        layer.setPosition({8, 16 * anchorY});
        layer.setLineWidth(Logo::lineWidth);
        layer.setCap(Qt::RoundCap);
        layer.setJoin(Qt::RoundJoin);
    };
    place(*m_key, keyBottom);
    m_key->setPath(Logo::key());
    place(*m_strokes, fingertip);
    m_strokes->setPath(Logo::strokes());
    place(*m_finger, fingertip);
    m_finger->setPath(Logo::fingerShape());
    m_finger->setLineWidth(0);
    m_root->addSublayer(m_key);
    m_root->addSublayer(m_strokes);
    m_root->addSublayer(m_finger);  // on top
    tint(Qt::black);
}

void MarkLayers::tint(const QColor& ink)
{
    if (ink == m_tinted)
        return;
    m_tinted = ink;
    const motion::Transaction still;
    QColor solid = ink;
    solid.setAlphaF(1);
    m_key->setStroke(solid);
    m_strokes->setStroke(solid);
    m_finger->setFill(solid);
    m_root->setOpacity(ink.alphaF());
}

void MarkLayers::press()
{
    const double now = m_clock.now();
    const auto play = [now](motion::Layer& layer, const Track& track) {
        const Value current = valueAt(layer, track.keyPath, now);
        motion::Animation animation = motion::Animation::keyframes(track.keyPath, QList<Value>{current} + track.values,
                                                                   duration);
        animation.keyTimes = track.times;
        animation.timings = track.timing;
        animation.beginTime = now;
        layer.add(track.keyPath, std::move(animation));  // replaces a tap still under way
    };
    m_root->prune(now);
    play(*m_finger, fingerTrack());
    play(*m_key, keyTrack());
    for (const Track& track : strokeTracks())
        play(*m_strokes, track);
}

void MarkLayers::stop()
{
    for (motion::Layer* layer : {static_cast<motion::Layer*>(m_key.get()), static_cast<motion::Layer*>(m_strokes.get()),
                                 static_cast<motion::Layer*>(m_finger.get())})
        layer->removeAll();
}

bool MarkLayers::running() const
{
    return m_root->runsAny(m_clock.now());
}

void MarkLayers::paint(QPainter& painter, const QRectF& square) const
{
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / 16, square.height() / 16);
    motion::paint(painter, *m_root, m_clock.now());
    painter.restore();
}
