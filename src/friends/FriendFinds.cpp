#include "friends/FriendFinds.h"

#include "economy/Inventory.h"
#include "friends/FindPay.h"
#include "friends/FriendsReplies.h"
#include "friends/HelloRecord.h"
#include "friends/ServerLink.h"
#include "friends/WalletReplies.h"

FriendFinds::FriendFinds(ServerLink& link, Inventory& inventory, QObject* parent)
    : QObject(parent), m_link(link), m_inventory(inventory)
{
}

void FriendFinds::caught(const Hello& hello, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    m_link.start<std::optional<Inventory::Brief>>(
        {QStringLiteral("POST"), QStringLiteral("/v1/caught"), QJsonObject{{QStringLiteral("id"), hello.id}}, true}, this,
        [this, nickname = hello.from.nickname,
         done](std::variant<std::optional<Inventory::Brief>, ServerLink::Problem> answer) {
            auto* brief = std::get_if<std::optional<Inventory::Brief>>(&answer);
            // A null answer: the server did not count the catch.
            if (!brief || !*brief)
                return done(false);
            m_inventory.heard(**brief);
            emit caughtPaid(nickname);
            done(true);
        });
}

void FriendFinds::seekFound(int seconds, std::function<void(Pay)> done)
{
    m_link.start<friendsrecords::Found>(
        {QStringLiteral("POST"), QStringLiteral("/v1/seek"), QJsonObject{{QStringLiteral("seconds"), seconds}}, true}, this,
        [this, done](std::variant<friendsrecords::Found, ServerLink::Problem> answer) {
            if (auto* problem = std::get_if<ServerLink::Problem>(&answer))
                return done(Pay{problem->reason == QLatin1StringView("seek_day") ? Pay::Kind::already : Pay::Kind::none});
            const friendsrecords::Found& found = std::get<friendsrecords::Found>(answer);
            m_inventory.heard(found.wallet);
            done(Pay::paidOut(found.paid));
        });
}
