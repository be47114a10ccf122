#include "games/Duels.h"

#include "economy/Inventory.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileRecord.h"
#include "friends/ServerPath.h"
#include "games/DuelWords.h"
#include "mascot/MascotNews.h"
#include "talk/SocialTalk.h"

#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

// How long the mascot may still tell each piece of duel news, in seconds.
constexpr double challengeKept = 21600;
constexpr double finishKept = 43200;
constexpr double declineKept = 1800;

} // namespace

Duels::Duels(ServerLink& link, const FriendsState& state, std::optional<Life> life, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_life(std::move(life))
{
    // Duels are played between friends: leaving friends, or the account going, ends them here.
    connect(&state, &FriendsState::meChanged, this, [this] {
        if (!m_state.isJoined())
            forget();
    });
    connect(&state, &FriendsState::listsDropped, this, &Duels::forget);
}

void Duels::forget()
{
    // A later list, under an account joined again, is news to no one.
    m_heardOnce = false;
    if (m_duels.isEmpty())
        return;
    m_duels.clear();
    emit changed();
}

QSet<QString> Duels::waitingOnYou() const
{
    QSet<QString> ids;
    for (const Duel& duel : m_duels)
        if (duel.yourMove())
            ids.insert(duel.with);
    return ids;
}

std::optional<Duels::Duel> Duels::duelWith(const QString& friendId) const
{
    const Duel* any = nullptr;
    for (const Duel& duel : m_duels) {
        if (duel.with != friendId)
            continue;
        if (duel.is(Duel::State::asked) || duel.is(Duel::State::on))
            return duel;
        if (!any)
            any = &duel;
    }
    return any ? std::optional(*any) : std::nullopt;
}

std::optional<Duels::Duel> Duels::duel(const QString& id) const
{
    for (const Duel& duel : m_duels)
        if (duel.id == id)
            return duel;
    return std::nullopt;
}

void Duels::refresh(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_state.isJoined())
        return done();
    m_link.start<std::optional<duelrecords::List>>(
        {QStringLiteral("GET"), QStringLiteral("/v1/duels"), std::nullopt, true}, this,
        [this, done](std::variant<std::optional<duelrecords::List>, Problem> reply) {
            auto* list = std::get_if<std::optional<duelrecords::List>>(&reply);
            // A list asked for before leaving friends comes too late to show.
            if (list && *list && m_state.isJoined()) {
                // Said once: the list is asked for again and again.
                if ((*list)->repeated && !std::exchange(m_toldRepeated, true))
                    qWarning("Vantel: the server listed a duel twice; the first of each is kept");
                heard(std::move((*list)->duels));
            }
            done();
        });
}

void Duels::loadRecord(const QString& friendId, std::function<void()> done)
{
    if (!done)
        done = [] {};
    const std::optional<QString> path = serverpath::with(u"/v1/duels/with/", friendId);
    if (!m_state.me() || !path)
        return done();
    m_link.start<std::optional<Record>>(
        {QStringLiteral("GET"), *path, std::nullopt, true}, this,
        [this, friendId, done](std::variant<std::optional<Record>, Problem> reply) {
            auto* record = std::get_if<std::optional<Record>>(&reply);
            if (record && *record) {
                auto held = m_records.constFind(friendId);
                if (held == m_records.cend() || *held != **record) {
                    m_records.insert(friendId, std::move(**record));
                    emit changed();
                }
            }
            done();
        });
}

// A POST whose reply is read as a record; a failure (a path that could not be built included, for
// which nothing is sent) fetches the list again before it is told.
template <typename T>
void Duels::post(const std::optional<QString>& path, const std::optional<QJsonObject>& body,
                 std::function<void(std::variant<T, Problem>)> done)
{
    const auto failed = [this, done](Problem problem) {
        refresh([done, problem = std::move(problem)] { done(problem); });
    };
    if (!path)
        return failed(m_link.problem(ServerLink::Failure::offline()));
    m_link.start<T>({QStringLiteral("POST"), *path, body, true}, this, [done, failed](std::variant<T, Problem> reply) {
        if (auto* problem = std::get_if<Problem>(&reply))
            return failed(std::move(*problem));
        done(std::move(reply));
    });
}

// The reply's duel taken into the list, then the caller told of success; a problem told as it is.
std::function<void(std::variant<duelrecords::One, Duels::Problem>)> Duels::taking(Done done)
{
    return [this, done = std::move(done)](std::variant<duelrecords::One, Problem> reply) {
        if (auto* problem = std::get_if<Problem>(&reply))
            return done(std::move(*problem));
        take(std::get<duelrecords::One>(std::move(reply)).duel);
        done(std::nullopt);
    };
}

void Duels::challenge(const friendsrecords::Person& person, Done done)
{
    post<duelrecords::One>(QStringLiteral("/v1/duels"), QJsonObject{{QStringLiteral("to"), person.id}},
                           taking(std::move(done)));
}

void Duels::answer(const Duel& duel, bool yes, Done done)
{
    post<duelrecords::One>(serverpath::with(u"/v1/duels/", duel.id, yes ? u"/accept" : u"/decline"), std::nullopt,
                           taking(std::move(done)));
}

void Duels::aim(const Duel& duel, std::function<void(std::variant<Duel, Problem>)> done)
{
    post<duelrecords::One>(serverpath::with(u"/v1/duels/", duel.id, u"/aim"), std::nullopt,
                           [this, done](std::variant<duelrecords::One, Problem> reply) {
                               if (auto* problem = std::get_if<Problem>(&reply))
                                   return done(std::move(*problem));
                               Duel aimed = std::get<duelrecords::One>(std::move(reply)).duel;
                               take(aimed);
                               done(std::move(aimed));
                           });
}

void Duels::timeUp(const Duel& duel, std::function<void(std::variant<Thrown, Problem>)> done)
{
    post<Thrown>(serverpath::with(u"/v1/duels/", duel.id, u"/throw"), QJsonObject{{QStringLiteral("timeout"), true}},
                 std::move(done));
}

void Duels::toss(const Duel& duel, double power, QPointF direction,
                 std::function<void(std::variant<Thrown, Problem>)> done)
{
    post<Thrown>(serverpath::with(u"/v1/duels/", duel.id, u"/throw"),
                 QJsonObject{{QStringLiteral("power"), power},
                             {QStringLiteral("dx"), direction.x()},
                             {QStringLiteral("dy"), direction.y()}},
                 std::move(done));
}

void Duels::landed(const Thrown& thrown)
{
    take(thrown.duel);
    if (!thrown.duel.is(Duel::State::done) || thrown.duel.prize.value_or(0) < 1 || !m_life)
        return;
    // The prize is the server's: the wallet asks for it once this call is over.
    QMetaObject::invokeMethod(
        this, [this] { m_life->wallet.sync(); }, Qt::QueuedConnection);
}

void Duels::take(Duel duel)
{
    QList<Duel> list = m_duels;
    list.removeIf([&](const Duel& held) { return held.id == duel.id; });
    list.prepend(std::move(duel));
    std::stable_sort(list.begin(), list.end(),
                     [](const Duel& a, const Duel& b) { return a.createdAt > b.createdAt; });
    heard(std::move(list));
}

void Duels::heard(QList<Duel> duels)
{
    QHash<QString, Duel> before;
    for (const Duel& duel : std::as_const(m_duels))
        before.insert(duel.id, duel);
    if (duels != m_duels) {
        m_duels = std::move(duels);
        emit changed();
    }
    const bool first = !m_heardOnce;
    m_heardOnce = true;
    if (first || m_duels.isEmpty() || !m_life)
        return;
    for (const Duel& duel : std::as_const(m_duels)) {
        const auto held = before.constFind(duel.id);
        tell(duel, held == before.cend() ? std::nullopt : std::optional(*held));
    }
}

void Duels::tell(const Duel& duel, const std::optional<Duel>& before)
{
    const QList<friendsrecords::Person>& friends = m_state.friends();
    const auto person = std::find_if(friends.cbegin(), friends.cend(),
                                     [&](const friendsrecords::Person& p) { return p.id == duel.with; });
    if (person == friends.cend())
        return;
    const Life& life = *m_life;
    const Language language = Language::mascot(life.defaults);
    const bool turkish = language == Language::turkish;
    const SocialTalk::Name name(person->nickname, language);
    const auto say = [&](double keep, const QStringList& lines) { life.news.tell(QStringLiteral("duel"), keep, lines); };
    const bool wasAsked = before && before->is(Duel::State::asked);
    switch (duel.state().value_or(Duel::State::withdrawn)) {
    case Duel::State::asked:
        if (!before && !duel.challenger)
            say(challengeKept, DuelWords::asked(name, turkish, life.words, life.defaults));
        break;
    case Duel::State::on:
        if (wasAsked && duel.challenger)
            say(challengeKept, DuelWords::accepted(name, turkish, life.words, life.defaults));
        break;
    case Duel::State::declined:
        if (wasAsked && duel.challenger)
            say(declineKept, DuelWords::declined(name, turkish, life.words, life.defaults));
        break;
    case Duel::State::done: {
        if (!before || before->is(Duel::State::done))
            break;
        QMetaObject::invokeMethod(
            this, [this, id = duel.with] { loadRecord(id); }, Qt::QueuedConnection);
        const qint64 mine = duelrecords::total(duel.mine), theirs = duelrecords::total(duel.theirs);
        if (mine > theirs)
            say(finishKept, DuelWords::won(name, duel.prize.value_or(0), turkish, life.words, life.defaults));
        else if (mine < theirs)
            say(finishKept, DuelWords::lost(name, turkish, life.words, life.defaults));
        else
            say(finishKept, DuelWords::draw(name, turkish, life.words, life.defaults));
        break;
    }
    case Duel::State::withdrawn:
    case Duel::State::expired:
        break;
    }
}
