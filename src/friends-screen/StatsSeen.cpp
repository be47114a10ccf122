#include "friends-screen/StatsSeen.h"

#include "friends-screen/FriendDayTiles.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"

namespace {

// The looks, seconds since 1970 by friend id; one entry that is not a number spoils the map,
// which then reads as empty (and the next look writes it anew).
QVariantMap looks(const platform::Defaults& defaults)
{
    const QVariantMap map = defaults.get(platform::keys::friendStatsSeen);
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto type = platform::Defaults::typeOf(it.value());
        if (type != platform::Defaults::Type::Double && type != platform::Defaults::Type::Integer)
            return {};
    }
    return map;
}

} // namespace

namespace StatsSeen {

bool isNew(const friendsrecords::Person& person, const platform::Defaults& defaults, const platform::Clock& clock)
{
    if (!friendday::shows(person.shared) || !person.shared->at)
        return false;
    const auto& s = *person.shared;
    const QVariantMap map = looks(defaults);
    const auto entry = map.find(person.id);
    if (entry == map.end())
        return true;
    const double stamped = *s.at / 1000.0;
    const double seen = entry.value().toDouble();
    const QDate seenDay = clock.local(QDateTime::fromMSecsSinceEpoch(qint64(seen * 1000.0), QTimeZone::utc())).date();
    return stamped > seen && seenDay != clock.now().date();
}

void mark(const QString& id, platform::Defaults& defaults, const platform::Clock& clock)
{
    QVariantMap map = looks(defaults);
    map.insert(id, double(clock.now().toMSecsSinceEpoch()) / 1000.0);
    defaults.set(platform::keys::friendStatsSeen, map);
}

} // namespace StatsSeen
