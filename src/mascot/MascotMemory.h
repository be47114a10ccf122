#pragma once
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

// The mascot's long-term memory of notable events, by day.
class MascotMemory : public QObject {
    Q_OBJECT
public:
    struct Event {
        enum class Kind { streak, longBreak, shushed, dimmed };
        Kind kind = Kind::streak;
        int first = 0;   // days, hours, minutes, or the level dimmed from
        int second = 0;  // the level dimmed to
        bool operator==(const Event&) const = default;

        static Event streak(int days) { return {Kind::streak, days, 0}; }
        static Event longBreak(int hours) { return {Kind::longBreak, hours, 0}; }
        static Event shushed(int minutes) { return {Kind::shushed, minutes, 0}; }
        static Event dimmed(int from, int to) { return {Kind::dimmed, from, to}; }
    };
    struct Noted {
        QDate day;
        Event event;
        QDateTime at;
    };

    using QObject::QObject;

    void note(const Event& event, const QDateTime& now);
    const QList<Noted>& events() const { return m_events; }

    // The lines said lately, oldest first, so that line sources do not repeat themselves soon.
    static constexpr int saidKept = 90;
    const QStringList& said() const { return m_said; }
    // Records a line as said: an earlier copy moves to the end; the oldest beyond 90 are let go.
    void said(const QString& line);

signals:
    void changed();

private:
    QList<Noted> m_events;
    QStringList m_said;
};
