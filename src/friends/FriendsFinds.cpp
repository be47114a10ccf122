#include "friends/Friends.h"

#include "economy/Inventory.h"
#include "talk/SocialTalk.h"

// Two small payouts the server makes: for catching a friend's visiting mascot, and for finding
// the mascot hidden in the once-a-day game. Neither touches the status or the account.

void Friends::caught(const Hello& hello, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    call<std::optional<Inventory::Brief>>(
        QStringLiteral("POST"), QStringLiteral("/v1/caught"), QJsonObject{{QStringLiteral("id"), hello.id}}, true,
        [self = QPointer(this), nickname = hello.from.nickname,
         done](std::variant<std::optional<Inventory::Brief>, Problem> answer) {
            if (!self)
                return;
            auto* brief = std::get_if<std::optional<Inventory::Brief>>(&answer);
            // A null answer: the server did not count the catch.
            if (!brief || !*brief)
                return done(false);
            if (self->m_life)
                self->m_life->inventory.heard(**brief);
            if (self->m_social)
                self->m_social->caught(nickname);
            done(true);
        });
}

void Friends::seekFound(int seconds, std::function<void(Pay)> done)
{
    call<friendsrecords::Found>(
        QStringLiteral("POST"), QStringLiteral("/v1/seek"), QJsonObject{{QStringLiteral("seconds"), seconds}}, true,
        [self = QPointer(this), done](std::variant<friendsrecords::Found, Problem> answer) {
            if (!self)
                return;
            if (auto* problem = std::get_if<Problem>(&answer))
                return done(Pay{problem->reason == QLatin1StringView("seek_day") ? Pay::Kind::already : Pay::Kind::none});
            const friendsrecords::Found& found = std::get<friendsrecords::Found>(answer);
            if (self->m_life)
                self->m_life->inventory.heard(found.wallet);
            done(Pay::paidOut(found.paid));
        });
}
