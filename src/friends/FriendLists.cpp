#include "friends/FriendLists.h"

#include <utility>

#include "friends/DuelsRefresh.h"
#include "friends/ServerLink.h"
#include "friends/ServerPath.h"

#include <QTimer>

// Every action ends with the lists fetched again: the server's answer is their only source.

using Status = friendsrecords::Status;

FriendLists::FriendLists(ServerLink& link, FriendsState& state, DuelsRefresh* duels, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_duels(duels)
{
}

void FriendLists::refresh(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_state.me())
        return done();
    const int generation = m_link.generation();
    m_link.call<friendsrecords::Lists>(
        QStringLiteral("GET"), QStringLiteral("/v1/friends"), std::nullopt, true,
        [self = QPointer(this), generation, done](std::variant<friendsrecords::Lists, Problem> answer) {
            if (!self)
                return;
            FriendsState& state = self->m_state;
            if (auto* problem = std::get_if<Problem>(&answer)) {
                state.accountFailed(*problem);
                return done();
            }
            // The lists of an account this computer no longer holds.
            if (self->m_link.generation() != generation)
                return done();
            friendsrecords::Lists& lists = std::get<friendsrecords::Lists>(answer);
            state.setFriends(std::move(lists.friends));
            state.setIncoming(std::move(lists.incoming));
            state.setOutgoing(std::move(lists.outgoing));
            self->m_lastRefresh = state.now();
            const auto settled = [self, done] {
                if (!self)
                    return;
                if (self->m_state.status().kind != Status::Kind::busy)
                    self->m_state.setStatus({});
                self->m_state.save();
                done();
            };
            // The duels with the new set of friends come in the same step.
            if (self->m_duels)
                return self->m_duels->refreshDuels(settled);
            settled();
        });
}

void FriendLists::newCode(std::function<void(std::optional<QString>)> done)
{
    // An older request answering last would leave the dead code on the card and in invites.
    if (done)
        m_newCodeWaiting.append(std::move(done));
    if (m_newCodeRunning)
        return;
    m_newCodeRunning = true;
    emit newCodeRunningChanged();
    m_link.call<friendsrecords::MeReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/me/code"), std::nullopt, true,
        [self = QPointer(this)](std::variant<friendsrecords::MeReply, Problem> answer) {
            if (!self)
                return;
            if (auto* problem = std::get_if<Problem>(&answer)) {
                // A refusal of the token is told once the server has confirmed it, or not.
                return self->m_state.accountFailed(*problem, [self](const Problem& settled) {
                    if (self)
                        self->newCodeEnded(settled.message);
                });
            }
            self->m_state.heardMe(std::get<friendsrecords::MeReply>(answer).me);
            self->m_state.save();
            self->newCodeEnded(std::nullopt);
        });
}

void FriendLists::newCodeEnded(const std::optional<QString>& outcome)
{
    m_newCodeRunning = false;
    const auto waiting = std::exchange(m_newCodeWaiting, {});
    emit newCodeRunningChanged();
    for (const auto& told : waiting)
        told(outcome);
}

void FriendLists::add(const QString& code, std::function<void(std::variant<Added, Problem>)> done)
{
    // The friends screen keeps only what could be a code; nothing here changes it. A refusal is
    // the caller's to show: the account and the status stay as they are.
    m_link.call<friendsrecords::AddReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/friends"), QJsonObject{{QStringLiteral("code"), code}}, true,
        [self = QPointer(this), done](std::variant<friendsrecords::AddReply, Problem> answer) {
            if (!self)
                return;
            if (auto* problem = std::get_if<Problem>(&answer))
                return done(std::move(*problem));
            const Added added = Added::of(std::get<friendsrecords::AddReply>(answer));
            self->refresh([done, added] { done(added); });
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
    const auto failed = [self = QPointer(this), done](const Problem& problem) {
        if (!self)
            return;
        self->m_state.accountFailed(problem, [done](const Problem& settled) { done(settled.message); });
    };
    if (!path) {
        // An id that would change what the request does: nothing goes out.
        QTimer::singleShot(0, this, [this, failed] { failed(m_link.problem(ServerLink::Failure::offline())); });
        return;
    }
    m_link.answer(method, *path, std::nullopt, true, [self = QPointer(this), failed, done](ServerLink::Answer answer) {
        if (!self)
            return;
        if (auto* problem = std::get_if<Problem>(&answer))
            return failed(*problem);
        self->refresh([done] { done(std::nullopt); });
    });
}
