#pragma once
#include "motion/Timing.h"
#include "motion/Value.h"

#include <QList>
#include <QString>

#include <limits>
#include <optional>

namespace motion {

struct LayerProps;

// One animation: a basic one (from a value to another), keyframes, or a group of animations that
// share one clock. Plain data; a layer holds its own copy under a name.
struct Animation {
    enum class Kind { basic, keyframes, group };
    static constexpr double always = std::numeric_limits<double>::infinity();

    Kind kind = Kind::basic;
    QString keyPath;  // none for a group

    // Timing. `beginTime` is media time; 0 means "when added". A group's children count their
    // begin time from the group's start, and a child without a duration lasts as long as the group.
    double beginTime = 0;
    double duration = 0;
    double timeOffset = 0;
    double repeatCount = 1;
    bool autoreverses = false;
    bool fillBackwards = false;  // before its begin time it already holds its first value
    Timing timing = Timing::linear();

    // Basic: `from` none starts from the value the property has at that moment.
    std::optional<Value> from;
    Value to;

    // Keyframes: key times (none: evenly spaced), one timing per interval (none: linear), and a
    // smooth Catmull-Rom curve through the values instead of straight lines when `cubic`.
    QList<Value> values;
    QList<double> keyTimes;
    QList<Timing> timings;
    bool cubic = false;

    QList<Animation> children;
    // Made by a transaction for a changed property rather than asked for by name.
    bool implicit = false;

    // Parses the key paths once, here and in the children; a layer does it when the animation is added.
    void prepare();

    static Animation basic(const QString& keyPath, Value from, Value to, double duration);
    static Animation keyframes(const QString& keyPath, QList<Value> values, double duration);
    static Animation group(QList<Animation> children, double duration);

    // How long it runs from its begin time: forever when it repeats forever.
    double activeDuration() const;
    bool endless() const { return std::isinf(activeDuration()); }
    // Whether it is over by media time t (a finished animation changes nothing).
    bool finished(double t) const { return t >= beginTime + activeDuration(); }
    // Lays its values at media time t over the properties; nothing while it is not active.
    void apply(double t, LayerProps& props) const;
    // The key path as parsed by prepare().
    const KeyPath& key() const { return m_key; }

private:
    KeyPath m_key;
    std::optional<double> progress(double t) const;
    void applyAt(double eased, LayerProps& props) const;
    Value keyframeValue(double f) const;
};

} // namespace motion
