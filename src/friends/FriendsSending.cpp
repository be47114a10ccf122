#include "friends/FriendsSending.h"

#include "catalog/MascotCharacter.h"
#include "friends/FriendLook.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsPresence.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"
#include "friends/FriendsVisits.h"
#include "friends/SendRequest.h"
#include "friends/SentRecord.h"
#include "friends/ServerLink.h"
#include "friends/VisitRecord.h"
#include "ui/Settings.h"

#include "catalog/Collectible.h"
#include "catalog/MascotAct.h"
#include "economy/Inventory.h"
#include "friends/SharedStat.h"
#include "platform/Bound.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "text/PlainOrder.h"

#include <QUuid>

#include <algorithm>
#include <array>

// The sending side: what the user may send, the send itself and its record, the answer to a
// visit, and a past visit shown again.

namespace {

constexpr int sentLogKept = 50;

// The moves every user can perform without owning them.
constexpr std::array builtInMoves{
    MascotAct::glance, MascotAct::tilt,  MascotAct::wink,      MascotAct::curious, MascotAct::grin,
    MascotAct::lookAround, MascotAct::squint, MascotAct::yawn, MascotAct::droop,   MascotAct::nodOff,
    MascotAct::sigh,   MascotAct::mumble, MascotAct::nod,      MascotAct::headShake, MascotAct::peek,
    MascotAct::snort,  MascotAct::sulk,  MascotAct::mmph,      MascotAct::shade,   MascotAct::peer,
};

// Higher first: the built-in notes last.
int noteRank(Note note)
{
    const std::optional<Rarity> rarity = note.rarity();
    return rarity ? int(*rarity) + 1 : 0;
}

} // namespace

using friendsrecords::Delivery;

FriendsSending::FriendsSending(ServerLink& link, FriendsState& state, FriendsAccount& account,
                               FriendsPresence& presence, FriendsVisits& visits, Services services, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_account(account), m_presence(presence), m_visits(visits),
      s(services)
{
}

bool FriendsSending::everyday(MascotAct act)
{
    return std::find(builtInMoves.begin(), builtInMoves.end(), act) != builtInMoves.end();
}


const QList<MascotAct>& FriendsSending::everyonesMoves()
{
    static const QList<MascotAct> moves{MascotAct::wink, MascotAct::grin, MascotAct::nod};
    return moves;
}

QList<MascotAct> FriendsSending::sendable() const
{
    QList<MascotAct> owned;
    for (const MascotAct act : Mascot::allActs())
        if (!everyday(act) && act != MascotAct::smooch && s.inventory.owns(Collectible(act).id()))
            owned.append(act);
    std::stable_sort(owned.begin(), owned.end(), [](MascotAct a, MascotAct b) {
        return Collectible(a).rarity() > Collectible(b).rarity();
    });
    return everyonesMoves() + owned;
}

QList<MascotAct> FriendsSending::notYetSendable() const
{
    const Language language = Language::interface(s.defaults);
    QList<std::pair<MascotAct, QString>> locked;
    for (const MascotAct act : Mascot::allActs())
        if (!everyday(act) && act != MascotAct::smooch && !(s.inventory.owns(Collectible(act).id())))
            locked.append({act, Mascot::title(act, language, s.translations, s.words)});
    std::stable_sort(locked.begin(), locked.end(), [](const auto& a, const auto& b) {
        const Rarity ra = Collectible(a.first).rarity(), rb = Collectible(b.first).rarity();
        return ra != rb ? ra < rb : plainLess(a.second, b.second);
    });
    QList<MascotAct> acts;
    for (const auto& [act, title] : locked)
        acts.append(act);
    return acts;
}

QList<Note> FriendsSending::sayable(Note::Kind kind) const
{
    QList<Note> notes;
    for (const Note note : Note::allCases())
        if (note.kind() == kind && (note.isFree() || (s.inventory.owns(Collectible(note).id()))))
            notes.append(note);
    std::stable_sort(notes.begin(), notes.end(), [](Note a, Note b) { return noteRank(a) > noteRank(b); });
    return notes;
}

QList<Costume> FriendsSending::giftable() const
{
    const Language language = Language::interface(s.defaults);
    QList<std::pair<Costume, QString>> owned;
    for (const Costume costume : Costume::allCases())
        if (s.inventory.owns(Collectible(costume).id()))
            owned.append({costume, Collectible(costume).title(language, s.translations, s.words)});
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
        const Rarity ra = rarityOf(a.first), rb = rarityOf(b.first);
        return ra != rb ? ra > rb : plainLess(a.second, b.second);
    });
    QList<Costume> costumes;
    for (const auto& [costume, title] : owned)
        costumes.append(costume);
    return costumes;
}

std::optional<FriendsSending::Person> FriendsSending::friendWithId(const std::optional<QString>& id) const
{
    const auto it = std::find_if(m_state.friends().cbegin(), m_state.friends().cend(), [&id](const Person& p) { return id == p.id; });
    return it == m_state.friends().cend() ? std::nullopt : std::optional(*it);
}

std::optional<QString> FriendsSending::entranceFor(MascotAct move, Entrance way)
{
    if (way == Entrance::beam || move == MascotAct::peekIn || move == MascotAct::backIn || move == MascotAct::fallIn)
        return std::nullopt;
    return way.rawValue();
}

QJsonObject FriendsSending::bodyOf(const SendRequest& request)
{
    QJsonObject body{{QStringLiteral("to"), request.to.id},
                     {QStringLiteral("kind"), request.gift ? QStringLiteral("gift") : QStringLiteral("hello")}};
    if (request.gift) {
        body.insert(QStringLiteral("costume"), request.gift->rawValue());
    } else {
        body.insert(QStringLiteral("move"), Mascot::rawValue(request.move));
    }
    body.insert(QStringLiteral("place"), Visitor::rawValue(request.place));
    if (!request.gift)
        if (const auto entrance = entranceFor(request.move, request.entrance))
            body.insert(QStringLiteral("entrance"), *entrance);
    if (request.note)
        body.insert(QStringLiteral("note"), request.note->rawValue());
    if (request.replyTo)
        body.insert(QStringLiteral("replyTo"), *request.replyTo);
    if (request.quick)
        body.insert(QStringLiteral("quick"), true);
    return body;
}

FriendsSending::Sent FriendsSending::sentOf(const QJsonObject& body, double at, std::optional<QString> id)
{
    const auto text = [&body](const char* key) -> std::optional<QString> {
        const QJsonValue value = body.value(QLatin1StringView(key));
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    const bool gift = body.value(QLatin1StringView("kind")) == QLatin1StringView("gift");
    // A gift is logged with a wink: the log has no move of its own for one.
    return Sent{.to = text("to").value_or(QString()),
                .move = gift ? Mascot::rawValue(MascotAct::wink) : text("move").value_or(QString()),
                .at = at,
                .costume = gift ? text("costume") : std::nullopt,
                .note = text("note"),
                .id = std::move(id),
                .deliveredAt = std::nullopt,
                .seenAt = std::nullopt,
                .attempt = std::nullopt};
}

std::variant<FriendsSending::Send*, FriendsSending::Problem> FriendsSending::send(SendRequest request)
{
    if (request.price && !(s.inventory.serverBacked() && s.inventory.points() >= *request.price))
        return m_link.problem(QStringLiteral("points"));
    if (request.gift && !s.inventory.give(*request.gift))
        return m_link.problem(QStringLiteral("not_yours"));
    // Logged before it is asked: a send cut short by a crash may have gone all the same, and the
    // user is shown that it may have.
    const QString attempt = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QJsonObject body = bodyOf(request);
    Sent tried = sentOf(body, ReferenceDate::seconds(m_state.now()), std::nullopt);
    tried.attempt = attempt;
    noteSent(std::move(tried));
    auto* send = new Send(this);
    post(body, attempt, [this, send, request, body, attempt](std::variant<Delivered, Problem> answer) {
        send->deleteLater();
        if (auto* problem = std::get_if<Problem>(&answer)) {
            if (request.gift)
                giftBack(*request.gift, attempt, problem->reason);
            else if (problem->reason != QLatin1StringView("offline"))
                forget(attempt);
            emit send->refused(*problem);
            return;
        }
        const Delivered& delivered = std::get<Delivered>(answer);
        // A hello's reply sets the wallet's points; a gift's leaves them to the wallet's next read.
        if (!request.gift && delivered.points) {
            s.inventory.setPoints(*delivered.points);
            s.inventory.save();
        }
        // Taken out of the log meanwhile (fifty sends since, or a new log): logged anew.
        if (!settle(attempt, delivered.id))
            noteSent(sentOf(body, ReferenceDate::seconds(m_state.now()), delivered.id));
        m_visits.setOff(request.to, delivered.id, delivered.arrives);
        emit send->sent(delivered);
    });
    return send;
}

void FriendsSending::giftBack(Costume gift, const QString& attempt, const QString& reason)
{
    if (reason != QLatin1StringView("offline")) {
        forget(attempt);
        s.inventory.takeBack(gift);
        return;
    }
    // The reply was lost on the way or the server was out of reach: it may have taken the gift.
    // The wallet is asked; the costume comes back when the server still counts it as the user's,
    // or when the server could not be asked either.
    const int heard = s.inventory.walletsHeard();
    s.inventory.sync(platform::bound<>(this, [this, gift, attempt, heard] {
        const bool asked = s.inventory.walletsHeard() > heard;
        if (!asked) {
            s.inventory.takeBack(gift);
            return;
        }
        const bool kept = s.inventory.owns(Collectible(gift).id());
        if (kept) {
            forget(attempt);
            s.inventory.takeBack(gift);
        } else {
            settle(attempt, {});
        }
    }));
}

bool FriendsSending::settle(const QString& attempt, const QString& id)
{
    QList<Sent> log = m_state.sentLog();
    const auto entry = std::find_if(log.begin(), log.end(), [&attempt](const Sent& sent) { return sent.attempt == attempt; });
    if (entry == log.end())
        return false;
    if (!id.isEmpty())
        entry->id = id;
    entry->attempt.reset();
    m_state.setSentLog(std::move(log));
    m_state.save();
    return true;
}

void FriendsSending::forget(const QString& attempt)
{
    QList<Sent> log = m_state.sentLog();
    if (log.removeIf([&attempt](const Sent& sent) { return sent.attempt == attempt; }) == 0)
        return;
    m_state.setSentLog(std::move(log));
    m_state.save();
}

void FriendsSending::deliver(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done)
{
    post(std::move(body), std::nullopt, std::move(done));
}

void FriendsSending::post(QJsonObject body, const std::optional<QString>& attempt,
                          std::function<void(std::variant<Delivered, Problem>)> done)
{
    // The profile goes first, so the friend sees the sender as they are now.
    ServerCall* sync = m_account.profileSync();
    connect(sync, &ServerCall::finished, this, [this, body = std::move(body), attempt, done = std::move(done)]() mutable {
        if (m_state.model() && sharedstat::chosen(s.defaults).contains(SharedStat::online))
            body.insert(QStringLiteral("look"), friendsrecords::look::rawValue(m_presence.lookNow()));
        ServerCall* call = m_link.start<Delivery>(
            {QStringLiteral("POST"), QStringLiteral("/v1/send"), body, true}, this,
            [done = std::move(done)](std::variant<Delivery, Problem> answer) {
                if (auto* problem = std::get_if<Problem>(&answer))
                    return done(std::move(*problem));
                const Delivery& delivery = std::get<Delivery>(answer);
                done(Delivered{delivery.id, saturating::dateFromMs(delivery.deliverAfter), delivery.points});
            });
        // A send given up may have gone all the same: its reply, should it come, is logged.
        connect(call, &ServerCall::lateReply, this, [this, body, attempt, at = m_state.now()](const QByteArray& reply) {
            if (const std::optional<Delivery> delivery = ServerLink::read<Delivery>(reply))
                noteLateSend(body, attempt, *delivery, at);
        });
    });
    sync->start();
}

void FriendsSending::noteLateSend(const QJsonObject& body, const std::optional<QString>& attempt,
                                  const Delivery& delivery, const QDateTime& at)
{
    const QList<Sent>& log = m_state.sentLog();
    if (std::any_of(log.cbegin(), log.cend(), [&delivery](const Sent& sent) { return sent.id == delivery.id; }))
        return;
    if (attempt && settle(*attempt, delivery.id))
        return;
    noteSent(sentOf(body, ReferenceDate::seconds(at), delivery.id));
}

void FriendsSending::noteSent(Sent sent)
{
    m_state.exchanged();
    QList<Sent> log = m_state.sentLog();
    log.prepend(std::move(sent));
    if (log.size() > sentLogKept)
        log.resize(sentLogKept);
    m_state.setSentLog(std::move(log));
    m_state.save();
}

void FriendsSending::reply(const Visit& visit, std::function<void(std::variant<QDateTime, Problem>)> done)
{
    const std::optional<Person> friendOf = friendWithId(visit.from);
    if (!visit.id || !friendOf)
        return done(m_link.problem(QStringLiteral("not_friends")));
    const Person person = *friendOf;
    const std::optional<MascotAct> favourite = m_account.favorite();
    const MascotAct move = favourite && *favourite != MascotAct::smooch ? *favourite : MascotAct::wink;
    const auto started = send({.to = person,
                               .move = move,
                               .gift = std::nullopt,
                               .note = Note(Note::hi),
                               .place = Visitor::Place::bottomRight,
                               .entrance = s.inventory.entrance(s.defaults),
                               .quick = false,
                               .replyTo = *visit.id,
                               .price = std::nullopt});
    if (const auto* problem = std::get_if<Problem>(&started))
        return done(*problem);
    Send* sending = std::get<Send*>(started);
    connect(sending, &Send::refused, this, [done](const Problem& problem) { done(problem); });
    connect(sending, &Send::sent, this, [this, id = *visit.id, done](const Delivered& delivered) {
        // Looked up again: the guestbook may have changed while the send was on its way.
        QList<Visit> guestbook = m_state.guestbook();
        const auto entry = std::find_if(guestbook.begin(), guestbook.end(), [&id](const Visit& v) { return v.id == id; });
        if (entry != guestbook.end()) {
            entry->replied = true;
            m_state.setGuestbook(std::move(guestbook));
            m_state.save();
        }
        done(delivered.arrives);
    });
}
