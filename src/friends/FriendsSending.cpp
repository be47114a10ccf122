#include "friends/FriendsSending.h"

#include "economy/MascotCharacter.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsPresence.h"
#include "friends/FriendsVisits.h"
#include "friends/ServerLink.h"
#include "ui/Settings.h"

#include "economy/Collectible.h"
#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "friends/SharedStat.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "text/PlainOrder.h"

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

void FriendsSending::deliver(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done)
{
    // The account answers on its own terms: this may be gone by then.
    m_account.syncProfile([self = QPointer(this), body = std::move(body), done = std::move(done)]() mutable {
        if (self)
            self->send(std::move(body), std::move(done));
    });
}

void FriendsSending::send(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done)
{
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
    connect(call, &ServerCall::lateReply, this, [this, body, at = m_state.now()](const QByteArray& reply) {
        if (const std::optional<Delivery> delivery = ServerLink::read<Delivery>(reply))
            noteLateSend(body, *delivery, at);
    });
}

void FriendsSending::noteLateSend(const QJsonObject& body, const Delivery& delivery, const QDateTime& at)
{
    const QList<Sent>& log = m_state.sentLog();
    if (std::any_of(log.cbegin(), log.cend(), [&delivery](const Sent& sent) { return sent.id == delivery.id; }))
        return;
    const auto text = [&body](const char* key) -> std::optional<QString> {
        const QJsonValue value = body.value(QLatin1StringView(key));
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    const bool gift = body.value(QLatin1StringView("kind")) == QLatin1StringView("gift");
    // A gift is logged with a wink, as the composer logs it.
    noteSent(Sent{.to = text("to").value_or(QString()),
                  .move = gift ? Mascot::rawValue(MascotAct::wink) : text("move").value_or(QString()),
                  .at = ReferenceDate::seconds(at),
                  .costume = gift ? text("costume") : std::nullopt,
                  .note = text("note"),
                  .id = delivery.id,
                  .deliveredAt = std::nullopt,
                  .seenAt = std::nullopt});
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
    QJsonObject body{{QStringLiteral("to"), person.id},
                     {QStringLiteral("kind"), QStringLiteral("hello")},
                     {QStringLiteral("move"), Mascot::rawValue(move)},
                     {QStringLiteral("place"), Visitor::rawValue(Visitor::Place::bottomRight)},
                     {QStringLiteral("note"), Note(Note::hi).rawValue()},
                     {QStringLiteral("replyTo"), *visit.id}};
    if (const auto entrance = entranceFor(move, Entrance::current(s.defaults, s.inventory)))
        body.insert(QStringLiteral("entrance"), *entrance);
    deliver(body, [this, person, move, id = *visit.id, done](std::variant<Delivered, Problem> answer) {
        if (auto* problem = std::get_if<Problem>(&answer))
            return done(std::move(*problem));
        const Delivered& delivered = std::get<Delivered>(answer);
        if (delivered.points) {
            s.inventory.setPoints(*delivered.points);
            s.inventory.save();
        }
        noteSent(Sent{.to = person.id,
                            .move = Mascot::rawValue(move),
                            .at = ReferenceDate::seconds(m_state.now()),
                            .costume = std::nullopt,
                            .note = Note(Note::hi).rawValue(),
                            .id = delivered.id,
                            .deliveredAt = std::nullopt,
                            .seenAt = std::nullopt});
        m_visits.setOff(person, delivered.id, delivered.arrives);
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
