#include "platform/linux/JournalNights.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace platform::native {

using ::PowerLog::Event;

namespace {

// A lid opened or a key pressed this soon after a return is what woke the computer.
constexpr qint64 kWakerMs = 10'000;

QString field(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

bool isKey(const QString& message)
{
    return (message.contains(QLatin1String(" key pressed")) || message.contains(QLatin1String(" button pressed")));
}

} // namespace

void JournalNights::feed(const char* data, qsizetype size)
{
    const char* at = data;
    const char* end = data + size;
    while (const void* found = std::memchr(at, '\n', size_t(end - at))) {
        const char* feedAt = static_cast<const char*>(found);
        m_pending.append(at, feedAt - at);
        entry(m_pending);
        m_pending.resize(0);
        at = feedAt + 1;
    }
    m_pending.append(at, end - at);
}

void JournalNights::finish()
{
    if (!m_pending.isEmpty())
        entry(std::exchange(m_pending, {}));
}

void JournalNights::entry(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    bool ok = false;
    const qint64 micros = field(object, "__REALTIME_TIMESTAMP").toLongLong(&ok);
    const QString message = field(object, "MESSAGE");
    if (!ok || message.isEmpty())
        return;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(micros / 1000, QTimeZone::utc());
    const QString who = field(object, "SYSLOG_IDENTIFIER");

    const bool entering = (who == QLatin1String("systemd-sleep") && message.startsWith(QLatin1String("Entering sleep state")))
        || (who == QLatin1String("kernel")
            && (message.startsWith(QLatin1String("PM: suspend entry"))
                || message.startsWith(QLatin1String("PM: hibernation: hibernation entry"))));
    const bool returning = (who == QLatin1String("systemd-sleep") && message.startsWith(QLatin1String("System returned from sleep")))
        || (who == QLatin1String("kernel")
            && (message.startsWith(QLatin1String("PM: suspend exit"))
                || message.startsWith(QLatin1String("PM: hibernation: hibernation exit"))));

    if (entering) {
        if (m_asleep >= 0)
            return;  // the kernel's and systemd's lines of one sleep
        events.append(Event{at, Event::Sleep{m_reason.value_or(Event::Why::other)}, std::nullopt});
        m_asleep = events.size() - 1;
        m_reason.reset();
        return;
    }
    if (returning) {
        if (m_asleep < 0)
            return;
        Event& sleep = events[m_asleep];
        sleep.seconds = std::max<qint64>(0, sleep.date.secsTo(at));
        events.append(Event{at, Event::Wake{Event::Waker::other}, std::nullopt});
        m_asleep = -1;
        m_resumed = at;
        return;
    }
    if (who != QLatin1String("systemd-logind"))
        return;

    const bool justBack = m_resumed.isValid() && m_resumed.msecsTo(at) <= kWakerMs && !events.isEmpty()
        && std::holds_alternative<Event::Wake>(events.last().kind);
    if (justBack && m_asleep < 0) {
        if (message.startsWith(QLatin1String("Lid opened"))) {
            events.last().kind = Event::Wake{Event::Waker::lid};
            m_resumed = {};
            return;
        }
        if (isKey(message)) {
            events.last().kind = Event::Wake{Event::Waker::you};
            m_resumed = {};
            return;
        }
    }
    if (message.startsWith(QLatin1String("Lid opened")))
        m_reason.reset();  // a lid closed and opened again without a sleep says nothing
    else if (message.startsWith(QLatin1String("Lid closed")))
        m_reason = Event::Why::lid;
    else if (message.startsWith(QLatin1String("System idle")))
        m_reason = Event::Why::idle;
    else if (isKey(message) || message.contains(QLatin1String("will suspend now"))
             || message.contains(QLatin1String("will hibernate now")))
        m_reason = m_reason.value_or(Event::Why::chosen);
}

} // namespace platform::native
