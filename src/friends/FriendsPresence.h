#pragma once
#include <QDateTime>
#include <QObject>

#include <optional>

class FriendsState;
class ServerLink;
namespace platform {
class Defaults;
}
namespace friendsrecords {
enum class Look;  // friends/FriendLook.h
}

// Presence: whether the user is here and how tired they look, said over the live channel when it
// is due and only when the user shares being online.
class FriendsPresence : public QObject {
    Q_OBJECT
public:
    using Look = friendsrecords::Look;

    FriendsPresence(ServerLink& link, FriendsState& state, platform::Defaults& defaults, QObject* parent = nullptr);

    // Says whether the user is away, and how they look when that is due.
    void sayPresence(bool away);
    // How the user looks to friends now; calm without a model.
    Look lookNow() const;

private:
    // A new channel: presence is said afresh on it.
    void confirmed();
    void sendPresence(bool away, Look fallback);

    ServerLink& m_link;
    FriendsState& m_state;
    platform::Defaults& m_defaults;
    // Presence as last said over the current channel.
    bool m_awaySaid = false;
    std::optional<Look> m_lookSaid;
    QDateTime m_lookSaidAt;
};
