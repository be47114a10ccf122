#pragma once
#include "friends/DuelsRefresh.h"
#include "friends/ServerLink.h"
#include "games/DuelRecords.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class FriendsState;
class Inventory;
class MascotNews;
class Words;
namespace platform {
class Defaults;
}
namespace friendsrecords {
struct Person;
}

// The darts duels with friends: the client of the server's duel requests, holding the user's
// duels and the head-to-head records asked for so far, in memory only. It decides nothing about a
// duel (boards, clocks, points, winners and prizes are the server's); it shows what the records
// say, sends what the user does, and gives the mascot news of what changed. Each request is a call
// the duels make and parent: its `done` is heard while they live, and never once they are gone.
// Main thread only.
class Duels : public QObject, public DuelsRefresh {
    Q_OBJECT
public:
    using Duel = duelrecords::Duel;
    using Record = duelrecords::Record;
    using Past = duelrecords::Past;
    using Thrown = duelrecords::Thrown;
    using Problem = ServerLink::Problem;
    using Done = std::function<void(std::optional<Problem>)>;

    // What the duels tell and settle beyond the server: the wallet that a paid duel syncs, and the
    // mascot's news with the lines it is told in. Without it the duels tell nothing.
    struct Life {
        Inventory& wallet;
        MascotNews& news;
        Words& words;
        const platform::Defaults& defaults;
    };

    Duels(ServerLink& link, const FriendsState& state, std::optional<Life> life = std::nullopt,
          QObject* parent = nullptr);

    // The user's duels, in the order of the last list heard.
    const QList<Duel>& duels() const { return m_duels; }
    // Head-to-head records by friend id, one per friend asked about.
    const QHash<QString, Record>& records() const { return m_records; }
    // Friend ids whose duel waits on the user's move.
    QSet<QString> waitingOnYou() const;
    // A friend's duel to show: their first open one (asked or on), else their first of any state.
    std::optional<Duel> duelWith(const QString& friendId) const;
    // The duel with that id.
    std::optional<Duel> duel(const QString& id) const;

    // Fetches the list of duels while this computer holds a friends profile that has not left
    // friends; `done` runs once it is in or could not be had, and a failure changes nothing. The
    // list is dropped when the user leaves friends or the account goes.
    void refresh(std::function<void()> done = {});
    void refreshDuels(std::function<void()> done) override { refresh(std::move(done)); }
    // Fetches the record with one friend the same way.
    void loadRecord(const QString& friendId, std::function<void()> done = {});
    // A challenge to a friend; an answer to a challenge (no also calls off the user's own). Nothing
    // on success, with the server's duel taken in; on failure the list is fetched again first.
    void challenge(const friendsrecords::Person& person, Done done);
    void answer(const Duel& duel, bool yes, Done done);
    // The next board of a duel, with its dart clock started; the duel taken in and given back.
    void aim(const Duel& duel, std::function<void(std::variant<Duel, Problem>)> done);
    // A dart that ran out of time, and a dart thrown: the verdict, taken in only once it landed.
    void timeUp(const Duel& duel, std::function<void(std::variant<Thrown, Problem>)> done);
    void toss(const Duel& duel, double power, QPointF direction, std::function<void(std::variant<Thrown, Problem>)> done);
    // The verdict has played out on screen: its duel is taken in, and a duel that paid a prize
    // brings the wallet up to date.
    void landed(const Thrown& thrown);

signals:
    void changed();  // the duels or the records

private:
    template <typename T>
    void post(const std::optional<QString>& path, const std::optional<QJsonObject>& body,
              std::function<void(std::variant<T, Problem>)> done);
    std::function<void(std::variant<duelrecords::One, Problem>)> taking(Done done);
    void take(Duel duel);
    void heard(QList<Duel> duels);
    void forget();
    void tell(const Duel& duel, const std::optional<Duel>& before);

    ServerLink& m_link;
    const FriendsState& m_state;
    std::optional<Life> m_life;
    QList<Duel> m_duels;
    QHash<QString, Record> m_records;
    bool m_heardOnce = false;  // a list was heard since launch: later ones make news
    bool m_toldRepeated = false;  // the log has heard of a duel listed twice
};
