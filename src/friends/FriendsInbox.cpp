#include "friends/FriendsInbox.h"

#include "friends/DuelsRefresh.h"
#include "friends/FriendLists.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"
#include "friends/ListReads.h"
#include "friends/PeopleReplies.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"

#include "catalog/MascotAct.h"
#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "economy/WalletRecords.h"
#include "friends/FriendsSignIn.h"
#include "friends/ServerLink.h"
#include "platform/Bound.h"
#include "platform/ReferenceDate.h"

#include <QJsonArray>
#include <QTimer>

#include <cmath>
#include <utility>

// The receiving side: one inbox round at a time takes new hellos and gifts into the waiting list,
// acknowledges them, applies what became of the gifts and the receipts of what the user sent, and
// fetches the lists when the inbox's counts say they are stale. Beside it, the ids of the shown
// visits go back to the server in small batches.

namespace {

constexpr int mostFromOneSender = 3;  // hellos waiting from one friend, gifts apart
constexpr int mostGiftsWaiting = 50;  // gifts from everyone, each kept in the saved state until shown
constexpr double listsKept = 10'800;  // seconds before the lists are fetched anyway
constexpr int seenBatch = 50;
constexpr int guestbookKept = 30;
// How far the server's clock may run behind this one when a receipt is matched to an attempt.
constexpr double clockSlack = 300;

// A receipt's time (ms since 1970) as the sent log keeps it.
std::optional<double> sentLogTime(const std::optional<double>& ms)
{
    if (!ms)
        return std::nullopt;
    return ReferenceDate::seconds(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*ms)), QTimeZone::utc()));
}

QJsonObject idsBody(const QStringList& ids)
{
    return {{QStringLiteral("ids"), QJsonArray::fromStringList(ids)}};
}

} // namespace

using Status = friendsrecords::Status;
using Visit = friendsrecords::Visit;
using Sent = friendsrecords::Sent;
using friendsrecords::Acked;

FriendsInbox::FriendsInbox(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, FriendsAccount& account,
                           FriendLists& lists, Inventory& inventory, DuelsRefresh* duels, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_signIn(signIn), m_account(account), m_lists(lists), m_inventory(inventory),
      m_duels(duels), m_duelReads(new ListReads(
                          [this](std::function<void()> done) {
                              if (!m_duels)
                                  return done();
                              m_duels->refreshDuels(std::move(done));
                          },
                          this))
{
    connect(&m_link, &ServerLink::pushed, this, &FriendsInbox::pushed);
    // Gifts whose acknowledgement is owed belong to the account that took them in.
    connect(&m_state, &FriendsState::listsDropped, this, [this] { m_unacked.clear(); });
}

QDateTime FriendsInbox::now() const
{
    return m_state.now();
}

void FriendsInbox::poll(std::function<void()> done)
{
    if (!m_state.me()) {
        if (done)
            done();
        return;
    }
    // Whoever asks while a round runs hears when the rounds are over.
    if (done)
        connect(this, &FriendsInbox::roundsOver, this, std::move(done), Qt::SingleShotConnection);
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    m_polling = true;
    m_lastPoll = now();
    // The profile first, so that the round's answers are heard as the server sees the user now.
    ServerCall* sync = m_account.profileSync();
    connect(sync, &ServerCall::finished, this, [this] { flushSeen([this] { readInbox(); }); });
    sync->start();
}

void FriendsInbox::readInbox()
{
    m_link.start<Inbox>({QStringLiteral("GET"), QStringLiteral("/v1/inbox"), std::nullopt, true}, this,
                        [this](std::variant<Inbox, Problem> answer) {
                            if (auto* problem = std::get_if<Problem>(&answer))
                                return pollEnded(*problem);
                            takeIn(std::move(std::get<Inbox>(answer)));
                        });
}

bool FriendsInbox::wasShown(const QString& id) const
{
    if (m_shownThisRun.contains(id) || m_state.seenToReport().contains(id))
        return true;
    return std::any_of(m_state.guestbook().cbegin(), m_state.guestbook().cend(),
                       [&id](const Visit& visit) { return visit.id == id; });
}

void FriendsInbox::takeIn(Inbox inbox)
{
    const auto isWaiting = [this](const QString& id) {
        return std::any_of(m_state.waiting().cbegin(), m_state.waiting().cend(), [&id](const Hello& hello) { return hello.id == id; });
    };
    // New hellos and gifts, in the order they came. One already waiting lost its acknowledgement;
    // one already shown lost it too, and showing it again would double the guestbook and the gift.
    QList<Hello> accepted;
    QSet<QString> held;
    QHash<QString, int> hellosFrom;  // waiting and accepted, per sender
    int gifts = 0;                   // waiting and accepted
    for (const Hello& hello : std::as_const(m_state.waiting()))
        ++(hello.isGift() ? gifts : hellosFrom[hello.from.id]);  // one count or the other
    for (const Hello& delivery : std::as_const(inbox.deliveries)) {
        if (isWaiting(delivery.id) || wasShown(delivery.id))
            continue;
        int& count = delivery.isGift() ? gifts : hellosFrom[delivery.from.id];
        if (count >= (delivery.isGift() ? mostGiftsWaiting : mostFromOneSender)) {
            held.insert(delivery.id);  // stays on the server and comes again later
            continue;
        }
        ++count;
        accepted.append(delivery);
    }
    m_heldOnServer = !held.isEmpty();

    if (!accepted.isEmpty()) {
        const std::optional<QDateTime> mutedUntil = m_state.model() ? m_state.model()->mutedUntil() : std::nullopt;
        const bool muted = mutedUntil && *mutedUntil > now();
        QList<Hello> waiting = m_state.waiting();
        for (const Hello& hello : std::as_const(accepted)) {
            waiting.append(hello);
            // Its outcome is the acknowledgement's to tell: not shown before that comes back.
            if (hello.isGift())
                m_unacked.insert(hello.id);
            if (muted)
                m_shushedArrivals.insert(hello.id);
        }
        m_state.setWaiting(std::move(waiting));
        m_state.exchanged();
        m_state.save();
    }
    noteReceipts(inbox.receipts.value_or(QList<Receipt>()));

    QStringList ack;
    for (const Hello& delivery : std::as_const(inbox.deliveries))
        if (!held.contains(delivery.id))
            ack.append(delivery.id);
    if (ack.isEmpty())
        return settleLists(inbox);
    acknowledge(ack, inbox);
}

void FriendsInbox::acknowledge(const QStringList& ids, const Inbox& inbox)
{
    m_link.start<Acked>({QStringLiteral("POST"), QStringLiteral("/v1/inbox/ack"), idsBody(ids), true}, this,
                [this, inbox, ids](std::variant<Acked, Problem> answer) {
                    if (auto* problem = std::get_if<Problem>(&answer))
                        return pollEnded(*problem);
                    const Acked& acked = std::get<Acked>(answer);
                    for (const QString& id : ids)
                        m_unacked.remove(id);
                    // A visit shown meanwhile is simply not found.
                    QList<Hello> waiting = m_state.waiting();
                    const QHash<QString, QString> outcomes = acked.outcomes.value_or(QHash<QString, QString>());
                    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
                        const auto entry = std::find_if(waiting.begin(), waiting.end(),
                                                        [&](const Hello& hello) { return hello.id == it.key(); });
                        if (entry == waiting.end())
                            continue;
                        entry->outcome = friendsrecords::giftOutcome::fromRawValue(it.value());
                        const bool kept = entry->outcome == GiftOutcome::yours || entry->outcome == GiftOutcome::backWithYou;
                        const std::optional<Costume> costume =
                            entry->costume ? Costume::fromRawValue(*entry->costume) : std::nullopt;
                        if (kept && costume)
                            m_inventory.hold(*costume);  // until its visit is shown
                    }
                    m_state.setWaiting(std::move(waiting));
                    if (acked.points && acked.owned)
                        m_inventory.heard({acked.points, acked.owned});
                    m_state.save();
                    settleLists(inbox);
                });
}

void FriendsInbox::settleLists(const Inbox& inbox)
{
    const bool stale = inbox.requests != m_state.incoming().size() || (inbox.friends && *inbox.friends != m_state.friends().size())
                       || m_state.secondsSince(m_lists.lastRefresh()) > listsKept;
    if (!stale)
        return pollEnded(std::nullopt);
    m_lists.refresh(platform::bound<>(this, [this] { pollEnded(std::nullopt); }));
}

void FriendsInbox::pollEnded(const std::optional<Problem>& problem)
{
    if (problem) {
        m_signIn.accountFailed(*problem);
    } else {
        if (m_state.status().kind == Status::Kind::offline)
            m_state.setStatus({});
        emit roundEnded();
    }
    m_polling = false;
    // Asked again during the round: one more round, and what waits for a round's end waits for it.
    if (std::exchange(m_pollAgain, false)) {
        QTimer::singleShot(0, this, [this] { poll(); });
        return;
    }
    emit roundsOver();
}

void FriendsInbox::noteReceipts(const QList<Receipt>& receipts)
{
    QList<Sent> sent = m_state.sentLog();
    bool changed = false;
    for (const Receipt& receipt : receipts) {
        const std::optional<double> delivered = sentLogTime(receipt.deliveredAt);
        const std::optional<double> seen = sentLogTime(receipt.seenAt);
        auto entry = std::find_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.id && *s.id == receipt.id; });
        if (entry == sent.end()) {
            // A send whose reply never came (the app ended before it, or gave it up): the oldest
            // attempt made before the friend had it takes the receipt's id.
            const std::optional<double> had = delivered ? delivered : seen;
            const auto attempt = std::find_if(sent.rbegin(), sent.rend(), [&had](const Sent& s) {
                return s.unsettled() && had && s.at <= *had + clockSlack;
            });
            if (attempt == sent.rend())
                continue;
            entry = std::prev(attempt.base());
            entry->id = receipt.id;
            entry->attempt.reset();
            changed = true;
        }
        if (entry->deliveredAt != delivered || entry->seenAt != seen) {
            entry->deliveredAt = delivered;
            entry->seenAt = seen;
            changed = true;
        }
        // The friend saw the hello the mascot carried: it comes home a moment later.
        if (receipt.seenAt && m_state.trip() && m_state.trip()->id == receipt.id)
            emit tripSeen(receipt.id);
    }
    if (!changed)
        return;
    m_state.setSentLog(std::move(sent));
    m_state.save();
}

void FriendsInbox::reportSeen(const QString& id)
{
    m_state.seenToReport().append(id);
    m_state.save();
    flushSeen();
}

void FriendsInbox::flushSeen(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (m_state.seenToReport().isEmpty())
        return done();
    const QStringList batch = m_state.seenToReport().mid(0, seenBatch);
    auto* call = new ServerCall(m_link, {QStringLiteral("POST"), QStringLiteral("/v1/inbox/seen"), idsBody(batch), true}, this);
    connect(call, &ServerCall::finished, this, [this, batch, done](const ServerCall::Answer& answer) {
        // A failed batch stays for a later flush; reports made meanwhile stay too.
        if (std::holds_alternative<QByteArray>(answer)) {
            m_state.seenToReport().removeIf([&batch](const QString& id) { return batch.contains(id); });
            m_state.save();
        }
        done();
    });
    call->start();
}

bool FriendsInbox::showable(const Hello& hello) const
{
    return !m_unacked.contains(hello.id);
}

FriendsInbox::Shown FriendsInbox::shown(Hello hello)
{
    QList<Hello> waiting = m_state.waiting();
    waiting.removeIf([&hello](const Hello& one) { return one.id == hello.id; });
    m_state.setWaiting(std::move(waiting));
    m_shownThisRun.insert(hello.id);

    const std::optional<MascotAct> act = hello.move ? Mascot::actFromRaw(*hello.move) : std::nullopt;
    Visit visit{.nickname = hello.from.nickname,
                .character = hello.from.character,
                .move = act && *act != MascotAct::smooch ? *hello.move : QStringLiteral("wink"),
                .at = ReferenceDate::seconds(now()),
                .from = hello.from.id,
                .costume = hello.costume,
                .note = hello.note,
                .id = hello.id == QLatin1StringView("preview") ? std::nullopt : std::optional(hello.id),
                .replied = std::nullopt,
                .entrance = hello.entrance,
                .sentAt = hello.sentAt,
                .free = hello.free};
    QList<Visit> guestbook = m_state.guestbook();
    guestbook.prepend(std::move(visit));
    if (guestbook.size() > guestbookKept)
        guestbook.resize(guestbookKept);
    m_state.setGuestbook(std::move(guestbook));

    Shown result;
    if (const std::optional<Costume> costume = hello.costume ? Costume::fromRawValue(*hello.costume) : std::nullopt) {
        result.outcome = hello.outcome.value_or(hello.returned.value_or(false) ? GiftOutcome::backWithYou
                                                                               : GiftOutcome::yours);
        if (result.outcome == GiftOutcome::yours || result.outcome == GiftOutcome::backWithYou)
            m_inventory.reveal(*costume, Inventory::Giver{hello.from.id, hello.from.nickname,
                                                                hello.from.character, hello.from.costumes});
    }
    m_state.save();
    reportSeen(hello.id);
    result.shushed = m_shushedArrivals.remove(hello.id);
    return result;
}
