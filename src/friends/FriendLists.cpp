#include "friends/FriendLists.h"

#include <utility>

#include "friends/DuelsRefresh.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsSignIn.h"
#include "friends/FriendsState.h"
#include "friends/ListReads.h"
#include "friends/PeopleReplies.h"
#include "friends/ServerLink.h"
#include "friends/ServerPath.h"
#include "platform/Bound.h"

#include <QTimer>

// Every action ends with the lists fetched again: the server's answer is their only source.

using Status = friendsrecords::Status;

FriendLists::FriendLists(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, DuelsRefresh* duels,
                         QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_signIn(signIn), m_duels(duels),
      m_reads(new ListReads([this](std::function<void()> done) { fetch(std::move(done)); }, this))
{
}

void FriendLists::refresh(std::function<void()> done)
{
    m_reads->ask(std::move(done));
}

void FriendLists::fetch(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_state.me())
        return done();
    const int generation = m_link.generation();
    m_link.start<friendsrecords::Lists>(
        {QStringLiteral("GET"), QStringLiteral("/v1/friends"), std::nullopt, true}, this,
        [this, generation, done](std::variant<friendsrecords::Lists, Problem> answer) {
            if (auto* problem = std::get_if<Problem>(&answer)) {
                m_signIn.accountFailed(*problem);
                return done();
            }
            // The lists of an account this computer no longer holds.
            if (m_link.generation() != generation)
                return done();
            friendsrecords::Lists& lists = std::get<friendsrecords::Lists>(answer);
            m_state.setFriends(std::move(lists.friends));
            m_state.setIncoming(std::move(lists.incoming));
            m_state.setOutgoing(std::move(lists.outgoing));
            m_lastRefresh = m_state.now();
            // The duels answer on their own terms: heard while the lists live.
            const auto settled = platform::bound<>(this, [this, done] {
                if (m_state.status().kind != Status::Kind::busy)
                    m_state.setStatus({});
                m_state.save();
                done();
            });
            // The duels with the new set of friends come in the same step.
            if (m_duels)
                return m_duels->refreshDuels(settled);
            settled();
        });
}

void FriendLists::newCode(std::function<void(std::optional<QString>)> done)
{
    // One request at a time: an older request answering last would leave the dead code on the card
    // and in invites. Whoever asks while one runs hears how it ended.
    if (done)
        connect(this, &FriendLists::newCodeTold, this, std::move(done), Qt::SingleShotConnection);
    if (m_newCodeRunning)
        return;
    m_newCodeRunning = true;
    emit newCodeRunningChanged();
    m_link.start<friendsrecords::MeReply>(
        {QStringLiteral("POST"), QStringLiteral("/v1/me/code"), std::nullopt, true}, this,
        [this](std::variant<friendsrecords::MeReply, Problem> answer) {
            if (auto* problem = std::get_if<Problem>(&answer)) {
                // A refusal of the token is told once the server has confirmed it, or not.
                return m_signIn.accountFailed(*problem, this,
                                             [this](const Problem& settled) { newCodeEnded(settled.message); });
            }
            m_signIn.heardMe(std::get<friendsrecords::MeReply>(answer).me);
            m_state.save();
            newCodeEnded(std::nullopt);
        });
}

void FriendLists::newCodeEnded(const std::optional<QString>& outcome)
{
    m_newCodeRunning = false;
    // Told before the running state, so that one who asks again on hearing waits for a new request.
    emit newCodeTold(outcome);
    emit newCodeRunningChanged();
}

void FriendLists::add(const QString& code, std::function<void(std::variant<Added, Problem>)> done)
{
    // The friends screen keeps only what could be a code; nothing here changes it. A refusal is
    // the caller's to show: the account and the status stay as they are.
    m_link.start<friendsrecords::AddReply>(
        {QStringLiteral("POST"), QStringLiteral("/v1/friends"), QJsonObject{{QStringLiteral("code"), code}}, true},
        this, [this, done](std::variant<friendsrecords::AddReply, Problem> answer) {
            if (auto* problem = std::get_if<Problem>(&answer))
                return done(std::move(*problem));
            const Added added = Added::of(std::get<friendsrecords::AddReply>(answer));
            refresh([done, added] { done(added); });
        });
}

std::optional<QString> FriendLists::friendPath(const QString& id, QStringView action)
{
    return serverpath::with(u"/v1/friends/", id, action);
}

void FriendLists::accept(const Person& person, std::function<void(std::optional<QString>)> done)
{
    act(QStringLiteral("POST"), friendPath(person.id, u"/accept"), std::move(done));
}

void FriendLists::block(const Person& person, std::function<void(std::optional<QString>)> done)
{
    act(QStringLiteral("POST"), friendPath(person.id, u"/block"), std::move(done));
}

void FriendLists::act(const QString& method, const std::optional<QString>& path,
                      std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    const auto failed = [this, done](const Problem& problem) {
        m_signIn.accountFailed(problem, this, [done](const Problem& settled) { done(settled.message); });
    };
    if (!path) {
        // An id that would change what the request does: nothing goes out.
        QTimer::singleShot(0, this, [this, failed] { failed(m_link.problem(ServerLink::Failure::offline())); });
        return;
    }
    auto* call = new ServerCall(m_link, {method, *path, std::nullopt, true}, this);
    connect(call, &ServerCall::finished, this, [this, failed, done](const ServerCall::Answer& answer) {
        if (auto* problem = std::get_if<Problem>(&answer))
            return failed(*problem);
        refresh([done] { done(std::nullopt); });
    });
    call->start();
}
