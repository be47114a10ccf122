#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <variant>

// What the computer's power log says: sleeps with their reason, wakes with what woke it, dark
// wakes, the display going off and on, and the power assertions held at the moment of reading.
namespace PowerLog {

struct Event {
    enum class Why { lid, idle, chosen, again, other };
    enum class Waker { lid, you, other };
    struct Sleep {
        Why why = Why::other;
        bool operator==(const Sleep&) const = default;
    };
    struct Wake {
        Waker waker = Waker::other;
        bool operator==(const Wake&) const = default;
    };
    struct DarkWake {
        bool operator==(const DarkWake&) const = default;
    };
    struct ScreenOff {
        bool operator==(const ScreenOff&) const = default;
    };
    struct ScreenOn {
        bool operator==(const ScreenOn&) const = default;
    };
    using Kind = std::variant<Sleep, Wake, DarkWake, ScreenOff, ScreenOn>;

    QDateTime date;
    Kind kind;
    std::optional<qint64> seconds;
    bool operator==(const Event& other) const
    {
        return date == other.date && kind == other.kind && seconds == other.seconds;
    }
};

QString text(Event::Why why);
QString text(Event::Waker waker);
// Stored values read back only from their exact texts.
std::optional<Event::Why> whyFrom(const QString& text);
std::optional<Event::Waker> wakerFrom(const QString& text);

struct Holder {
    QString process;
    QString kind;
    qint64 hours = 0;
    bool operator==(const Holder&) const = default;
};

struct Reading {
    QList<Event> events;
    QList<Holder> holders;
    // The log records dark wakes. A night made from one that does not leaves their count unknown
    // rather than claim there were none.
    bool showsDarkWakes = true;
    bool operator==(const Reading&) const = default;
};

// Reads the printed log from any source of bytes, cut anywhere. Lines older than the cut-off are
// skipped by comparing their local-time text with the cut-off's, so a time-zone or daylight-saving
// change can shift the cut by up to an hour; that is cheap and the log reader accepts it.
class Parser {
public:
    explicit Parser(const QDateTime& since, const QTimeZone& zone = QTimeZone::systemTimeZone());

    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& chunk) { feed(chunk.constData(), chunk.size()); }
    // The output ended well: a last line without a line feed still counts.
    void finish();

    QList<Event> events;
    QList<Holder> holders;
    bool inHolders = false;

    static Event::Why why(const QString& reason);
    static Event::Waker waker(const QString& message);
    static std::optional<qint64> seconds(const QString& message);

private:
    void line(const char* bytes, qsizetype size);
    void holder(const char* bytes, qsizetype size);

    QByteArray m_since;
    QByteArray m_pending;
};

} // namespace PowerLog
