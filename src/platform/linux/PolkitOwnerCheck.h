#pragma once
#include "platform/OwnerCheck.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <chrono>

namespace platform::native {

// The owner confirmed through polkit: CheckAuthorization for this process on the app's own action,
// with the desktop's authentication agent allowed to ask. The action is "auth_self" and never kept,
// so every check asks again. The prompt shows the action's message from the installed policy file;
// without an agent running in the session nothing can ask, and the check answers no.
class PolkitOwnerCheck final : public QObject, public OwnerCheck {
    Q_OBJECT
public:
    static inline const QString action = QStringLiteral("com.tesk.Vantel.export-profile");

    // `bus` is the system bus, where polkit lives; tests give their own.
    explicit PolkitOwnerCheck(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    void confirm(const QString& reason, std::function<void(bool confirmed)> done) override;
    // How long the user has to answer the prompt before the check counts as refused.
    void setLimit(std::chrono::milliseconds limit) { m_limit = limit; }
    Refusal lastRefusal() const override { return m_refusal; }

private:
    // The answer to CheckAuthorization, and why it is no; logs why when polkit could not ask or
    // refused the question.
    static bool answered(const QDBusMessage& reply, Refusal& why);
    QDBusConnection m_bus;
    Refusal m_refusal = Refusal::unknown;
    std::chrono::milliseconds m_limit{std::chrono::minutes(5)};
};

} // namespace platform::native
