#include "catalog/Entrance.h"

#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, Entrance::count> entranceRaws{"beam", "puff", "door", "portal"};
constexpr std::array<const char*, Entrance::count> titles{"Light", "Puff of smoke", "Door", "Portal"};

double clamp01(double x)
{
    return x <= 0 ? 0 : (x > 1 ? 1 : x);
}

// Eases in and out between 0 and 1.
double smooth(double x)
{
    const double u = clamp01(x);
    return u * u * (3 - 2 * u);
}

} // namespace

QString Entrance::rawValue() const
{
    return QString::fromLatin1(entranceRaws[m_value]);
}

QString Entrance::symbol() const
{
    switch (m_value) {
    case beam: return QStringLiteral("light.max");
    case puff: return QStringLiteral("smoke.fill");
    case door: return QStringLiteral("door.left.hand.open");
    case portal: return QStringLiteral("circle.dashed");
    }
    return {};
}

QString Entrance::englishTitle() const
{
    return QString::fromLatin1(titles[m_value]);
}

QString Entrance::title(Language language, Translations& translations, Words& words) const
{
    return translated(Phrase::literal(englishTitle()), language, translations, words);
}

std::optional<Entrance> Entrance::fromRawValue(const QString& raw)
{
    for (const Entrance entrance : allCases())
        if (raw == QLatin1String(entranceRaws[entrance.m_value]))
            return entrance;
    return std::nullopt;
}

const std::array<Entrance, Entrance::count>& Entrance::allCases()
{
    static constexpr std::array<Entrance, count> all{beam, puff, door, portal};
    return all;
}

Entrance::State Entrance::coming(double t) const
{
    const auto S = smooth;
    State s;
    switch (m_value) {
    case beam:
        s.shown = S((t - 0.12) / 0.4);
        s.scale = 0.86 + 0.14 * s.shown;
        s.way = S(t / 0.22) * (1 - 0.6 * S(2 * (t - 0.38))) * (1 - S(2 * (t - 0.9)));
        break;
    case puff:
        s.shown = S((t - 0.16) / 0.16);
        s.scale = 0.92 + 0.08 * s.shown;
        s.way = t < 0.9 ? 1 - S((t - 0.45) / 0.45) : 0;
        s.phase = std::min(t / 0.9, 1.0);
        break;
    case door:
        s.shown = S((t - 0.5) / 0.4);
        s.scale = 0.9 + 0.1 * s.shown;
        s.way = S(4 * t) * (1 - S((t - 1.3) / 0.3));
        s.open = t < 0.95 ? S((t - 0.3) / 0.3) : 1 - S((t - 0.95) / 0.3);
        break;
    case portal:
        s.shown = S((t - 0.28) / 0.4);
        s.scale = 0.6 + 0.4 * s.shown;
        s.open = S(t / 0.35) * (1 - S((t - 0.8) / 0.35));
        s.way = s.open > 0.001 ? 1 : 0;
        s.phase = t;
        break;
    }
    return s;
}

Entrance::State Entrance::going(double t) const
{
    const auto S = smooth;
    State s;
    switch (m_value) {
    case beam:
        s.shown = 1 - S((t - 0.12) / 0.4);
        s.scale = 0.86 + 0.14 * s.shown;
        s.way = S(t / 0.2) * (1 - S((t - 0.45) / 0.35));
        break;
    case puff:
        s.shown = 1 - S((t - 0.16) / 0.16);
        s.scale = 0.92 + 0.08 * s.shown;
        s.way = S(t / 0.06) * (1 - S((t - 0.45) / 0.4));
        s.phase = std::min(t / 0.9, 1.0);
        break;
    case door:
        s.shown = 1 - S((t - 0.4) / 0.35);
        s.scale = 0.9 + 0.1 * s.shown;
        s.way = S(4 * t) * (1 - S((t - 1.05) / 0.3));
        s.open = t < 0.8 ? S((t - 0.2) / 0.3) : 1 - S(4 * (t - 0.8));
        break;
    case portal:
        s.shown = 1 - S((t - 0.3) / 0.4);
        s.scale = 0.6 + 0.4 * s.shown;
        s.open = S(t / 0.3) * (1 - S((t - 0.8) / 0.3));
        s.way = s.open > 0.001 ? 1 : 0;
        s.phase = t;
        break;
    }
    return s;
}
