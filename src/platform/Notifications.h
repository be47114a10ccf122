#pragma once
#include <QImage>
#include <QObject>

#include <functional>

namespace platform {

// The desktop's user notifications.
class Notifications : public QObject {
    Q_OBJECT
public:
    enum class Authorization { notDetermined, denied, authorized };
    enum class Outcome { sent, denied, failed };

    struct Notification {
        QString identifier;  // a later notification with the same identifier replaces the earlier one
        QString title;       // plain text
        QString body;        // plain text; the backend escapes it where the desktop reads markup
        QImage picture;      // optional
        bool sound = true;
    };

    using QObject::QObject;

    // What the desktop allows now; asking never shows anything on Linux, where a running
    // notification service is the permission.
    virtual void authorization(std::function<void(Authorization)> done) = 0;
    virtual void requestAuthorization(std::function<void(bool granted)> done) = 0;
    // Reports on the main thread, always asynchronously.
    virtual void post(const Notification& notification, std::function<void(Outcome)> done) = 0;

signals:
    void activated(const QString& identifier);  // the user clicked one of our notifications
};

} // namespace platform
