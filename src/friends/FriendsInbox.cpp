#include "friends/Friends.h"

#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "platform/Alarm.h"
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
constexpr double listsKept = 10'800;  // seconds before the lists are fetched anyway
constexpr int seenBatch = 50;
constexpr std::chrono::milliseconds homeAfterSeen{6000};
constexpr int guestbookKept = 30;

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

void Friends::poll(std::function<void()> done)
{
    if (!m_me) {
        if (done)
            done();
        return;
    }
    if (done)
        m_afterPoll.append(std::move(done));
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    m_polling = true;
    m_lastPoll = now();
    syncProfile([self = QPointer(this)] {
        if (!self)
            return;
        self->flushSeen([self] {
            if (!self)
                return;
            self->call<Inbox>(QStringLiteral("GET"), QStringLiteral("/v1/inbox"), std::nullopt, true,
                              [self](std::variant<Inbox, Problem> answer) {
                                  if (!self)
                                      return;
                                  if (auto* problem = std::get_if<Problem>(&answer))
                                      return self->pollEnded(*problem);
                                  self->takeIn(std::move(std::get<Inbox>(answer)));
                              });
        });
    });
}

bool Friends::wasShown(const QString& id) const
{
    if (m_shownThisRun.contains(id) || m_seenToReport.contains(id))
        return true;
    return std::any_of(m_guestbook.cbegin(), m_guestbook.cend(),
                       [&id](const Visit& visit) { return visit.id == id; });
}

void Friends::takeIn(Inbox inbox)
{
    const auto isWaiting = [this](const QString& id) {
        return std::any_of(m_waiting.cbegin(), m_waiting.cend(), [&id](const Hello& hello) { return hello.id == id; });
    };
    // New hellos and gifts, in the order they came. One already waiting lost its acknowledgement;
    // one already shown lost it too, and showing it again would double the guestbook and the gift.
    QList<Hello> accepted;
    QSet<QString> held;
    QHash<QString, int> hellosFrom;  // waiting and accepted, per sender
    for (const Hello& hello : std::as_const(m_waiting))
        if (!hello.isGift())
            ++hellosFrom[hello.from.id];
    for (const Hello& delivery : std::as_const(inbox.deliveries)) {
        const bool known = delivery.kind == QLatin1StringView("hello") || delivery.isGift();
        if (!known || isWaiting(delivery.id) || wasShown(delivery.id))
            continue;
        if (!delivery.isGift()) {
            int& count = hellosFrom[delivery.from.id];
            if (count >= mostFromOneSender) {
                held.insert(delivery.id);  // stays on the server and comes again later
                continue;
            }
            ++count;
        }
        accepted.append(delivery);
    }
    m_heldOnServer = !held.isEmpty();

    if (!accepted.isEmpty()) {
        const std::optional<QDateTime> mutedUntil = m_model ? m_model->mutedUntil() : std::nullopt;
        const bool muted = mutedUntil && *mutedUntil > now();
        QList<Hello> waiting = m_waiting;
        for (const Hello& hello : std::as_const(accepted)) {
            waiting.append(hello);
            // Its outcome is the acknowledgement's to tell: not shown before that comes back.
            if (hello.isGift())
                m_unacked.insert(hello.id);
            if (muted)
                m_shushedArrivals.insert(hello.id);
        }
        setWaiting(std::move(waiting));
        m_lastExchange = now();
        save();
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

void Friends::acknowledge(const QStringList& ids, const Inbox& inbox)
{
    call<Acked>(QStringLiteral("POST"), QStringLiteral("/v1/inbox/ack"), idsBody(ids), true,
                [self = QPointer(this), inbox, ids](std::variant<Acked, Problem> answer) {
                    if (!self)
                        return;
                    if (auto* problem = std::get_if<Problem>(&answer))
                        return self->pollEnded(*problem);
                    const Acked& acked = std::get<Acked>(answer);
                    for (const QString& id : ids)
                        self->m_unacked.remove(id);
                    // A visit shown meanwhile is simply not found.
                    QList<Hello> waiting = self->m_waiting;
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
                        if (kept && costume && self->m_life)
                            self->m_life->inventory.hold(*costume);  // until its visit is shown
                    }
                    self->setWaiting(std::move(waiting));
                    if (acked.points && acked.owned && self->m_life)
                        self->m_life->inventory.heard({acked.points, acked.owned});
                    self->save();
                    self->settleLists(inbox);
                });
}

void Friends::settleLists(const Inbox& inbox)
{
    const bool stale = inbox.requests != m_incoming.size() || (inbox.friends && *inbox.friends != m_friends.size())
                       || secondsSince(m_lastRefresh) > listsKept;
    if (!stale)
        return pollEnded(std::nullopt);
    refresh([self = QPointer(this)] {
        if (self)
            self->pollEnded(std::nullopt);
    });
}

void Friends::pollEnded(const std::optional<Problem>& problem)
{
    if (problem) {
        accountFailed(*problem);
    } else {
        if (m_status.kind == Status::Kind::offline)
            setStatus({});
        showNextVisit();
    }
    m_polling = false;
    // Asked again during the round: one more round, and what waits for a round's end waits for it.
    if (std::exchange(m_pollAgain, false)) {
        QTimer::singleShot(0, this, [this] { poll(); });
        return;
    }
    for (const auto& then : std::exchange(m_afterPoll, {}))
        then();
}

void Friends::noteReceipts(const QList<Receipt>& receipts)
{
    QList<Sent> sent = m_sentLog;
    bool changed = false;
    for (const Receipt& receipt : receipts) {
        const auto entry = std::find_if(sent.begin(), sent.end(),
                                        [&](const Sent& s) { return s.id && *s.id == receipt.id; });
        if (entry == sent.end())
            continue;
        const std::optional<double> delivered = sentLogTime(receipt.deliveredAt);
        const std::optional<double> seen = sentLogTime(receipt.seenAt);
        if (entry->deliveredAt != delivered || entry->seenAt != seen) {
            entry->deliveredAt = delivered;
            entry->seenAt = seen;
            changed = true;
        }
        // The friend saw the hello the mascot carried: it comes home a moment later.
        if (receipt.seenAt && m_trip && m_trip->id == receipt.id && m_life) {
            platform::Alarm* home = m_life->alarms.make(this);
            connect(home, &platform::Alarm::fired, this, [this, home, id = receipt.id] {
                home->deleteLater();
                comeBack(id);
            });
            home->start(homeAfterSeen);
        }
    }
    if (!changed)
        return;
    setSentLog(std::move(sent));
    save();
}

void Friends::reportSeen(const QString& id)
{
    m_seenToReport.append(id);
    save();
    flushSeen();
}

void Friends::flushSeen(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (m_seenToReport.isEmpty())
        return done();
    const QStringList batch = m_seenToReport.mid(0, seenBatch);
    answer(QStringLiteral("POST"), QStringLiteral("/v1/inbox/seen"), idsBody(batch), true,
           [self = QPointer(this), batch, done](Answer answer) {
               if (!self)
                   return;
               // A failed batch stays for a later flush; reports made meanwhile stay too.
               if (std::holds_alternative<QByteArray>(answer)) {
                   self->m_seenToReport.removeIf([&batch](const QString& id) { return batch.contains(id); });
                   self->save();
               }
               done();
           });
}

Friends::Shown Friends::shown(Hello hello)
{
    QList<Hello> waiting = m_waiting;
    waiting.removeIf([&hello](const Hello& one) { return one.id == hello.id; });
    setWaiting(std::move(waiting));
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
    QList<Visit> guestbook = m_guestbook;
    guestbook.prepend(std::move(visit));
    if (guestbook.size() > guestbookKept)
        guestbook.resize(guestbookKept);
    setGuestbook(std::move(guestbook));

    Shown result;
    if (const std::optional<Costume> costume = hello.costume ? Costume::fromRawValue(*hello.costume) : std::nullopt) {
        result.outcome = hello.outcome.value_or(hello.returned.value_or(false) ? GiftOutcome::backWithYou
                                                                               : GiftOutcome::yours);
        if ((result.outcome == GiftOutcome::yours || result.outcome == GiftOutcome::backWithYou) && m_life)
            m_life->inventory.reveal(*costume, Inventory::Giver{hello.from.id, hello.from.nickname,
                                                                hello.from.character, hello.from.costumes});
    }
    save();
    reportSeen(hello.id);
    result.shushed = m_shushedArrivals.remove(hello.id);
    return result;
}
