#include "friends/SharedStat.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <array>
#include <utility>

namespace sharedstat {
namespace {

constexpr std::array<std::pair<SharedStat, const char*>, 10> statNames{{
    {SharedStat::keys, "keys"},
    {SharedStat::active, "active"},
    {SharedStat::streak, "streak"},
    {SharedStat::week, "week"},
    {SharedStat::peak, "peak"},
    {SharedStat::speed, "speed"},
    {SharedStat::app, "app"},
    {SharedStat::collection, "collection"},
    {SharedStat::online, "online"},
    {SharedStat::coins, "coins"},
}};

QSet<SharedStat> named(const QString& text)
{
    QSet<SharedStat> stats;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts))
        if (const auto stat = fromRawValue(piece))
            stats.insert(*stat);
    return stats;
}

// The kinds there were before a choice recorded which kinds its writer knew.
QSet<SharedStat> firstKnown()
{
    QSet<SharedStat> all;
    for (const auto& [stat, name] : statNames)
        if (stat != SharedStat::speed && stat != SharedStat::coins)
            all.insert(stat);
    return all;
}

} // namespace

QString rawValue(SharedStat stat)
{
    for (const auto& [each, name] : statNames)
        if (each == stat)
            return QString::fromLatin1(name);
    return {};
}

std::optional<SharedStat> fromRawValue(const QString& raw)
{
    for (const auto& [stat, name] : statNames)
        if (raw == QLatin1StringView(name))
            return stat;
    return std::nullopt;
}

QSet<SharedStat> chosen(const QString& choice, const std::optional<QString>& known)
{
    const QSet<SharedStat> offered = known ? named(*known) : firstKnown();
    QSet<SharedStat> picked = named(choice);
    if (picked.contains(offered))
        for (const auto& [stat, name] : statNames)
            if (!offered.contains(stat))
                picked.insert(stat);
    return picked;
}

QSet<SharedStat> chosen(const platform::Defaults& defaults)
{
    const std::optional<QString> choice = defaults.find(platform::keys::friendsSee);
    if (!choice) {
        QSet<SharedStat> all;
        for (const auto& [stat, name] : statNames)
            all.insert(stat);
        return all;
    }
    return chosen(*choice, defaults.find(platform::keys::friendsSeeKnown));
}

} // namespace sharedstat
