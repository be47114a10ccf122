#pragma once
#include <QObject>

#include <chrono>

namespace platform {

// A one-shot wait that keeps counting while the computer sleeps, so a wait that spans a suspend
// ends as soon as the computer wakes (the monotonic clock of `Clock` stands still meanwhile).
class Alarm : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Fires `fired` once, `after` from now; starting again replaces the wait under way.
    virtual void start(std::chrono::milliseconds after) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
signals:
    void fired();
};

// Makes the alarms; each belongs to its parent and dies with it.
class Alarms {
public:
    virtual ~Alarms() = default;
    virtual Alarm* make(QObject* parent) = 0;
};

} // namespace platform
