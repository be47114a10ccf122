#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsModel;
class FriendsPresence;
class FriendsState;
class FriendsVisits;
class Inventory;
class ServerLink;
class SharedNumbersClient;
namespace platform {
class Alarm;
class Reachability;
class Session;
}

// The periodic work of the social layer: the 30-second tick that keeps the live channel, asks the
// inbox, says presence, shares the day's numbers and shows the visits, and what sleep, waking and
// the user's pauses at the keys change in it.
class FriendsUpkeep : public QObject {
    Q_OBJECT
public:
    struct Clients {
        FriendsAccount& account;
        FriendLists& lists;
        FriendsInbox& inbox;
        FriendsVisits& visits;
        FriendsPresence& presence;
        SharedNumbersClient& shared;
    };
    struct Services {
        platform::Session& session;  // sleep and wake
        Inventory& inventory;
        std::function<bool()> appActive;  // the app is in front
        platform::Reachability* network = nullptr;  // its coming back; none: not followed
    };
    FriendsUpkeep(ServerLink& link, FriendsState& state, Clients clients, Services services,
                  QObject* parent = nullptr);

    // Starts the periodic work: the first tick 5 s from now, then one every 30 s for the life of the
    // program. A second call only replaces the model.
    void start(FriendsModel* model);
    // One turn of the periodic work; the client's own timer calls it (public for benchmarks).
    void tick();
    // Seconds until the inbox is asked again, by the first rule that holds.
    double pollGap() const;
    // Keeps the live channel while a profile is here and the computer awake.
    void keepLive();
    // Between the computer's going to sleep and its waking.
    bool asleep() const { return m_asleep; }
    // The user stopped at the keys (resting) or came back to them.
    void atTheKeys(bool resting);
    // The friends screen is on show: the inbox is asked more often.
    void setLooking(bool looking) { m_looking = looking; }
    bool looking() const { return m_looking; }

private:
    void confirmed();
    void heard(const QString& news);
    void readOutcomes();

    ServerLink& m_link;
    FriendsState& m_state;
    Clients c;
    Services s;
    platform::Alarm* m_tick;   // every 30 s once started
    platform::Alarm* m_first;  // the first tick, 5 s after the start
    platform::Alarm* m_wake;   // the live channel's reopening, 5 s after a wake
    QDateTime m_lastWalletSync;  // invalid is the distant past
    // The wallets heard by the latest write whose outcome was lost, and one more for a sync under
    // way then: only a wallet heard beyond that was read after the loss.
    int m_walletsAtLoss = 0;
    std::optional<QDateTime> m_pausedAt;
    bool m_looking = false;
    bool m_wasQuiet = false;
    bool m_asleep = false;
};
