#pragma once
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "economy/Collectible.h"
#include "economy/Costume.h"
#include "economy/Entrance.h"
#include "economy/MascotAct.h"

#include <map>

#include <functional>
#include <optional>

class KeyStore;
namespace platform {
class Random;
}

// The points wallet and the collection of owned collectibles. For now it holds what the rest of
// the app reads of it: the owned ids, the breaks credited per day and the payout of finished days.
class Inventory : public QObject {
    Q_OBJECT
public:
    // Points paid for finished days, to be announced.
    struct Payout {
        int amount = 0;
        int keys = 0;
        bool isWelcome = false;
        std::optional<int> interest;
        std::optional<int> bonus;
        std::optional<int> days;
        bool operator==(const Payout&) const = default;
    };
    // What asking for the payout gave: whether the wallet answered, and what it paid.
    struct PayoutResult {
        bool succeeded = false;
        std::optional<Payout> payout;
    };
    using PayoutDone = std::function<void(PayoutResult)>;
    // Sends the finished days to the wallet and reports on the main thread.
    using Payer = std::function<void(PayoutDone)>;

    // The server's records of the wallet, as replies carry them. Each reads strictly from its JSON
    // object and fails whole, failing the reply that carries it.
    struct Wallet {
        qint64 points = 0;
        QStringList owned;  // collectible ids
        qint64 spinsSinceEpic = 0;
        QString paidThrough;
        qint64 tossesLeft = 0;
        std::optional<qint64> darts;
        std::optional<double> nextDartAt;  // ms since 1970
        std::optional<qint64> freeTosses;
        std::optional<qint64> freeWonToday;
        std::optional<qint64> dartsDayLeft;
        bool operator==(const Wallet&) const = default;
        static std::optional<Wallet> fromJson(const QJsonValue& value);
    };
    struct Paid {
        qint64 amount = 0;
        std::optional<qint64> keys;
        std::optional<bool> isWelcome;
        std::optional<qint64> interest;
        std::optional<qint64> bonus;
        std::optional<qint64> days;
        std::optional<qint64> flagged;
        std::optional<qint64> hourly;
        bool operator==(const Paid&) const = default;
        static std::optional<Paid> fromJson(const QJsonValue& value);
    };
    // The short wallet update several friends replies carry.
    struct Brief {
        std::optional<qint64> points;
        std::optional<QStringList> owned;
        bool operator==(const Brief&) const = default;
        static std::optional<Brief> fromJson(const QJsonValue& value);
    };

    using QObject::QObject;

    const QSet<QString>& owned() const { return m_owned; }
    bool owns(const QString& id) const { return m_owned.contains(id); }
    // The light is every user's; any other way in is owned as "entrance.<raw>".
    bool owns(Entrance entrance) const;
    void setOwned(QSet<QString> owned);
    // A cheerful move the user has, drawn at random: grin, which everyone has, or an owned hop,
    // bounce, wiggle, giggle, twirl or side hops.
    std::optional<MascotAct> happyMove(platform::Random& random) const;
    // A move to show off: one of the owned moves of the highest rarity owned, at random; none
    // when no move is owned.
    std::optional<MascotAct> showcaseMove(platform::Random& random) const;

    // The costume worn in each slot; a slot may be empty.
    using Equipped = std::map<Costume::Slot, Costume>;
    const Equipped& equipped() const { return m_equipped; }
    void setEquipped(Equipped equipped);

    // Watches the typing pace for the hour's points; nothing until the wallet is built.
    void checkPace(const KeyStore& store, const QDateTime& now);

    // A real break on that day; at most four count.
    void creditBreak(const QString& dayKey);
    int breaksCredited(const QString& dayKey) const { return m_breaks.value(dayKey); }

    // Asks for the payout of the finished days. Without a wallet there is nothing to pay, which
    // counts as success.
    void payOutDays(PayoutDone done);
    void setPayer(Payer payer) { m_payer = std::move(payer); }

    const std::optional<Payout>& announcement() const { return m_announcement; }
    std::optional<Payout> takeAnnouncement();

    // The wallet as the talk reads it; the server's wallet keeps it once it is built.
    int points() const { return m_points; }
    void setPoints(int points) { m_points = points; }
    // A tenth of the points, counting at most 500 of them, rounded down.
    int interestDue() const;
    // The darts in hand at a time and when the next one comes: the stored darts and one more for
    // each hourly refill already passed, up to 10; no next refill at 10.
    struct Hand {
        int darts = 0;
        std::optional<QDateTime> next;
    };
    Hand hand(const QDateTime& at) const;
    void setDarts(int stored, const QDateTime& refilled) { m_darts = stored; m_refilled = refilled; }
    // Whether the server holds the wallet: its points and collection are then the user's.
    bool serverBacked() const { return m_serverBacked; }
    bool syncing() const { return m_syncing; }
    // Fetches the wallet from the server and pays out finished days; reports nothing.
    void sync();
    // Asks the server for the hour's points so far, at most once in 50 minutes; reports nothing.
    void payOutHour();
    // The server's wallet becomes the user's points and collection; a payout of a point or more is
    // to be announced.
    void opened(const Wallet& wallet, const std::optional<Paid>& payout);
    // Costumes received as gifts, held back until their gift is shown.
    const QSet<QString>& unrevealed() const { return m_unrevealed; }
    // A costume received as a gift is held back until its gift is shown.
    void hold(Costume costume);
    // A held-back gift becomes owned; nothing for a costume that was not held back.
    void reveal(Costume costume);
    // Writes the collection now.
    void save();
    // The collectibles owned, in the order they were found.
    const QList<Collectible>& found() const { return m_found; }
    void setFound(QList<Collectible> found) { m_found = std::move(found); }

signals:
    void ownedChanged();
    void equippedChanged();
    void changed();
    void serverBackedChanged();

private:
    QSet<QString> m_owned;
    Equipped m_equipped;
    QHash<QString, int> m_breaks;
    Payer m_payer;
    std::optional<Payout> m_announcement;
    int m_points = 0;
    int m_darts = 0;
    QDateTime m_refilled;  // the last refill counted into m_darts
    QList<Collectible> m_found;
    QSet<QString> m_unrevealed;
    bool m_serverBacked = false;
    bool m_syncing = false;
};
