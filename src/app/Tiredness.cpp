#include "app/Tiredness.h"

#include "platform/ReferenceDate.h"
#include "platform/DefaultsKey.h"

#include <algorithm>
#include <cmath>

double Tiredness::shown(double value)
{
    return std::round(value * 100) / 100;  // std::round takes halves away from zero
}

double Tiredness::rested(double base, double seconds)
{
    return base * std::exp2(-std::pow(std::max(0.0, seconds) / 600, 1.6));
}

std::optional<double> Tiredness::freshnessAfter(double seconds)
{
    if (seconds < 7200)
        return std::nullopt;
    return std::min(0.25 + 0.75 * (seconds - 7200) / 14400, 1.0);
}

std::optional<double> Tiredness::update(bool resting, double idle, double step, double gap,
                                        const QDateTime& sleptAt, const QDateTime& now,
                                        const std::function<double()>& workFactor, int breakMinutes)
{
    std::optional<double> ended;
    if (!resting && gap > longGap) {
        // The computer slept or the app stood still: a rest the model did not see.
        const double rest = m_restStart ? double(m_restStart->msecsTo(now)) / 1000 : gap;
        m_level = rested(m_beforeRest.value_or(m_level), rest);
        ended = rest;
        m_restStart.reset();
        m_beforeRest.reset();
    } else if (!resting) {
        if (m_restStart) {
            ended = double(m_restStart->msecsTo(now)) / 1000;
            m_restStart.reset();
            m_beforeRest.reset();
        }
        const double x = (step / 60) * (workFactor ? workFactor() : 1.0);
        const double m = breakMinutes > 1 ? breakMinutes : 1;
        m_level = ceiling - (ceiling - m_level) * std::exp(x * (1 - 0.2 * m_freshness) / (m / workConstant));
        if (m_freshness > 0) {
            const double f = m_freshness * std::exp((step / -60) / 130);
            m_freshness = f < 0.05 ? 0 : f;
        }
    } else {
        if (!m_restStart) {
            m_restStart = gap <= longGap ? now.addMSecs(-qint64(std::llround(idle * 1000))) : sleptAt;
            m_beforeRest = m_level;
        }
        m_level = rested(m_beforeRest.value_or(m_level), double(m_restStart->msecsTo(now)) / 1000);
    }
    return ended;
}

bool Tiredness::creditRest(double idle, const QDateTime& now, platform::Defaults& defaults)
{
    if (idle < restingAfter || !m_restStart || m_restStart->msecsTo(now) < 300'000 || !m_beforeRest
        || *m_beforeRest < 0.75 || m_creditedRest == m_restStart)
        return false;
    m_creditedRest = m_restStart;
    defaults.set(platform::keys::creditedRest, ReferenceDate::seconds(*m_restStart));
    return true;
}

void Tiredness::persist(platform::Defaults& defaults, const QDateTime& now) const
{
    defaults.set(platform::keys::freshness, m_freshness);
    defaults.set(platform::keys::fatigue, m_level);
    defaults.set(platform::keys::fatigueSaved, ReferenceDate::seconds(now));
    if (m_beforeRest)
        defaults.set(platform::keys::fatigueBeforeRest, *m_beforeRest);
    else
        defaults.remove(platform::keys::fatigueBeforeRest);
    if (m_restStart)
        defaults.set(platform::keys::restStart, ReferenceDate::seconds(*m_restStart));
    else
        defaults.remove(platform::keys::restStart);
    m_persisted = Persisted{m_restStart, m_beforeRest};
}

void Tiredness::restore(const platform::Defaults& defaults, const QDateTime& now)
{
    const double saved = defaults.get(platform::keys::fatigueSaved);
    if (!(saved > 0))
        return;
    const auto start = defaults.find(platform::keys::restStart);
    const auto before = defaults.find(platform::keys::fatigueBeforeRest);
    double base;
    if (start && before) {
        m_restStart = ReferenceDate::date(*start);
        base = *before;
    } else {
        // The time the app was not running counts as rest from the last save.
        m_restStart = ReferenceDate::date(saved);
        base = defaults.get(platform::keys::fatigue);
    }
    m_beforeRest = base;
    m_level = rested(base, double(m_restStart->msecsTo(now)) / 1000);
    m_freshness = defaults.get(platform::keys::freshness);
    if (const auto credited = defaults.find(platform::keys::creditedRest))
        m_creditedRest = ReferenceDate::date(*credited);
    else
        m_creditedRest.reset();
}

double Tiredness::brightnessFactor(std::optional<double> brightness, double comfortable)
{
    if (!brightness)
        return 1;
    const double d = *brightness - comfortable;
    return d > 0 ? 1 + 0.15 * std::min(d / 0.4, 1.0) : 1;
}

std::optional<double> Tiredness::typicalPace(const QList<std::pair<qint64, int>>& pastDays)
{
    std::vector<double> rates;
    for (const auto& [keys, minutes] : pastDays)
        if (minutes >= 30)
            rates.push_back(double(keys) / minutes);
    if (rates.size() < 3)
        return std::nullopt;
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

double Tiredness::paceFactor(std::optional<double> typical, double keysPerMinute)
{
    if (!typical || *typical <= 0)
        return 1;
    return std::clamp(1 + 0.2 * (keysPerMinute / *typical - 1), 0.85, 1.2);
}

double Tiredness::usedSeconds(const QList<SleepWindow::Day>& days, const QDateTime& from, const QDateTime& now)
{
    const qint64 lo = from.toMSecsSinceEpoch(), hi = now.toMSecsSinceEpoch();
    qint64 total = 0;
    for (const SleepWindow::Day& day : days) {
        if (!day.date.isValid())
            continue;
        const qint64 base = day.date.toMSecsSinceEpoch();
        for (const auto& [start, end] : day.usage) {
            const qint64 a = std::max(lo, base + qint64(start) * 1000);
            const qint64 b = std::min(hi, base + qint64(end) * 1000);
            if (b > a)
                total += b - a;
        }
    }
    return double(total) / 1000;
}

double Tiredness::loadFactor(double usedSeconds)
{
    const double u = std::min(usedSeconds / 60 / 150, 1.0);
    return 0.6 + 0.55 * u * u * (3 - 2 * u);
}
