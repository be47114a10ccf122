#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace platform {
class Clock;
}

// Names local days "yyyy-MM-dd" (Gregorian, ASCII digits) in the clock's current time zone, and
// splits instants into the hour, minute and second of their local day. Presses arrive by the
// thousand, so the bounds of the last day asked for are kept and answer without any date maths.
class DayKey {
public:
    explicit DayKey(const platform::Clock& clock) : m_clock(clock) {}

    struct Day {
        QDate date;
        QString key;
        qint64 start = 0;       // ms since 1970 of the local day's first instant
        QDateTime startTime;    // the same instant in the zone
        qint64 end = 0;         // the next day's start
        qint64 startSecond = 0; // the wall-clock second of `start` (0 unless midnight was skipped)
        bool uniform = false;   // one UTC offset all day: wall time is start + elapsed
        bool valid = false;     // a date that can be a day key (years 1 to 9999)
    };

    // The local day that holds `ms` (ms since 1970).
    const Day& day(qint64 ms);
    const Day& day(const QDate& date);
    QString string(qint64 ms) { return day(ms).key; }
    QString string(const QDateTime& at) { return day(at.toMSecsSinceEpoch()).key; }
    // The start of the named day; nothing unless `key` is a real date written "yyyy-MM-dd".
    std::optional<QDateTime> date(const QString& key);
    // Seconds since local midnight by the wall clock (hour x 3600 + minute x 60 + second).
    qint64 secondOfDay(qint64 ms);
    int hour(qint64 ms) { return int(secondOfDay(ms) / 3600); }

    // Empties the caches when the clock's zone has changed since they were filled.
    void checkZone();
    QTimeZone zone() const { return m_zone; }

    static std::optional<QDate> parse(QStringView key);
    static QString format(const QDate& date);

private:
    const Day& remember(const QDate& date);

    const platform::Clock& m_clock;
    QTimeZone m_zone;
    QByteArray m_zoneId;
    bool m_zoneKnown = false;
    const Day* m_last = nullptr;
    QHash<qint64, Day*> m_byJulian;                 // owned below
    std::vector<std::unique_ptr<Day>> m_store;
    QHash<QString, QDateTime> m_dates;
};
