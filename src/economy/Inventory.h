#pragma once
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "economy/Collectible.h"
#include "economy/Costume.h"
#include "economy/Entrance.h"
#include "economy/MascotAct.h"
#include "economy/WalletRecords.h"
#include "economy/WalletServer.h"

#include <map>

#include <functional>
#include <optional>
#include <variant>

class KeyStore;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// What the wallet reaches beyond itself, none of it owned: the server (none: every server operation
// is offline), the day store the payouts read, and the user defaults the one-time import reads.
struct InventoryReach {
    WalletServer* server = nullptr;
    const KeyStore* store = nullptr;
    const platform::Defaults* defaults = nullptr;
};

// The points wallet and the collection: the balance, the owned collectibles, the costume worn in
// each slot, the darts, the gifts received and the payout still to be announced. Once the user has
// joined, the server holds the real wallet and this is its copy; the lasting part is kept in
// collection.json. Lives on the main thread.
class Inventory : public QObject {
    Q_OBJECT
public:
    // A payout waiting to be announced.
    struct Payout {
        int amount = 0;
        int keys = 0;
        bool isWelcome = false;
        std::optional<int> interest;
        std::optional<int> bonus;
        std::optional<int> days;
        std::optional<int> flagged;
        bool operator==(const Payout&) const = default;
        static std::optional<Payout> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };
    // What asking for the payout gave: whether the wallet answered, and what it paid.
    struct PayoutResult {
        bool succeeded = false;
        std::optional<Payout> payout;
    };
    using PayoutDone = std::function<void(PayoutResult)>;
    // Stands in for the server's day payout (tests script it); without one the server is asked.
    using Payer = std::function<void(PayoutDone)>;

    // Who gave a revealed gift costume, as they were then.
    struct Gift {
        QString from;
        QString nickname;
        QString character;
        QStringList costumes;
        QDateTime at;
        bool operator==(const Gift&) const = default;
        static std::optional<Gift> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
    };

    // The server's records of the wallet, read where the replies that carry them are read.
    using Wallet = walletrecords::Wallet;
    using Paid = walletrecords::Paid;
    using Brief = walletrecords::Brief;
    using Board = walletrecords::Board;
    using Thrown = walletrecords::Thrown;
    // What the market shows for one collectible.
    struct Offer {
        enum class Kind { owned, ready, shortBy };
        Kind kind = Kind::owned;
        qint64 price = 0;
        qint64 by = 0;  // points missing, when short
        bool operator==(const Offer&) const = default;
    };
    // Points by kind ("costume") and rarity ("epic").
    using Prices = QMap<QString, QMap<QString, qint64>>;
    static const Prices& builtInPrices();
    static constexpr qint64 spinPrice = 150;
    static constexpr qint64 tossPrice = 25;
    static constexpr int fullHand = 10;

    using Problem = WalletServer::Problem;

    using Reach = InventoryReach;

    // A wallet kept in memory only, on the system clock.
    explicit Inventory(Reach reach = {}, QObject* parent = nullptr);
    // The wallet kept in `fileName` (collection.json), read now.
    Inventory(const QString& fileName, const platform::Clock& clock, Reach reach = {}, QObject* parent = nullptr);
    ~Inventory() override;

    // ---- points ----
    qint64 points() const { return m_points; }
    // Every write of the balance: once the server's wallet was heard, a balance that pays for more
    // whole spins than before is news.
    void setPoints(qint64 points);
    // A tenth of the points, counting at most 500 of them, rounded down.
    int interestDue() const;
    bool hot() const { return m_hot; }
    bool heardServer() const { return m_heardServer; }
    qint64 spinsSinceEpic() const { return m_spinsSinceEpic; }
    const std::optional<QString>& paidThrough() const { return m_paidThrough; }

    // ---- owning and wearing ----
    const QSet<QString>& owned() const { return m_owned; }
    bool owns(const QString& id) const { return m_owned.contains(id); }
    // The light is every user's; any other way in is owned as "entrance.<raw>".
    bool owns(Entrance entrance) const;
    void setOwned(QSet<QString> owned);
    // The costume worn in each slot; a slot may be empty.
    using Equipped = std::map<Costume::Slot, Costume>;
    const Equipped& equipped() const { return m_equipped; }
    void setEquipped(Equipped equipped);
    // Takes off whatever is worn but not owned; true when something came off. Saves nothing.
    bool takeOffUnowned();
    // Puts an owned costume on in a slot, or takes the slot's costume off (none).
    void wear(std::optional<Costume> costume, Costume::Slot slot);
    // A costume leaves as a gift: out of the collection, its gift record and its slot. False when
    // it is not owned.
    bool give(Costume costume);
    // A gift that could not be sent comes back whole: owned again, with the record and the slot
    // it had when it left.
    void takeBack(Costume costume);
    // A gift costume that arrived, held back until its visit is shown.
    void hold(Costume costume);
    // A held-back gift becomes owned; with a giver the gift is recorded.
    struct Giver {
        QString id;
        QString nickname;
        QString character;
        QStringList costumes;
    };
    void reveal(Costume costume, const std::optional<Giver>& from = std::nullopt);
    const QSet<QString>& unrevealed() const { return m_unrevealed; }
    const QHash<QString, Gift>& gifts() const { return m_gifts; }
    // The short update of a friends reply.
    void heard(const Brief& brief);
    // A look restored with the profile: the character when it is razare or owned, the owned
    // costumes (a given lamp last), in their own slots.
    void adopt(const QString& character, const QStringList& costumes, const std::optional<QString>& lamp,
               platform::Defaults& defaults);
    // The catalogue's items not owned, and owned, in catalogue order.
    QList<Collectible> findable() const;
    QList<Collectible> found() const;
    // How many of the catalogue's items are owned, and whether all are: kept as the owned set
    // changes, for views that ask at every frame of what moves over them.
    int foundCount() const { return m_foundCount; }
    bool allFound() const;
    // A cheerful move the user has, drawn at random: grin, which everyone has, or an owned hop,
    // bounce, wiggle, giggle, twirl or side hops.
    std::optional<MascotAct> happyMove(platform::Random& random) const;
    // A move to show off: one of the owned moves of the highest rarity owned, at random; none
    // when no move is owned.
    std::optional<MascotAct> showcaseMove(platform::Random& random) const;

    // ---- payouts ----
    // Watches the typing pace: hot from 4000 presses in the last hour, checked once a minute.
    void checkPace(const KeyStore& store, const QDateTime& now);
    // A real break on that day; at most four count.
    void creditBreak(const QString& dayKey);
    int breaksCredited(const QString& dayKey) const { return int(m_breaks.value(dayKey)); }
    const QMap<QString, qint64>& breaks() const { return m_breaks; }
    // Sends the finished days not yet paid and reports on the main thread. A wallet with nothing
    // to send counts as paid; a failed request as not.
    void payOutDays(PayoutDone done);
    void setPayer(Payer payer) { m_payer = std::move(payer); }
    // Asks the server for the hour's points so far, at most once in 50 minutes; reports nothing.
    void payOutHour();
    // The server's wallet becomes the user's; a payout of a point or more is to be announced.
    void opened(const Wallet& wallet, const std::optional<Paid>& payout);
    const std::optional<Payout>& announcement() const { return m_announcement; }
    // Takes the announcement, whatever it is.
    std::optional<Payout> takeAnnouncement();
    // Clears the announcement once `told` was told; a newer one stays to be told.
    void takeAnnouncement(const Payout& told);

    // ---- the server's wallet ----
    bool serverBacked() const { return m_serverBacked; }
    bool syncing() const { return m_syncing; }
    // How many times the server's wallet was taken over: grows with every wallet heard.
    int walletsHeard() const { return m_walletsHeard; }
    // The hour's payout is being asked for.
    bool payingHour() const { return m_payingHour; }
    // Takes over the server's wallet.
    void apply(const Wallet& wallet);
    // Fetches the wallet from the server (handing the local one over once, when the server asks
    // for it) and pays out finished days; `done` runs when it is over, whatever happened.
    void sync(std::function<void()> done = {});
    // Fetches the wallet anew: now, or once more when the sync under way ends, since what that
    // one reads may be older than what the caller learned of the server.
    void syncAgain();
    // The one-time import of the local wallet, or nothing once the server holds it or when there
    // is nothing to bring.
    std::optional<QJsonObject> broughtAlong() const;
    // Writes the collection now.
    void save();

    // ---- the wheel and the market ----
    const Prices& prices() const { return m_prices; }
    std::optional<qint64> price(const Collectible& item) const;
    std::optional<Offer> offer(const Collectible& item) const;
    bool epicFindable() const { return m_epicFindable; }  // kept, like the found count
    void loadPrices();
    void spin(std::function<void(std::variant<Collectible, Problem>)> done);
    // Nothing on success, else the problem; a failed purchase re-reads the wallet first.
    void buy(const Collectible& item, std::function<void(std::optional<Problem>)> done);

    // ---- darts ----
    // The darts in hand at a time and when the next one comes: one more for each hourly refill
    // already due, up to 10; no next refill at 10.
    struct Hand {
        int darts = 0;
        std::optional<QDateTime> next;
    };
    Hand hand(const QDateTime& at) const;
    void setDarts(qint64 darts, std::optional<QDateTime> nextDart);
    qint64 freeTosses() const { return m_freeTosses; }
    qint64 freeWonToday() const { return m_freeWonToday; }
    qint64 dartsHeat() const { return m_dartsHeat; }
    bool dartsDayDone() const;
    bool canToss() const;
    void board(std::function<void(std::optional<Board>)> done);
    void toss(double power, double dx, double dy, std::function<void(std::variant<Thrown, Problem>)> done);
    // The dart's flight ended on screen: the throw's reply becomes the wallet.
    void landed(const Thrown& thrown);

    QString fileName() const { return m_fileName; }
    // False once the file could not be read and was left as it was: nothing is written over it.
    bool savesEnabled() const { return m_savesEnabled; }

signals:
    void ownedChanged();
    void equippedChanged();
    void changed();
    void serverBackedChanged();
    void pricesChanged();
    // For the mascot: the balance now pays for `spins` wheel spins; the user types hot.
    void spinNews(qint64 spins);
    void hotNews();
    // A collectible was won, bought or received; a prize to react to; a treat of that size.
    void collected(const QString& id);
    void won(const Collectible& prize);
    void treated(double size);
    // Points won minus points paid at darts; a throw to react to.
    void gambled(qint64 net);
    void threw(int won, int dartsLeft, bool freeWon, bool free);
    // A costume put on or taken off by the user; the look the server shows should follow.
    void wore(std::optional<Costume> costume, Costume::Slot slot);
    void lookChanged();
    // A payout reported days the server flagged.
    void flagged(qint64 count);

private:
    QDateTime now() const;
    // The found count and whether an epic is left, from the owned set.
    void countOwned();
    // Darts as held: a count from the server or the file is kept to 0 to a full hand.
    static qint64 dartsInHand(qint64 darts);
    void load();
    template <typename T>
    void observe(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        emit changed();
    }
    void applyDarts(qint64 points, std::optional<qint64> darts, qint64 tossesLeft, std::optional<double> nextDartAt,
                    std::optional<qint64> freeTosses, std::optional<qint64> freeWonToday,
                    std::optional<qint64> dartsDayLeft);
    void payDaysOnServer(PayoutDone done);
    Problem problem(const QString& reason) const;
    // One request to the server, whose answer comes only while this wallet is still there; without
    // a server, as offline, on a later turn like a real failure.
    void ask(std::function<void(WalletServer&, WalletServer::Done)> request, WalletServer::Done done);

    const platform::Clock* m_clock = nullptr;
    QString m_fileName;
    bool m_savesEnabled = true;
    bool m_saveFailing = false;  // the last save failed and said so
    WalletServer* m_server = nullptr;
    const KeyStore* m_store = nullptr;
    const platform::Defaults* m_defaults = nullptr;
    Payer m_payer;

    qint64 m_points = 0;
    bool m_hot = false;
    bool m_heardServer = false;
    QDateTime m_lastHourly;
    bool m_payingHour = false;
    QDateTime m_lastPace;
    QDateTime m_hotSaid;
    QSet<QString> m_owned;
    int m_foundCount = 0;
    bool m_epicFindable = false;
    Equipped m_equipped;
    std::optional<Payout> m_announcement;
    bool m_serverBacked = false;
    int m_walletsHeard = 0;
    std::optional<QString> m_paidThrough;
    bool m_bonusGiven = false;
    QSet<QString> m_unrevealed;
    bool m_syncing = false;
    bool m_syncAgain = false;  // one more sync when the one under way ends
    bool m_paying = false;
    QHash<QString, Gift> m_gifts;
    qint64 m_spinsSinceEpic = 0;
    QMap<QString, qint64> m_breaks;
    qint64 m_darts = fullHand;
    std::optional<QDateTime> m_nextDart;
    qint64 m_freeTosses = 0;
    qint64 m_freeWonToday = 0;
    struct DartsDay {
        qint64 left = 0;
        QDateTime heard;
        bool operator==(const DartsDay&) const = default;
    };
    std::optional<DartsDay> m_dartsDay;
    qint64 m_dartsHeat = 0;
    Prices m_prices;
    // What a gift took with it when it left, until it is sent or comes back.
    struct Given {
        std::optional<Gift> gift;
        std::optional<Costume::Slot> slot;
    };
    QHash<QString, Given> m_given;
};
