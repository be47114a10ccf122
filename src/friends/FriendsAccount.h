#pragma once
#include "friends/ProfileRecord.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

class DuelsRefresh;
class FriendLists;
class FriendsSignIn;
class FriendsState;
class Inventory;
class ServerCall;
class ServerLink;
struct ServerProblem;
class Settings;
class SharedNumbersClient;
namespace friendsrecords {
struct Recovered;
}
enum class MascotAct;
namespace platform {
class Alarm;
class Clock;
class Defaults;
class Keychain;
}

// The account: registering a profile or bringing a hidden one back, the nickname, leaving, the own
// profile kept in step with the server, and the profile key that takes a profile over.
class FriendsAccount : public QObject {
    Q_OBJECT
public:
    using Profile = friendsrecords::Profile;
    using Problem = ServerProblem;
    using Recovered = friendsrecords::Recovered;

    struct Services {
        platform::Defaults& defaults;
        platform::Keychain& keychain;
        const platform::Clock& clock;
        Inventory& inventory;
        const Settings& settings;  // the user's name and mascot
    };
    // `duels`: fetched again once a profile is taken over; none: no duels.
    FriendsAccount(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, FriendLists& lists,
                   SharedNumbersClient& shared,
                   DuelsRefresh* duels, Services services, QObject* parent = nullptr);

    // The user's join: registers a new profile, or brings a hidden one back; nothing on success,
    // else the problem. A name the server takes in place of a taken one becomes the user's name.
    void join(const QString& nickname, bool orSimilar, bool hidden,
              std::function<void(std::optional<Problem>)> done = {});
    // The nickname this computer would use: the user's name cut to 16 characters, else the mascot's.
    QString nickname() const;
    // The user's name changed: the server hears of it 1.5 s after the last change.
    void nameChanged();
    // One rename at a time, whoever asks: two under way could end on a name that is no longer the
    // server's, so one asked while another runs is refused as busy.
    void rename(const QString& name, std::function<void(std::optional<Problem>)> done = {});
    bool renameRunning() const { return m_renameRunning; }
    // Leaves friends and keeps the profile, hidden; the failure's message, or nothing when done.
    void leave(std::function<void(std::optional<QString>)> done = {});
    // Reads the own profile again; `done` once it is in, or could not be read.
    void refreshMe(std::function<void()> done = {});
    // The periodic work's join: registers a profile on its own, a few times a day at most.
    void joinOnYourOwn();
    // The way to the server changed (the host was set anew, the network came back): the next join
    // on its own goes ahead at once, whenever the last try was.
    void joinAnew();

    // Something friends see of the mascot changed: the server hears of it 3 s after the last change.
    void profileChanged();
    // Tells the server what differs from the profile it holds; reports nothing.
    void syncProfile(std::function<void()> done = {});
    // The same as a call of the account's own, not yet started; it always finishes with a body.
    ServerCall* profileSync();
    // The costumes worn, neck, face, eyes, head, without the lamp.
    QStringList wearing() const;
    // The favourite move while the user may still perform it.
    std::optional<MascotAct> favorite() const;
    // What a profile sync would send now: the keys whose value differs from `held`.
    QJsonObject profileDifference(const Profile& held) const;
    // Own quiet hours changed in the editor: kept and told to the server at once.
    void setQuiet(int start, int end);

    // A new key, registered with the server and kept in the keyring; or why not.
    void makeKey(std::function<void(std::variant<QByteArray, Problem>)> done);
    // The kept key while the server still holds it, else none.
    void keptKey(std::function<void(std::optional<QByteArray>)> done);
    // The key for a profile file: the kept one when it still holds, else a new one.
    void profileKey(std::function<void(std::variant<QByteArray, Problem>)> done);
    // Takes over the profile that the key opens; none on success, else the problem.
    void recover(const QByteArray& key, std::function<void(std::optional<Problem>)> done);
    // How long a recovery waits for a wallet sync already under way.
    static constexpr std::chrono::seconds walletWaitLimit{30};
    // Registrations this computer makes on its own in a day, at most.
    static constexpr int joinsADay = 3;

signals:
    void renameRunningChanged();
    // A profile was taken over with its key and its lists fetched: what is dealt per account may
    // be asked for now.
    void profileRecovered();

private:
    // What a token this computer may hold says of the account.
    enum class AccountCheck {
        recovered,      // the server's profile for the token is here now
        gone,           // no token, or the server holds no profile for it: a new one may be registered
        keyringClosed,  // the keyring cannot say: nothing is registered meanwhile
        unreachable,    // a token is here and the server could not be asked
    };
    void checkAccount(std::function<void(AccountCheck)> done);
    void rejoin(const QString& nickname, std::function<void(std::optional<Problem>)> done);
    QString mascotLang() const;
    bool mayJoinOnYourOwn() const;
    void countJoinOnYourOwn();  // a registration on its own that the server answered
    // The tick's own join tried again: 600 s after a try the server answered, sooner while it cannot
    // be reached (30 s, doubling).
    void joinTried(bool reached);
    // Who asked for a registration: the user, on the join screen, or the client on its own.
    enum class Asker { user, itself };
    void registerProfile(const QString& nickname, bool orSimilar, bool hidden, Asker asker,
                         std::function<void(std::optional<Problem>)> done);
    // The name, by a call parented to `maker`: `done` is heard while it lives.
    void syncName(QObject* maker, std::function<void()> done);
    QJsonObject registerBody(const QString& nickname, bool orSimilar, bool hidden) const;
    void keepKey(const QByteArray& key, std::optional<double> at, std::function<void(bool)> done);
    void recovered(const QByteArray& key, Recovered recovered, std::function<void(std::optional<Problem>)> done);
    void afterRecovery(const Profile& profile, std::function<void(std::optional<Problem>)> done);
    void waitForWallet(QDateTime since, std::function<void()> done);
    QDateTime now() const;

    ServerLink& m_link;
    FriendsState& m_state;
    FriendsSignIn& m_signIn;
    FriendLists& m_lists;
    SharedNumbersClient& m_shared;
    DuelsRefresh* m_duels;
    Services s;
    platform::Alarm* m_name;     // the name sync, 1.5 s after the last change
    platform::Alarm* m_profile;  // the profile sync, 3 s after the last change
    QDateTime m_lastJoinTry;     // invalid is the distant past
    double m_joinWait = 0;       // seconds from the last try to the next
    int m_unreachedJoins = 0;    // tries on its own in a row that reached no server
    bool m_renameRunning = false;
};
