#pragma once
#include "platform/Notifications.h"

#include <QList>
#include <QTimer>

namespace platform::fake {

// Records what is posted; the outcome and the authorization are scripted. Reports arrive on the
// next turn of the event loop, as the real ones do (call QCoreApplication::processEvents()).
class FakeNotifications final : public Notifications {
    Q_OBJECT
public:
    using Notifications::Notifications;

    void authorization(std::function<void(Authorization)> done) override
    {
        later([this, done] { done(m_authorization); });
    }
    void requestAuthorization(std::function<void(bool)> done) override
    {
        ++requests;
        if (m_authorization == Authorization::notDetermined)
            m_authorization = m_grant ? Authorization::authorized : Authorization::denied;
        later([this, done] { done(m_authorization == Authorization::authorized); });
    }
    void post(const Notification& notification, std::function<void(Outcome)> done) override
    {
        posted.append(notification);
        const Outcome outcome = m_authorization == Authorization::denied ? Outcome::denied : m_outcome;
        later([done, outcome] {
            if (done)
                done(outcome);
        });
    }

    void setAuthorization(Authorization a) { m_authorization = a; }
    void setGrantOnRequest(bool grant) { m_grant = grant; }
    void setOutcome(Outcome o) { m_outcome = o; }
    void click(const QString& identifier) { emit activated(identifier); }

    QList<Notification> posted;
    int requests = 0;

private:
    void later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }
    Authorization m_authorization = Authorization::authorized;
    Outcome m_outcome = Outcome::sent;
    bool m_grant = true;
};

} // namespace platform::fake
