#pragma once
#include "friends/Problem.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class ServerLink;

// One piece of asynchronous work with the server, as an object: made by the client that wants it
// and parented to it, it starts once, ends once with finished(), and says nothing more once
// aborted or once its maker is gone. Nothing waits in a list of callbacks and nothing checks
// whether its caller still lives: the signals die with the receiver.
//
// A write the link gave up on while the server may still carry it out (no reply in time, the live
// channel gone while waiting) finishes "offline"; should its reply come after all, the same call
// tells it as lateReply(). Such a call stays, listening, while its maker lives; any other deletes
// itself once it has finished.
class ServerCall : public QObject {
    Q_OBJECT
public:
    // The body of a 2xx reply (possibly empty), or why there is none.
    using Answer = std::variant<QByteArray, ServerProblem>;
    struct Request {
        QString method;
        QString path;  // under "/v1/", with any query
        std::optional<QJsonObject> body;
        bool isSigned = true;
    };

    ServerCall(ServerLink& link, Request request, QObject* parent);
    ~ServerCall() override;

    // Sends the request; a second start does nothing.
    void start();
    // Nothing more is heard of it: no finished(), no lateReply(). Deleted on a later turn.
    void abort();
    bool started() const { return m_state != State::made; }
    bool isRunning() const { return m_state == State::running; }
    bool isFinished() const { return m_state == State::finished; }

signals:
    // Once, on the main thread, never within start().
    void finished(const ServerCall::Answer& answer);
    // The 2xx body of a write this call had finished as "offline".
    void lateReply(const QByteArray& body);

protected:
    // For work made of other calls: it starts at begin() and ends with end().
    explicit ServerCall(QObject* parent);
    virtual void begin();
    void end(Answer answer);
    // Called at abort(), before the call goes quiet: what the work has under way is aborted too.
    virtual void halt() {}

private:
    enum class State { made, running, finished, aborted };
    ServerLink* m_link = nullptr;
    Request m_request;
    State m_state = State::made;
    bool m_starting = false;  // within start()
    bool m_mayHearLate = false;
};

// Calls one after the other, as one call: each step makes its call from the body the one before it
// answered (the first from an empty one), or none to pass that body on. It finishes with the last
// body, or with the first problem, and then asks nothing more.
class CallSequence : public ServerCall {
    Q_OBJECT
public:
    using Step = std::function<ServerCall*(const QByteArray& before)>;
    CallSequence(QList<Step> steps, QObject* parent);

protected:
    void begin() override;
    void halt() override;

private:
    void next(const QByteArray& before);
    QList<Step> m_steps;
    qsizetype m_at = 0;
    ServerCall* m_current = nullptr;
};
