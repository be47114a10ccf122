#include "motion/Animation.h"

#include "motion/Layer.h"

#include <algorithm>
#include <cmath>

namespace motion {

Animation Animation::basic(const QString& keyPath, Value from, Value to, double duration)
{
    Animation a;
    a.kind = Kind::basic;
    a.keyPath = keyPath;
    a.from = std::move(from);
    a.to = std::move(to);
    a.duration = duration;
    return a;
}

Animation Animation::keyframes(const QString& keyPath, QList<Value> values, double duration)
{
    Animation a;
    a.kind = Kind::keyframes;
    a.keyPath = keyPath;
    a.values = std::move(values);
    a.duration = duration;
    return a;
}

Animation Animation::group(QList<Animation> children, double duration)
{
    Animation a;
    a.kind = Kind::group;
    a.children = std::move(children);
    a.duration = duration;
    return a;
}

void Animation::prepare()
{
    m_key = KeyPath::parse(keyPath);
    for (Animation& child : children)
        child.prepare();
}

double Animation::activeDuration() const
{
    if (duration <= 0)
        return 0;
    if (std::isinf(repeatCount))
        return always;
    return duration * (autoreverses ? 2 : 1) * std::max(repeatCount, 0.0);
}

std::optional<double> Animation::progress(double t) const
{
    const double total = activeDuration();
    if (total <= 0)
        return std::nullopt;
    double local = t - beginTime;
    if (local < 0) {
        if (!fillBackwards)
            return std::nullopt;
        local = 0;
    } else if (local >= total) {
        return std::nullopt;
    }
    // The offset moves the animation's own clock; a finite animation wraps round within its span.
    local += timeOffset;
    if (!std::isinf(total))
        local = std::fmod(local, total);
    const double cycle = duration * (autoreverses ? 2 : 1);
    double within = std::fmod(local, cycle);
    if (within < 0)
        within += cycle;
    double f = within / duration;
    if (f > 1)
        f = 2 - f;
    return timing(std::clamp(f, 0.0, 1.0));
}

void Animation::apply(double t, LayerProps& props) const
{
    if (const std::optional<double> eased = progress(t))
        applyAt(*eased, props);
}

void Animation::applyAt(double eased, LayerProps& props) const
{
    switch (kind) {
    case Kind::group:
        for (const Animation& child : children) {
            if (child.duration > 0) {
                child.apply(eased * duration, props);
            } else {
                // A child without a duration lasts as long as the group (its lists are shared, not copied).
                Animation spanning = child;
                spanning.duration = duration;
                spanning.apply(eased * duration, props);
            }
        }
        return;
    case Kind::basic: {
        const KeyPath key = m_key;
        if (!key.valid())
            return;
        const Value start = from ? *from : props.get(key);
        props.set(key, interpolate(start, to, eased));
        return;
    }
    case Kind::keyframes: {
        const KeyPath key = m_key;
        if (!key.valid() || values.isEmpty())
            return;
        props.set(key, keyframeValue(eased));
        return;
    }
    }
}

Value Animation::keyframeValue(double f) const
{
    const qsizetype n = values.size();
    if (n == 1)
        return values.front();
    auto timeOf = [&](qsizetype i) {
        return keyTimes.size() == n ? keyTimes[i] : double(i) / double(n - 1);
    };
    qsizetype i = 0;
    while (i < n - 2 && f >= timeOf(i + 1))
        ++i;
    const double t0 = timeOf(i), t1 = timeOf(i + 1);
    double u = t1 > t0 ? std::clamp((f - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
    if (i < timings.size())
        u = timings[i](u);
    if (!cubic)
        return interpolate(values[i], values[i + 1], u);
    const Value& p0 = values[std::max<qsizetype>(i - 1, 0)];
    const Value& p3 = values[std::min<qsizetype>(i + 2, n - 1)];
    return catmullRom(p0, values[i], values[i + 1], p3, u);
}

} // namespace motion
