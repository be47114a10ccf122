#pragma once
#include "platform/PowerLogReading.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// The system's record of when the computer slept and woke, and what holds it awake right now.
class PowerLog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The reading, or nothing when the log could not be read; and the seconds the read took (0 when
    // it could not even start).
    using Done = std::function<void(std::optional<::PowerLog::Reading> reading, double seconds)>;

    // Events from `since` on and the holders of now. Returns at once; `done` runs exactly once, on
    // the main thread, unless this object is gone by then. `limit` bounds the time the log's tool runs.
    virtual void read(const QDateTime& since, std::chrono::seconds limit, Done done) = 0;

    // When the computer last started; nothing when that cannot be read.
    virtual std::optional<QDateTime> bootTime() const = 0;
};

} // namespace platform
