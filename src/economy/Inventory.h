#pragma once
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "catalog/Collectible.h"
#include "catalog/Costume.h"
#include "catalog/Entrance.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class KeyStore;
class WalletCall;
class WalletServer;
enum class MascotAct;
struct DartsInHand;
struct Gift;
struct Giver;
struct Offer;
struct Payout;
struct PayoutResult;
struct WalletProblem;
namespace walletrecords {
struct Board;
struct Brief;
struct Paid;
struct Thrown;
struct Wallet;
}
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
//
// What it keeps is held by its sections (PointsLedger, Collection, DartsHand), each the state and
// the rules of one part; the wallet asks the server, saves, and tells every change they report.
// They and the records it reads are only named here: a file that reads one includes its header, so
// that an edit to a record rebuilds the files that read it, not every file that holds a wallet.
class Inventory : public QObject {
    Q_OBJECT
public:
    // The sections' records, named here as well for the code that reads them through the wallet.
    using Payout = ::Payout;
    using PayoutResult = ::PayoutResult;
    using PayoutDone = std::function<void(PayoutResult)>;
    // Stands in for the server's day payout (tests script it); without one the server is asked.
    using Payer = std::function<void(PayoutDone)>;

    using Gift = ::Gift;
    using Giver = ::Giver;

    // The server's records of the wallet, read where the replies that carry them are read.
    using Wallet = walletrecords::Wallet;
    using Paid = walletrecords::Paid;
    using Brief = walletrecords::Brief;
    using Board = walletrecords::Board;
    using Thrown = walletrecords::Thrown;

    using Offer = ::Offer;
    // Points by kind ("costume") and rarity ("epic"), the market's Prices.
    using Prices = QMap<QString, QMap<QString, qint64>>;
    static const Prices& builtInPrices();
    static constexpr qint64 spinPrice = 150;
    static constexpr qint64 tossPrice = 25;
    static constexpr int fullHand = 10;  // a full DartsHand

    using Problem = WalletProblem;
    // The body of a reply of the wallet's server, or why there is none.
    using WalletAnswer = std::variant<QByteArray, WalletProblem>;

    using Reach = InventoryReach;

    // A wallet kept in memory only, on the system clock.
    explicit Inventory(Reach reach = {}, QObject* parent = nullptr);
    // The wallet kept in `fileName` (collection.json), read now.
    Inventory(const QString& fileName, const platform::Clock& clock, Reach reach = {}, QObject* parent = nullptr);
    ~Inventory() override;

    // ---- points ----
    qint64 points() const;
    // Every write of the balance: once the server's wallet was heard, a balance that pays for more
    // whole spins than before is news.
    void setPoints(qint64 points);
    // A tenth of the points, counting at most 500 of them, rounded down.
    int interestDue() const;
    bool hot() const { return m_hot; }
    bool heardServer() const { return m_heardServer; }
    qint64 spinsSinceEpic() const;
    const std::optional<QString>& paidThrough() const;

    // ---- owning and wearing ----
    const QSet<QString>& owned() const;
    bool owns(const QString& id) const;
    // The light is every user's; any other way in is owned as "entrance.<raw>".
    bool owns(Entrance entrance) const;
    // The way in the user sends hellos with: "friendsEntrance" when it names an owned entrance,
    // else the light. Read anew at every call, so an entrance no longer owned falls back at once.
    Entrance entrance(const platform::Defaults& defaults) const;
    void setOwned(QSet<QString> owned);
    // The costume worn in each slot; a slot may be empty.
    using Equipped = Outfit;
    const Equipped& equipped() const;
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
    void reveal(Costume costume, const std::optional<Giver>& from);
    void reveal(Costume costume);
    const QSet<QString>& unrevealed() const;
    const QHash<QString, Gift>& gifts() const;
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
    int foundCount() const;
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
    int breaksCredited(const QString& dayKey) const;
    const QMap<QString, qint64>& breaks() const;
    // Sends the finished days not yet paid and reports on the main thread. A wallet with nothing
    // to send counts as paid; a failed request as not.
    void payOutDays(PayoutDone done);
    void setPayer(Payer payer) { m_payer = std::move(payer); }
    // Asks the server for the hour's points so far, at most once in 50 minutes; reports nothing.
    void payOutHour();
    // The server's wallet becomes the user's; a payout of a point or more is to be announced.
    void opened(const Wallet& wallet, const std::optional<Paid>& payout);
    const std::optional<Payout>& announcement() const;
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
    const Prices& prices() const;
    std::optional<qint64> price(const Collectible& item) const;
    std::optional<Offer> offer(const Collectible& item) const;
    bool epicFindable() const;  // kept, like the found count
    void loadPrices();
    void spin(std::function<void(std::variant<Collectible, Problem>)> done);
    // Nothing on success, else the problem; a failed purchase re-reads the wallet first.
    void buy(const Collectible& item, std::function<void(std::optional<Problem>)> done);

    // ---- darts ----
    // The darts in hand at a time and when the next one comes: one more for each hourly refill
    // already due, up to 10; no next refill at 10.
    using Hand = DartsInHand;
    Hand hand(const QDateTime& at) const;
    void setDarts(qint64 darts, std::optional<QDateTime> nextDart);
    qint64 freeTosses() const;
    qint64 freeWonToday() const;
    qint64 dartsHeat() const;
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
    // The collection's held-back gifts and givers, told as a change when they change.
    void tellUnrevealed(QSet<QString> unrevealed);
    void tellGifts(QHash<QString, Gift> gifts);
    void load();
    // A section's change is told like any other.
    void changedIf(bool changedNow)
    {
        if (changedNow)
            emit changed();
    }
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
    void ask(std::function<WalletCall*(WalletServer&, QObject*)> request, std::function<void(WalletAnswer)> then);

    const platform::Clock* m_clock = nullptr;
    QString m_fileName;
    bool m_savesEnabled = true;
    bool m_saveFailing = false;  // the last save failed and said so
    WalletServer* m_server = nullptr;
    const KeyStore* m_store = nullptr;
    const platform::Defaults* m_defaults = nullptr;
    Payer m_payer;

    bool m_hot = false;
    bool m_heardServer = false;
    QDateTime m_lastHourly;
    bool m_payingHour = false;
    QDateTime m_lastPace;
    QDateTime m_hotSaid;
    bool m_serverBacked = false;
    int m_walletsHeard = 0;
    bool m_syncing = false;
    bool m_syncAgain = false;  // one more sync when the one under way ends
    bool m_paying = false;
    // The sections, the announcement still to be told and the market's prices.
    struct Sections;
    std::unique_ptr<Sections> m_sections;
};
