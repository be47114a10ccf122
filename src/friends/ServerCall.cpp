#include "friends/ServerCall.h"

#include "friends/ServerLink.h"
#include "platform/Bound.h"

#include <QMetaMethod>

ServerCall::ServerCall(ServerLink& link, Request request, QObject* parent)
    : QObject(parent), m_link(&link), m_request(std::move(request))
{
}

ServerCall::ServerCall(QObject* parent) : QObject(parent) {}

ServerCall::~ServerCall() = default;

void ServerCall::start()
{
    if (m_state != State::made)
        return;
    m_state = State::running;
    m_starting = true;
    begin();
    m_starting = false;
}

void ServerCall::begin()
{
    // The link answers on a later turn, and may answer after the call is gone: nothing is heard then.
    // One aborted is still here for a moment, and hears nothing either.
    const bool write = m_request.method != QLatin1StringView("GET");
    m_link->send(
        m_request.method, m_request.path, m_request.body, m_request.isSigned,
        platform::bound<ServerLink::Answer>(this, [this, write](ServerLink::Answer answer) {
            const auto* problem = std::get_if<ServerProblem>(&answer);
            m_mayHearLate = write && problem && problem->reason == QLatin1StringView("offline");
            end(std::move(answer));
        }),
        platform::bound<const QByteArray&>(this, [this](const QByteArray& body) {
            if (m_state != State::finished)
                return;
            m_mayHearLate = false;
            emit lateReply(body);
            deleteLater();
        }));
}

void ServerCall::end(Answer answer)
{
    if (m_state != State::running)
        return;
    // Whoever started it connects after start() returns: an end that came within it waits a turn.
    if (m_starting) {
        QMetaObject::invokeMethod(this, [this, answer = std::move(answer)] { end(answer); }, Qt::QueuedConnection);
        return;
    }
    m_state = State::finished;
    emit finished(answer);
    // One that may still hear its reply stays for whoever listens for it.
    if (!(m_mayHearLate && isSignalConnected(QMetaMethod::fromSignal(&ServerCall::lateReply))))
        deleteLater();
}

void ServerCall::abort()
{
    if (m_state == State::aborted)
        return;
    const bool wasRunning = m_state == State::running;
    m_state = State::aborted;
    if (wasRunning)
        halt();
    deleteLater();
}

CallSequence::CallSequence(QList<Step> steps, QObject* parent) : ServerCall(parent), m_steps(std::move(steps)) {}

void CallSequence::begin()
{
    // Even a sequence whose steps ask nothing finishes on a later turn, as a call does.
    QMetaObject::invokeMethod(this, [this] { next({}); }, Qt::QueuedConnection);
}

void CallSequence::next(const QByteArray& before)
{
    // Aborted before its first turn came: nothing is asked.
    if (!isRunning())
        return;
    while (m_at < m_steps.size()) {
        ServerCall* call = m_steps.at(m_at++)(before);
        if (!call)
            continue;
        m_current = call;
        call->setParent(this);
        connect(call, &ServerCall::finished, this, [this, call](const Answer& answer) {
            if (m_current == call)
                m_current = nullptr;
            if (const auto* body = std::get_if<QByteArray>(&answer))
                return next(*body);
            end(answer);
        });
        call->start();
        return;
    }
    end(before);
}

void CallSequence::halt()
{
    if (ServerCall* current = std::exchange(m_current, nullptr))
        current->abort();
}
