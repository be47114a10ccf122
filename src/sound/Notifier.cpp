#include "sound/Notifier.h"

#include "platform/DesktopSettings.h"

#include <QPointer>
#include <QTimer>

void Notifier::report(const Completion& completion, Outcome outcome)
{
    if (!completion)
        return;
    QTimer::singleShot(0, this, [completion, outcome] { completion(outcome); });
}

void Notifier::send(const platform::Notifications::Notification& notification, Completion completion)
{
    m_desktop.post(notification, [completion](Outcome outcome) {
        if (completion)
            completion(outcome);
    });
}

void Notifier::post(const QString& identifier, const QString& title, const QString& body, const QImage& picture,
                    Completion completion)
{
    if (body.trimmed().isEmpty()) {
        report(completion, Outcome::failed);
        return;
    }
    platform::Notifications::Notification n{identifier, title, body, picture, true};
    QPointer<Notifier> self(this);
    m_desktop.authorization([self, n, completion](platform::Notifications::Authorization status) {
        if (!self)
            return;
        using A = platform::Notifications::Authorization;
        if (status == A::denied) {
            self->report(completion, Outcome::denied);
        } else if (status == A::notDetermined) {
            self->m_desktop.requestAuthorization([self, n, completion](bool granted) {
                if (!self)
                    return;
                if (granted)
                    self->send(n, completion);
                else
                    self->report(completion, Outcome::denied);
            });
        } else {
            self->send(n, completion);
        }
    });
}

bool Notifier::canOpenSettings()
{
    return DesktopSettings::notificationSettings().has_value();
}

void Notifier::openSettings()
{
    if (const auto command = DesktopSettings::notificationSettings())
        DesktopSettings::open(*command);
}
