#pragma once
#include <QObject>

namespace platform {

// The desktop session this program runs in: whether its screens are asleep (blanked by the
// screensaver), whether it is locked, and whether it is the active session of its seat (fast user
// switching makes it inactive), and when the computer goes to sleep and wakes. Each value merges whatever sources the desktop has; a desktop
// that cannot tell simply never reports, and the values stay awake, unlocked and active.
class Session : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool screensAsleep() const = 0;
    virtual bool locked() const = 0;
    virtual bool active() const = 0;

signals:
    // Main thread, on change only.
    void screensAsleepChanged(bool asleep);
    void lockedChanged(bool locked);
    void activeChanged(bool active);
    // The computer is about to sleep. Whatever must be saved is saved by the handlers: the sleep
    // waits for them to return (as far as the system lets a program hold it back).
    void aboutToSleep();
    void woke();
};

} // namespace platform
