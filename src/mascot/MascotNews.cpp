#include "mascot/MascotNews.h"

#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"

void MascotNews::noticeUpdate(const QString& current)
{
    const auto last = m_defaults.find(platform::keys::lastRunVersion);
    m_defaults.set(platform::keys::lastRunVersion, current);
    if (!last || *last == current)
        return;
    tell(QStringLiteral("update"), 43200, {QStringLiteral("I got an update!")});
}

void MascotNews::tell(const QString& kind, double keep, const QStringList& lines)
{
    QStringList candidates;
    for (const QString& line : lines)
        if (!line.isEmpty())
            candidates.append(line);
    if (candidates.isEmpty())
        return;
    QStringList& told = m_told[kind];
    QStringList fresh;
    for (const QString& line : candidates)
        if (!told.contains(line))
            fresh.append(line);
    const QStringList& pool = fresh.isEmpty() ? candidates : fresh;
    const QString line = pool.at(m_random.between(0, int(pool.size()) - 1));
    told.append(line);
    while (told.size() > 8)
        told.removeFirst();
    m_items.removeIf([&](const Item& item) { return item.kind == kind; });
    m_items.append({kind, line, m_clock.now(), keep});
    emit changed();
}
