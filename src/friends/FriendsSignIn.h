#pragma once
#include "friends/FriendsState.h"

#include <QObject>

#include <functional>

// What the server says of this computer's sign-in: the profile behind the token, taken in the
// order it was asked for, and whether a "signed_out" holds. Made before every other client, since
// each of them may be told "signed_out".
class FriendsSignIn : public QObject {
    Q_OBJECT
public:
    using Profile = friendsrecords::Profile;
    using Problem = ServerProblem;
    using MeAnswer = FriendsState::MeAnswer;

    FriendsSignIn(ServerLink& link, FriendsState& state, QObject* parent = nullptr);

    // A newer read of the own profile, taken only when it is the same profile. One that comes from
    // a request made before the one whose answer gave the profile held may be older than it (a new
    // code answering after a rename): then the server is asked once what holds now.
    void heardMe(const Profile& fresh);
    // A failed account or list request: the status set; on "signed_out" the account is forgotten
    // once the server confirms it (below). `then` hears the problem as it stands after that, while
    // `context` lives: a "signed_out" the server did not confirm is told as offline.
    void accountFailed(const Problem& problem, QObject* context = nullptr,
                       std::function<void(const Problem&)> then = {});
    // A "signed_out" from any request but GET /v1/me: a proxy, a server fault or a bad deployment
    // can say it too, so the account is forgotten only when a signed GET /v1/me is refused as well
    // (or finds no profile behind the token). One check at a time: whoever asks while one runs
    // hears its answer. `done` hears whether the account was forgotten, while `context` lives.
    void confirmSignedOut(QObject* context, std::function<void(bool forgotten)> done);
    // Asks the server, signed, for the profile this computer's token stands for, in a call made by
    // `maker`; `answered` runs on the answer while the maker lives.
    void askMe(QObject* maker, std::function<void(const MeAnswer&)> answered);

signals:
    // The check of a "signed_out" is over; the account was forgotten or stays.
    void signedOutChecked(bool forgotten);

private:
    void rereadMe();

    ServerLink& m_link;
    FriendsState& m_state;
    bool m_checking = false;  // a "signed_out" is being checked
    quint64 m_meFrom = 0;     // the request whose answer gave the profile held
    bool m_rereadingMe = false;
};
