#pragma once
#include <QDateTime>
#include <QObject>
#include <QTimeZone>

namespace platform {

// Where every piece of logic reads the time. Wall time for dates and day keys; monotonic time
// (which stands still during suspend) for measuring intervals.
class Clock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QDateTime now() const = 0;              // wall time, in the clock's time zone
    virtual qint64 monotonicMs() const = 0;         // milliseconds on a clock that never jumps
    virtual QTimeZone timeZone() const = 0;         // the local time zone
    QDateTime local(const QDateTime& at) const { return at.toTimeZone(timeZone()); }
signals:
    void timeZoneChanged();
};

} // namespace platform
