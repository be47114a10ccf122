#pragma once
#include "friends/ProfileRecord.h"

#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class FriendsState;
class ServerLink;
struct ServerProblem;
namespace friendsrecords {
struct MeReply;
}

// What the server says of this computer's sign-in: the profile behind the token, taken in the
// order it was asked for, and whether a "signed_out" holds. Made before every other client, since
// each of them may be told "signed_out".
class FriendsSignIn : public QObject {
    Q_OBJECT
public:
    using Profile = friendsrecords::Profile;
    using Problem = ServerProblem;
    // The server's answer to GET /v1/me: the profile behind the token, none, or what went wrong.
    using MeAnswer = std::variant<std::optional<friendsrecords::MeReply>, Problem>;

    FriendsSignIn(ServerLink& link, FriendsState& state, QObject* parent = nullptr);

    // A newer read of the own profile, taken only when it is the same profile. One that comes from
    // a request made before the one whose answer gave the profile held may be older than it (a new
    // code answering after a rename): then the server is asked once what holds now.
    void heardMe(const Profile& fresh);
    // A failed account or list request: the status set; on "signed_out" the account is forgotten
    // (below). `then` hears the problem as it stands after that, while `context` lives.
    void accountFailed(const Problem& problem, QObject* context = nullptr,
                       std::function<void(const Problem&)> then = {});
    // A "signed_out" a call was told: the link told it only once the server refused GET /v1/me as
    // well (or found no profile behind the token), so the account is forgotten here if anything of
    // it is left. `done` hears whether it was, while `context` lives.
    void confirmSignedOut(QObject* context, std::function<void(bool forgotten)> done);
    // Asks the server, signed, for the profile this computer's token stands for, in a call made by
    // `maker`; `answered` runs on the answer while the maker lives.
    void askMe(QObject* maker, std::function<void(const MeAnswer&)> answered);

private:
    void rereadMe();

    ServerLink& m_link;
    FriendsState& m_state;
    quint64 m_meFrom = 0;     // the request whose answer gave the profile held
    bool m_rereadingMe = false;
};
