#pragma once
#include "platform/PowerLogReading.h"

#include <QByteArray>

namespace platform::native {

// Turns the system journal's suspend and resume lines (journalctl's JSON output, one object a
// line) into power-log events. The journal knows no dark wakes and no display off or on, and the
// sleep's length comes from the return that ends it. Holders come from elsewhere.
class JournalNights {
public:
    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& chunk) { feed(chunk.constData(), chunk.size()); }
    void finish();

    QList<::PowerLog::Event> events;

private:
    void entry(const QByteArray& json);

    QByteArray m_pending;
    std::optional<::PowerLog::Event::Why> m_reason;   // logind's last word before a sleep
    qsizetype m_asleep = -1;                       // the open sleep's index in events
    QDateTime m_resumed;                           // the last return, for the waker just after it
};

} // namespace platform::native
