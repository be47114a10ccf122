#include "friends/ServerCall.h"

#include "friends/ServerLink.h"

#include <QMetaMethod>
#include <QPointer>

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
    // The link answers on a later turn, and may answer after the call is gone or was aborted: the
    // pointer tells.
    const QPointer<ServerCall> call(this);
    const bool write = m_request.method != QLatin1StringView("GET");
    m_link->send(
        m_request.method, m_request.path, m_request.body, m_request.isSigned,
        [call, write](ServerLink::Answer answer) {
            if (!call)
                return;
            const auto* problem = std::get_if<ServerProblem>(&answer);
            call->m_mayHearLate = write && problem && problem->reason == QLatin1StringView("offline");
            call->end(std::move(answer));
        },
        [call](const QByteArray& body) {
            if (!call || call->m_state != State::finished)
                return;
            call->m_mayHearLate = false;
            emit call->lateReply(body);
            call->deleteLater();
        });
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
