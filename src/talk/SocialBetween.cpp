#include "talk/SocialLines.h"
#include "talk/SocialTalk.h"

#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "platform/Saturating.h"

#include <algorithm>
#include <array>
#include <limits>

// The family of what passed between the user and each friend: hellos and gifts either way.

namespace {

using SocialLines::Line;
using Family = SocialTalk::Family;

// 0 M (or N, G, D, Q, L: the case's count), 1 T (or N×10), 2 H×10
constexpr std::array<Line, 2> busyToday{{
    {"d31d1d20942e4376", "01", "4e0307b5aec07851", "01"},
    {"c3c90baac98d892f", "0", "03797025d98a0c25", "0"},
}};
constexpr std::array<Line, 3> youMore{{
    {"cc3b19248667f317", "n0n1", "4fd1037e6a4a5063", "d01"},
    {"8d2ab00f0ef810a1", "01n", "d0f3d3e574acd4a5", "0b1"},
    {"253eccb52e38b347", "n01", "6372b0f23d9f99d7", "l01"},
}};
constexpr std::array<Line, 1> youMoreHellos{{{"0387884cc333dbe1", "2n", "adabf6b412892ccd", "d2"}}};
constexpr std::array<Line, 1> youMoreSeen{{{"fe26e23be1057fc0", "0n", "613baabedfe70a68", "d0"}}};
constexpr std::array<Line, 2> theyMore{{
    {"db2a5407c5cdea3f", "n10", "25c6ae4b6bb40ed6", "n10"},
    {"01cae114ebc985b1", "1n0", "b9bfb966e0b94f69", "b10"},
}};
constexpr std::array<Line, 2> theyMoreOnly{{
    {"85a0e57572ae9fef", "n1", "290cba74bb6f0ff7", "n1"},
    {"bfd7e117d2b01b5b", "p", "c8008a06ae56e865", "g"},
}};
constexpr std::array<Line, 2> evenLines{{
    {"d5dccfef7dd4f26f", "01n", "655f523dc6757261", "l01"},
    {"bc67928d3c920fe0", "n", "3d1dfe12a193b205", "l"},
}};
constexpr std::array<Line, 3> nothingYet{{
    {"689914c23cdc328f", "n", "edcfc9edeb089c00", "l"},
    {"aa149a527d17a607", "n", "5fbad86b8c96dfa2", "l"},
    {"6ce542206826eb34", "0n", "8efd4057d2f3de8b", "l0"},
}};
constexpr std::array<Line, 2> giftGiven{{
    {"9f57c353ccd9616e", "n", "1f7d316c1af0827f", "d"},
    {"12558c9bc031cf55", "n", "65aba90753b1ccfb", "d"},
}};
constexpr std::array<Line, 2> giftsGiven{{
    {"9f3229b51f1ebffb", "0n", "8ed473d09ce3ec12", "d0"},
    {"b058ae3e36da35d9", "0n", "7c0bd893971965a9", "d0"},
}};
// 0 the costume's title
constexpr std::array<Line, 2> giftWorn{{
    {"04e5d3ac05c254c6", "0n", "3f88ee42f3c435c8", "g0"},
    {"f33df110a810f55e", "0n", "48fe67e2833b0db3", "g0"},
}};
constexpr std::array<Line, 2> giftDrawer{{
    {"168d342b953d6e96", "0n", "6f9d3c5e3f1e5db4", "g0"},
    {"9e442804eb9eb1da", "0n", "dea77f15c4255cd5", "g0"},
}};
constexpr std::array<Line, 2> helloOnRead{{
    {"00ce69ec75bd2276", "n", "87a6aa4e0fc3379e", "n"},
    {"58941d16fbad5eea", "n", "b9c416497ccb802c", "n"},
}};
constexpr std::array<Line, 2> helloUnseen{{
    {"506bde7375282329", "p", "3d06d2ef02f9d6f3", "g"},
    {"0a453ea57d553e17", "p", "09fed63eb10e483c", "g"},
}};
constexpr std::array<Line, 2> helloOnTheWay{{
    {"1a8b2223aa818119", "n", "9ed8a04cdee58d6e", "d"},
    {"cd3f40d171679459", "n", "469f438b76966057", "a"},
}};
constexpr std::array<Line, 3> quietBetween{{
    {"274fd35f01d254f4", "0n", "1f1eaee16391a0d9", "l0"},
    {"9e1c511765562cff", "0n", "1f3f91f491a34639", "0n"},
    {"a8339cb8767aa8f5", "n0", "02b66a9fb060e613", "n0"},
}};
constexpr std::array<Line, 2> cameToday{{
    {"10825d429122eb6d", "n", "c4bfaa000fc0d953", "n"},
    {"7725a56185dbb931", "p", "2fdb8aa2b10644d4", "g"},
}};
constexpr std::array<Line, 2> nearLimit{{
    {"b8a0a59acc158347", "0n", "197fe80356e6f699", "d0"},
    {"8856bb8722d19c92", "0n", "03275448c233c697", "d0"},
}};
constexpr std::array<Line, 2> partyLines{{
    {"fa8ce4344ec73d63", "n", "ca04eb90fa0dd613", "e"},
    {"3ed50a95df625c1e", "n", "c654c9228f27e1dc", "d"},
}};

} // namespace

void SocialTalk::between(Gathered& gathered, const Circle& circle, Talk::Tone tone, const QDateTime& now) const
{
    const auto today = [&](const QDateTime& at) { return days(at, now) == 0; };
    const auto open = [&gathered](const char* key) { gathered.open(Family::between, QLatin1StringView(key), 1.0); };
    const auto add = [&gathered](std::span<const Line> lines, const Name& name, const QStringList& values = {}) {
        SocialLines::add(gathered, lines, name, values);
    };
    const auto digits = [](qint64 n) { return QString::number(n); };

    const auto hellosToday = std::count_if(circle.sent.cbegin(), circle.sent.cend(),
                                           [&](const Sent& one) { return !one.costume && today(one.at); });
    if (hellosToday > 4) {
        open("busyToday");
        add(busyToday, Name({}, Language::english), {digits(hellosToday), digits(10 * hellosToday)});
    }

    for (const Friend& one : circle.friendList) {
        const Name name(one.nickname, mascot());
        QList<const Sent*> mine;
        for (const Sent& sent : circle.sent)
            if (sent.to == one.id)
                mine.append(&sent);
        QList<const Came*> theirs;
        for (const Came& came : circle.came)
            if (came.from && *came.from == one.id)
                theirs.append(&came);
        const qint64 m = mine.size(), t = theirs.size();
        const qint64 h = std::count_if(mine.cbegin(), mine.cend(), [](const Sent* sent) { return !sent->costume; });
        // Days of friendship; without a start, never old enough for a line.
        const qint64 age =
            one.since ? days(saturating::dateFromMs(*one.since), now) : std::numeric_limits<qint64>::min();

        // The balance.
        const QStringList counts{digits(m), digits(t), digits(10 * h)};
        if (m >= 5 && m >= 3 * t) {
            open("between.youMore");
            add(youMore, name, counts);
            if (h >= 3)
                add(youMoreHellos, name, counts);
            if (t == 0 && std::any_of(mine.cbegin(), mine.cend(), [](const Sent* sent) { return sent->seenAt; }))
                add(youMoreSeen, name, counts);
        } else if (t >= 4 && t >= 3 * m) {
            open("between.theyMore");
            add(theyMore, name, counts);
            if (m == 0)
                add(theyMoreOnly, name, counts);
        } else if (m >= 3 && t >= 3) {
            if (std::abs(m - t) <= 1) {
                open("between.even");
                add(evenLines, name, counts);
            }
        } else if (m == 0 && t == 0 && age >= 3) {
            open("between.nothing");
            add(nothingYet, name, {digits(age)});
        }

        // Gifts given and received.
        const qint64 given = m - h;
        const bool received = std::any_of(theirs.cbegin(), theirs.cend(), [](const Came* came) { return came->costume; });
        if (given >= 1 && !received) {
            open("gifts.given");
            add(given == 1 ? std::span<const Line>(giftGiven) : std::span<const Line>(giftsGiven), name,
                {digits(given)});
        }
        QList<Costume> gifts;
        for (auto it = s.inventory.gifts().cbegin(); it != s.inventory.gifts().cend(); ++it)
            if (it->from == one.id)
                if (const std::optional<Costume> costume = Costume::fromRawValue(it.key()))
                    gifts.append(*costume);
        if (!gifts.isEmpty()) {
            std::sort(gifts.begin(), gifts.end());  // the table's order, not the hash's
            const Costume drawn = gifts[s.random.between(0, int(gifts.size()) - 1)];
            const auto& equipped = s.inventory.equipped();
            const bool worn = std::any_of(equipped.cbegin(), equipped.cend(),
                                          [drawn](const auto& slot) { return slot.second == drawn; });
            open(worn ? "gifts.worn" : "gifts.drawer");
            add(worn ? std::span<const Line>(giftWorn) : std::span<const Line>(giftDrawer), name, {costumeTitle(drawn)});
        }

        // The last thing sent, and a long silence.
        if (!mine.isEmpty()) {
            const Sent& last = *mine.first();
            if (last.seenAt) {
                const bool cameSince = std::any_of(theirs.cbegin(), theirs.cend(),
                                                   [&last](const Came* came) { return came->at > *last.seenAt; });
                if (last.seenAt->secsTo(now) >= 7200 && !cameSince) {
                    open("hello.onRead");
                    add(helloOnRead, name);
                }
            } else if (last.deliveredAt) {
                if (last.at.secsTo(now) >= 3600) {
                    open("hello.unseen");
                    add(helloUnseen, name);
                }
            } else if (last.at.secsTo(now) >= 1800) {
                open("hello.onTheWay");
                add(helloOnTheWay, name);
            }
        }
        std::optional<QDateTime> lastExchange;
        if (!mine.isEmpty())
            lastExchange = mine.first()->at;
        if (!theirs.isEmpty() && (!lastExchange || theirs.first()->at > *lastExchange))
            lastExchange = theirs.first()->at;
        if (lastExchange && age >= 10) {
            const int quiet = days(*lastExchange, now);
            if (quiet >= 7) {
                open("between.quiet");
                add(quietBetween, name, {digits(quiet)});
            }
        }

        // Their visit today, and the day's limit.
        const auto cameNow = std::find_if(theirs.cbegin(), theirs.cend(), [&](const Came* came) { return today(came->at); });
        if (cameNow != theirs.cend()
            && std::none_of(mine.cbegin(), mine.cend(), [&](const Sent* sent) { return sent->at > (*cameNow)->at; })) {
            open("between.cameToday");
            add(cameToday, name);
        }
        const qint64 hellosToThem = std::count_if(mine.cbegin(), mine.cend(),
                                                  [&](const Sent* sent) { return !sent->costume && today(sent->at); });
        if (hellosToThem > 14) {
            open("between.nearLimit");
            add(nearLimit, name, {digits(hellosToThem)});
        }
    }

    if (tone == Talk::Tone::party && !circle.friendList.isEmpty()) {
        const Friend& drawn = circle.friendList[s.random.between(0, int(circle.friendList.size()) - 1)];
        open("between.party");
        add(partyLines, Name(drawn.nickname, mascot()));
    }
}
