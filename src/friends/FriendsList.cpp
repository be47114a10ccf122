#include "friends/Friends.h"

#include "friends/ServerPath.h"

#include <QTimer>

// The friend lists, fetched whole and stored as the server sends them, and the user's actions on
// them: a new code, adding by code, accepting, blocking and the removals. Every action ends with
// the lists fetched again: the server's answer is their only source.

void Friends::accountFailed(const Problem& problem)
{
    if (problem.reason == QLatin1StringView("signed_out"))
        forget();
    if (problem.reason == QLatin1StringView("offline"))
        setStatus({Status::Kind::offline, {}});
    else
        setStatus({Status::Kind::failed, problem.message});
}

void Friends::refresh(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_me)
        return done();
    const int generation = m_generation;
    call<Lists>(QStringLiteral("GET"), QStringLiteral("/v1/friends"), std::nullopt, true,
                [self = QPointer(this), generation, done](std::variant<Lists, Problem> answer) {
                    if (!self)
                        return;
                    if (auto* problem = std::get_if<Problem>(&answer)) {
                        self->accountFailed(*problem);
                        return done();
                    }
                    // The lists of an account this computer no longer holds.
                    if (self->m_generation != generation)
                        return done();
                    Lists& lists = std::get<Lists>(answer);
                    self->setFriends(std::move(lists.friends));
                    self->setIncoming(std::move(lists.incoming));
                    self->setOutgoing(std::move(lists.outgoing));
                    self->m_lastRefresh = self->now();
                    const auto settled = [self, done] {
                        if (!self)
                            return;
                        if (self->m_status.kind != Status::Kind::busy)
                            self->setStatus({});
                        self->save();
                        done();
                    };
                    // The duels with the new set of friends come in the same step.
                    if (self->m_life && self->m_life->refreshDuels)
                        return self->m_life->refreshDuels(settled);
                    settled();
                });
}

void Friends::newCode(std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    call<MeReply>(QStringLiteral("POST"), QStringLiteral("/v1/me/code"), std::nullopt, true,
                  [self = QPointer(this), done](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      if (auto* problem = std::get_if<Problem>(&answer)) {
                          self->accountFailed(*problem);
                          return done(problem->message);
                      }
                      self->heardMe(std::get<MeReply>(answer).me);
                      self->save();
                      done(std::nullopt);
                  });
}

void Friends::add(const QString& code, std::function<void(std::variant<Added, Problem>)> done)
{
    // The friends screen keeps only what could be a code; nothing here changes it. A refusal is
    // the caller's to show: the account and the status stay as they are.
    call<AddReply>(QStringLiteral("POST"), QStringLiteral("/v1/friends"), QJsonObject{{QStringLiteral("code"), code}},
                   true, [self = QPointer(this), done](std::variant<AddReply, Problem> answer) {
                       if (!self)
                           return;
                       if (auto* problem = std::get_if<Problem>(&answer))
                           return done(std::move(*problem));
                       const Added added = Added::of(std::get<AddReply>(answer));
                       self->refresh([done, added] { done(added); });
                   });
}

std::optional<QString> Friends::friendPath(const QString& id, QStringView action)
{
    return serverpath::with(u"/v1/friends/", id, action);
}

void Friends::accept(const Person& person, std::function<void(std::optional<QString>)> done)
{
    act(QStringLiteral("POST"), friendPath(person.id, u"/accept"), std::move(done));
}

void Friends::block(const Person& person, std::function<void(std::optional<QString>)> done)
{
    act(QStringLiteral("POST"), friendPath(person.id, u"/block"), std::move(done));
}

void Friends::act(const QString& method, const std::optional<QString>& path,
                  std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    const auto failed = [self = QPointer(this), done](const Problem& problem) {
        if (!self)
            return;
        self->accountFailed(problem);
        done(problem.message);
    };
    if (!path) {
        // An id that would change what the request does: nothing goes out.
        QTimer::singleShot(0, this, [this, failed] { failed(problem(Failure::offline())); });
        return;
    }
    answer(method, *path, std::nullopt, true, [self = QPointer(this), failed, done](Answer answer) {
        if (!self)
            return;
        if (auto* problem = std::get_if<Problem>(&answer))
            return failed(*problem);
        self->refresh([done] { done(std::nullopt); });
    });
}
