#pragma once
#include "economy/WalletProblem.h"

#include <QByteArray>
#include <QObject>

#include <variant>

// One request of the wallet to its server, as an object: made by the server for the wallet that
// asks and parented to it, it ends once with finished(), never within the request that made it,
// and says nothing more once aborted or once its maker is gone. It deletes itself once it has
// finished or was aborted.
class WalletCall : public QObject {
    Q_OBJECT
public:
    // The body of a 2xx reply (possibly empty), or why there is none.
    using Answer = std::variant<QByteArray, WalletProblem>;

    explicit WalletCall(QObject* parent);
    // A call that ends with `answer` on a later turn, as a request does.
    static WalletCall* answered(Answer answer, QObject* parent);
    // A call that fails with `problem` on a later turn, as a request that got nowhere does.
    static WalletCall* failing(WalletProblem problem, QObject* parent) { return answered(std::move(problem), parent); }

    // Ends the call with its answer: told once, unless it was aborted.
    void finish(Answer answer);
    // Nothing more is heard of it; what it has under way is given up.
    void abort();
    bool isOver() const { return m_over; }

signals:
    void finished(const WalletCall::Answer& answer);
    // Given up: whoever carries the request for it lets the request go.
    void aborted();

private:
    bool m_over = false;
};
