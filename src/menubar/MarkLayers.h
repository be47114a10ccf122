#pragma once
#include "motion/Layer.h"
#include "motion/Timing.h"

#include <QList>
#include <QString>

#include <memory>

class QPainter;

// The tapping logo: the key, the two strokes and the finger as layers of the motion engine in the
// logo's 16-point square, and the one-second keyframe tracks a key press plays on them. Painted
// frame by frame into the tray icon while a tap runs; still, it looks exactly like the logo.
class MarkLayers {
public:
    // One keyframe animation of a layer property: values at key times 0 (the value on screen when
    // the press comes), then each stop's time, with one easing per interval.
    struct Track {
        QString keyPath;
        QList<motion::Value> values;  // the stops' values, without the starting one
        QList<double> times;          // 0 followed by the stops' times
        QList<motion::Timing> timing;

        Track(QString keyPath, const QList<std::pair<double, motion::Value>>& stops, QList<motion::Timing> timing);
    };

    static inline const motion::Timing fall = motion::Timing::easeIn();
    static inline const motion::Timing rise = motion::Timing::easeOut();
    static inline const motion::Timing even = motion::Timing::linear();
    static constexpr double duration = 1.0;

    static const Track& fingerTrack();
    static const Track& keyTrack();
    static const QList<Track>& strokeTracks();

    explicit MarkLayers(const motion::MediaClock& clock);

    void tint(const QColor& ink);
    // Plays the tap from wherever the layers are on screen now: a press during a press never jumps.
    void press();
    // Ends a tap at once: the logo stands still.
    void stop();
    // Whether a tap is still under way.
    bool running() const;
    // The mark as it stands now, filling `square`.
    void paint(QPainter& painter, const QRectF& square) const;

    const motion::Layer& root() const { return *m_root; }
    const motion::ShapeLayer& key() const { return *m_key; }
    const motion::ShapeLayer& strokes() const { return *m_strokes; }
    const motion::ShapeLayer& finger() const { return *m_finger; }

private:
    const motion::MediaClock& m_clock;
    std::shared_ptr<motion::Layer> m_root;
    std::shared_ptr<motion::ShapeLayer> m_key;
    std::shared_ptr<motion::ShapeLayer> m_strokes;
    std::shared_ptr<motion::ShapeLayer> m_finger;
    QColor m_tinted;
};
