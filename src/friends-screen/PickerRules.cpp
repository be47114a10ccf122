#include "friends-screen/PickerRules.h"

#include "catalog/Collectible.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"
#include "platform/ReferenceDate.h"

#include <algorithm>
#include <array>

namespace placedrawing {

Drawing Drawing::of(double width)
{
    Drawing out;
    out.w = width;
    out.h = width / ratio;
    out.r = std::max(0.035 * width, 10.0);
    out.d = std::min(std::max(0.07 * width, 20.0), 30.0);
    out.m = std::max(0.07 * width, 18.0);
    out.bar = std::max(0.065 * out.h, 9.0);
    return out;
}

QSizeF Drawing::fitting(QSizeF room)
{
    const double width = std::max(0.0, std::min(room.width(), room.height() * ratio));
    return {width, width / ratio};
}

QPointF fractions(Visitor::Place place)
{
    static constexpr std::array<std::array<double, 2>, 8> table{
        {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};
    const auto& f = table[std::size_t(place)];
    return {f[0], f[1]};
}

QPointF Drawing::centre(Visitor::Place place) const
{
    const QPointF f = fractions(place);
    return {m + (w - 2 * m) * f.x(), bar + 0.8 * m + (h - bar - 1.6 * m) * f.y()};
}

} // namespace placedrawing

namespace waysin {

Look look(Entrance entrance)
{
    // The light is everybody's: it has no rarity to show.
    if (entrance == Entrance::beam)
        return {entrance.symbol(), std::nullopt};
    return {entrance.symbol(), Collectible(entrance).rarity()};
}

namespace {
bool has(const QSet<QString>& owned, Entrance entrance)
{
    return entrance == Entrance::beam || owned.contains(QStringLiteral("entrance.") + entrance.rawValue());
}
} // namespace

QList<Entrance> usable(const QSet<QString>& owned)
{
    QList<Entrance> out;
    for (const Entrance entrance : Entrance::allCases())
        if (has(owned, entrance))
            out.append(entrance);
    return out;
}

QList<Entrance> locked(const QSet<QString>& owned)
{
    QList<Entrance> out;
    for (const Entrance entrance : Entrance::allCases())
        if (!has(owned, entrance))
            out.append(entrance);
    return out;
}

Entrance shown(const QString& stored, const QSet<QString>& owned)
{
    const std::optional<Entrance> entrance = Entrance::fromRawValue(stored);
    return entrance && has(owned, *entrance) ? *entrance : Entrance(Entrance::beam);
}

} // namespace waysin

namespace exchanges {

namespace {
template <typename Entry>
void count(Figures& figures, const Entry& entry)
{
    if (!figures.last)
        figures.last = ReferenceDate::date(entry.at);
    (entry.costume ? figures.gifts : figures.hellos) += 1;
}
} // namespace

Between between(const QString& friendId, const QList<friendsrecords::Sent>& sent,
                const QList<friendsrecords::Visit>& guestbook)
{
    Between out;
    for (const friendsrecords::Sent& one : sent)
        if (one.to == friendId)
            count(out.mine, one);
    for (const friendsrecords::Visit& one : guestbook)
        if (one.from && *one.from == friendId)
            count(out.theirs, one);
    return out;
}

} // namespace exchanges
