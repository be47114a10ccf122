#pragma once
#include "activity/DayKey.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class Clock;
class Defaults;
}

// The mascot's long-term memory, shared by everything that makes it speak: dated events of the
// last three weeks, the last 90 lines it said and its running chat, kept in the defaults as
// "mascotMemory" after every change. It also knows how long the app was away before this launch,
// so it must be made before the heartbeat first writes "mascotLastSeen".
class MascotMemory : public QObject {
    Q_OBJECT
public:
    // One remembered event: a case and its values (`id` only for `found`).
    struct Event {
        enum class Kind { shushed, found, gambled, dimmed, caughtDimming, longBreak, streak, madeUp, calls, loudEars, loudLate };
        Kind kind = Kind::madeUp;
        std::array<qint64, 2> values{};
        QString id;
        bool operator==(const Event&) const = default;

        static Event shushed(qint64 minutes) { return {Kind::shushed, {minutes, 0}, {}}; }
        static Event found(const QString& id) { return {Kind::found, {}, id}; }
        static Event gambled(qint64 net) { return {Kind::gambled, {net, 0}, {}}; }
        static Event dimmed(qint64 from, qint64 to) { return {Kind::dimmed, {from, to}, {}}; }
        static Event caughtDimming() { return {Kind::caughtDimming, {}, {}}; }
        static Event longBreak(qint64 hours) { return {Kind::longBreak, {hours, 0}, {}}; }
        static Event streak(qint64 days) { return {Kind::streak, {days, 0}, {}}; }
        static Event madeUp() { return {Kind::madeUp, {}, {}}; }
        static Event calls(qint64 count, qint64 minutes) { return {Kind::calls, {count, minutes}, {}}; }
        static Event loudEars(qint64 minutes, qint64 percent) { return {Kind::loudEars, {minutes, percent}, {}}; }
        static Event loudLate(qint64 secondOfDay) { return {Kind::loudLate, {secondOfDay, 0}, {}}; }
    };
    struct Entry {
        QString day;  // the local day key of `at`
        QDateTime at; // when it was first noted that day
        Event event;
        bool operator==(const Entry&) const = default;
    };
    // The running chat, moved by the chat continuity.
    struct Chat {
        QStringList lines;
        qint64 next = 0;
        QDateTime at;
        QString mood;
        bool operator==(const Chat&) const = default;
    };

    static constexpr int saidKept = 90;
    static constexpr qint64 keptSeconds = 21 * 24 * 3600;

    // The record kept under "mascotMemory".
    struct Stored {
        QList<Entry> entries;
        QStringList said;            // each line once, the last saidKept
        std::optional<Chat> chat;
        std::optional<double> lastSeen;
        bool operator==(const Stored&) const = default;
    };
    // Each part reads on its own: a bad entry is dropped alone (and named in `problems`), and the
    // said lines and the chat stay when they read.
    static Stored decode(const QJsonObject& object, QStringList* problems = nullptr);
    static QJsonObject encode(const Stored& stored);

    MascotMemory(const platform::Clock& clock, platform::Defaults& defaults, QObject* parent = nullptr);

    // Records the event under today's key: darts nets of a day add up, calls and loud listening
    // keep the day's latest, the rest each get an entry. Drops entries older than 21 days.
    void note(const Event& event, const QDateTime& now);
    const QList<Entry>& entries() const { return m_entries; }
    QList<Event> events(const QString& dayKey) const;

    // The lines said lately, oldest first, so that line sources do not repeat themselves soon.
    const QStringList& said() const { return m_said; }
    // Records a line as said: an earlier copy moves to the end; the oldest beyond 90 are let go.
    void said(const QString& line);

    const std::optional<Chat>& chat() const { return m_chat; }
    // The chat continuity replaces the chat, then persists.
    void setChat(std::optional<Chat> chat) { m_chat = std::move(chat); }

    // Seconds between the previous run's last sighting and this memory's making, never negative;
    // nothing on a first run.
    std::optional<double> awayBeforeLaunch() const { return m_away; }

    void persist();

signals:
    void changed();

private:
    void load();

    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    DayKey m_days;
    QList<Entry> m_entries;
    QStringList m_said;
    std::optional<Chat> m_chat;
    std::optional<double> m_lastSeen;  // an older record of the last sighting, written back as read
    std::optional<double> m_away;
};
