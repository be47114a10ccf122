#pragma once
#include "platform/Notifications.h"

#include <QHash>

class QDBusInterface;

namespace platform::native {

// Notifications through org.freedesktop.Notifications on the session bus. A desktop without a
// notification service counts as not authorized.
class DBusNotifications final : public Notifications {
    Q_OBJECT
public:
    explicit DBusNotifications(QObject* parent = nullptr);

    void authorization(std::function<void(Authorization)> done) override;
    void requestAuthorization(std::function<void(bool)> done) override;
    void post(const Notification& notification, std::function<void(Outcome)> done) override;

    // The body as the service will show it: escaped where it reads markup.
    static QString bodyText(const QString& body, bool serviceReadsMarkup);
    // The hint that carries the picture's pixels for a server of that protocol version.
    static QString imageHint(const QString& specVersion);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    void send(const Notification& notification, std::function<void(Outcome)> done);

    QHash<QString, uint> m_ids;        // our identifier → the service's id, to replace in place
    QHash<uint, QString> m_identifiers;
    bool m_capabilitiesKnown = false;
    bool m_markup = false;
    QString m_imageHint = imageHint({});
};

} // namespace platform::native
