#pragma once
#include "platform/Notifications.h"

#include <QImage>
#include <QObject>

#include <functional>

// Posts one user notification through the desktop, asking for permission first when the desktop
// has not decided yet. Every outcome arrives on the main thread, asynchronously.
class Notifier : public QObject {
    Q_OBJECT
public:
    using Outcome = platform::Notifications::Outcome;
    using Completion = std::function<void(Outcome)>;

    explicit Notifier(platform::Notifications& desktop, QObject* parent = nullptr)
        : QObject(parent), m_desktop(desktop) {}

    void post(const QString& identifier, const QString& title, const QString& body, const QImage& picture,
              Completion completion);

    // The desktop's own notification settings, where it has a settings program that opens on them;
    // nothing happens where none is known.
    static bool canOpenSettings();
    static void openSettings();

private:
    void report(const Completion& completion, Outcome outcome);
    void send(const platform::Notifications::Notification& notification, Completion completion);

    platform::Notifications& m_desktop;
};
