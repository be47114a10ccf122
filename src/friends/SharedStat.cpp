#include "friends/SharedStat.h"

#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QStringList>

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
    // A known set that names nothing says nothing of what its writer offered: read it as the first
    // kinds, or it would switch every kind on, presence included. An empty choice stays empty.
    QSet<SharedStat> offered = known ? named(*known) : firstKnown();
    if (offered.isEmpty())
        offered = firstKnown();
    QSet<SharedStat> picked = named(choice);
    if (!picked.isEmpty() && picked.contains(offered))
        for (const auto& [stat, name] : statNames)
            if (!offered.contains(stat))
                picked.insert(stat);
    return picked;
}

QString stored(const QSet<SharedStat>& stats)
{
    QStringList names;
    for (const auto& [stat, name] : statNames)
        if (stats.contains(stat))
            names += QString::fromLatin1(name);
    return names.join(u',');
}

QSet<SharedStat> all()
{
    QSet<SharedStat> every;
    for (const auto& [stat, name] : statNames)
        every.insert(stat);
    return every;
}

Phrase title(SharedStat stat)
{
    switch (stat) {
    case SharedStat::keys: return Phrase("Today's keys, and about how many words");
    case SharedStat::active: return Phrase("Time at the computer today");
    case SharedStat::streak: return Phrase("Your streak");
    case SharedStat::week: return Phrase("This week's keys");
    case SharedStat::peak: return Phrase("Today's fastest minute");
    case SharedStat::speed: return Phrase("Your typing speed, today's and your best");
    case SharedStat::app: return Phrase("The app you're in most today");
    case SharedStat::collection: return Phrase("How much of the collection you've found");
    case SharedStat::online: return Phrase("When you're at your computer");
    case SharedStat::coins: return Phrase("Your points");
    }
    return Phrase("Your points");
}

QSet<SharedStat> chosen(const platform::Defaults& defaults)
{
    const std::optional<QString> choice = defaults.find(platform::keys::friendsSee);
    if (!choice)
        return all();
    return chosen(*choice, defaults.find(platform::keys::friendsSeeKnown));
}

} // namespace sharedstat
