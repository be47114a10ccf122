#include "friends/Friends.h"

#include "economy/Collectible.h"
#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "friends/SharedStat.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "text/PlainOrder.h"

#include <algorithm>

// The sending side: what the user may send, the send itself and its record, the answer to a
// visit, and a past visit shown again.

namespace {

constexpr int sentLogKept = 50;

// Higher first: the built-in notes last.
int noteRank(Note note)
{
    const std::optional<Rarity> rarity = note.rarity();
    return rarity ? int(*rarity) + 1 : 0;
}

} // namespace

const QList<MascotAct>& Friends::everyonesMoves()
{
    static const QList<MascotAct> moves{MascotAct::wink, MascotAct::grin, MascotAct::nod};
    return moves;
}

QList<MascotAct> Friends::sendable() const
{
    QList<MascotAct> owned;
    for (const MascotAct act : Mascot::allActs())
        if (!everyday(act) && act != MascotAct::smooch && m_life && m_life->inventory.owns(Collectible(act).id()))
            owned.append(act);
    std::stable_sort(owned.begin(), owned.end(), [](MascotAct a, MascotAct b) {
        return Collectible(a).rarity() > Collectible(b).rarity();
    });
    return everyonesMoves() + owned;
}

QList<MascotAct> Friends::notYetSendable() const
{
    const Language language = Language::interface(s.defaults);
    QList<std::pair<MascotAct, QString>> locked;
    for (const MascotAct act : Mascot::allActs())
        if (!everyday(act) && act != MascotAct::smooch && !(m_life && m_life->inventory.owns(Collectible(act).id())))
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

QList<Note> Friends::sayable(Note::Kind kind) const
{
    QList<Note> notes;
    for (const Note note : Note::allCases())
        if (note.kind() == kind && (note.isFree() || (m_life && m_life->inventory.owns(Collectible(note).id()))))
            notes.append(note);
    std::stable_sort(notes.begin(), notes.end(), [](Note a, Note b) { return noteRank(a) > noteRank(b); });
    return notes;
}

QList<Costume> Friends::giftable() const
{
    const Language language = Language::interface(s.defaults);
    QList<std::pair<Costume, QString>> owned;
    for (const Costume costume : Costume::allCases())
        if (m_life && m_life->inventory.owns(Collectible(costume).id()))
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

std::optional<Friends::Person> Friends::friendWithId(const std::optional<QString>& id) const
{
    const auto it = std::find_if(m_friends.cbegin(), m_friends.cend(), [&id](const Person& p) { return id == p.id; });
    return it == m_friends.cend() ? std::nullopt : std::optional(*it);
}

std::optional<QString> Friends::entranceFor(MascotAct move, Entrance way)
{
    if (way == Entrance::beam || move == MascotAct::peekIn || move == MascotAct::backIn || move == MascotAct::fallIn)
        return std::nullopt;
    return way.rawValue();
}

void Friends::deliver(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done)
{
    syncProfile([self = QPointer(this), body = std::move(body), done = std::move(done)]() mutable {
        if (!self)
            return;
        if (self->m_model && sharedstat::chosen(self->s.defaults).contains(SharedStat::online))
            body.insert(QStringLiteral("look"), friendsrecords::look::rawValue(self->lookNow()));
        self->call<Delivery>(QStringLiteral("POST"), QStringLiteral("/v1/send"), body, true,
                             [done](std::variant<Delivery, Problem> answer) {
                                 if (auto* problem = std::get_if<Problem>(&answer))
                                     return done(std::move(*problem));
                                 const Delivery& delivery = std::get<Delivery>(answer);
                                 done(Delivered{delivery.id, saturating::dateFromMs(delivery.deliverAfter),
                                                delivery.points});
                             });
    });
}

void Friends::noteSent(Sent sent)
{
    m_lastExchange = now();
    QList<Sent> log = m_sentLog;
    log.prepend(std::move(sent));
    if (log.size() > sentLogKept)
        log.resize(sentLogKept);
    setSentLog(std::move(log));
    save();
}

void Friends::reply(const Visit& visit, std::function<void(std::variant<QDateTime, Problem>)> done)
{
    const std::optional<Person> friendOf = friendWithId(visit.from);
    if (!visit.id || !friendOf)
        return done(problem(QStringLiteral("not_friends")));
    const Person person = *friendOf;
    const std::optional<MascotAct> favourite = favorite();
    const MascotAct move = favourite && *favourite != MascotAct::smooch ? *favourite : MascotAct::wink;
    QJsonObject body{{QStringLiteral("to"), person.id},
                     {QStringLiteral("kind"), QStringLiteral("hello")},
                     {QStringLiteral("move"), Mascot::rawValue(move)},
                     {QStringLiteral("place"), Visitor::rawValue(Visitor::Place::bottomRight)},
                     {QStringLiteral("note"), Note(Note::hi).rawValue()},
                     {QStringLiteral("replyTo"), *visit.id}};
    if (m_life)
        if (const auto entrance = entranceFor(move, Entrance::current(s.defaults, m_life->inventory)))
            body.insert(QStringLiteral("entrance"), *entrance);
    deliver(body, [self = QPointer(this), person, move, id = *visit.id, done](std::variant<Delivered, Problem> answer) {
        if (!self)
            return;
        if (auto* problem = std::get_if<Problem>(&answer))
            return done(std::move(*problem));
        const Delivered& delivered = std::get<Delivered>(answer);
        if (delivered.points && self->m_life) {
            self->m_life->inventory.setPoints(*delivered.points);
            self->m_life->inventory.save();
        }
        self->noteSent(Sent{.to = person.id,
                            .move = Mascot::rawValue(move),
                            .at = ReferenceDate::seconds(self->now()),
                            .costume = std::nullopt,
                            .note = Note(Note::hi).rawValue(),
                            .id = delivered.id,
                            .deliveredAt = std::nullopt,
                            .seenAt = std::nullopt});
        self->setOff(person, delivered.id, delivered.arrives);
        // Looked up again: the guestbook may have changed while the send was on its way.
        QList<Visit> guestbook = self->m_guestbook;
        const auto entry = std::find_if(guestbook.begin(), guestbook.end(), [&id](const Visit& v) { return v.id == id; });
        if (entry != guestbook.end()) {
            entry->replied = true;
            self->setGuestbook(std::move(guestbook));
            self->save();
        }
        done(delivered.arrives);
    });
}

QObject* Friends::replay(const Visit& visit)
{
    const std::optional<Person> friendOf = friendWithId(visit.from);
    Hello hello;
    hello.id = QStringLiteral("replay");
    hello.kind = visit.costume ? QStringLiteral("gift") : QStringLiteral("hello");
    hello.sentAt = double(now().toMSecsSinceEpoch());
    if (!visit.costume)
        hello.move = visit.move;
    hello.costume = visit.costume;
    hello.note = visit.note;
    hello.entrance = visit.entrance;
    hello.from.id = visit.from.value_or(QStringLiteral("replay"));
    hello.from.nickname = visit.nickname;
    if (friendOf) {
        hello.from.character = friendOf->character;
        hello.from.costumes = friendOf->costumes;
        hello.from.lamp = friendOf->lamp;
        hello.from.favorite = friendOf->favorite;
    } else {
        hello.from.character = visit.character;
    }
    if (!m_life || !m_life->showVisitor)
        return nullptr;
    const std::optional<GiftOutcome> outcome = visit.costume ? std::optional(GiftOutcome::yours) : std::nullopt;
    return m_life->showVisitor(hello, outcome, true, false, [] {});
}
