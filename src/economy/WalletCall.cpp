#include "economy/WalletCall.h"

#include <QTimer>

WalletCall::WalletCall(QObject* parent) : QObject(parent) {}

WalletCall* WalletCall::answered(Answer answer, QObject* parent)
{
    auto* call = new WalletCall(parent);
    QTimer::singleShot(0, call, [call, answer = std::move(answer)] { call->finish(answer); });
    return call;
}

void WalletCall::finish(Answer answer)
{
    if (m_over)
        return;
    m_over = true;
    emit finished(answer);
    deleteLater();
}

void WalletCall::abort()
{
    if (m_over)
        return;
    m_over = true;
    emit aborted();
    deleteLater();
}
