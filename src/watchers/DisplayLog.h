#pragma once
#include "watchers/Display.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

// The log of external-display use per local day: connections, the periods with an external display
// in use (seconds of the day), the most displays at once, the notable kinds of screen, mirroring and
// lid-closed use; today and up to 14 earlier days. Beside it, every display identity ever seen and
// whether this computer has a built-in panel. Kept by the display watcher on the main thread.
class DisplayLog {
public:
    using Display = watchers::Display;
    struct Span {
        qint64 start = 0;  // seconds since the start of the local day
        qint64 end = 0;
        bool operator==(const Span&) const = default;
    };
    struct Day {
        QString day;  // "yyyy-MM-dd"
        int connects = 0;
        QList<Span> spans;
        int most = 0;
        QList<Display::Kind> kinds;  // tv, airplay, sidecar, projector; each once
        bool mirrored = false;
        bool clamshell = false;
        bool operator==(const Day&) const = default;
    };
    struct Saved {
        Day today;
        QList<Day> days;  // oldest first
        QByteArray encode() const;
        static std::optional<Saved> decode(const QByteArray& data);
    };

    static constexpr int kKeptDays = 14;

    explicit DisplayLog(QTimeZone zone = QTimeZone::systemTimeZone()) : m_zone(std::move(zone)) {}

    Day today;
    QList<Day> days;
    std::optional<QDateTime> openSince;  // the open period with an external display
    QSet<QString> seen;
    bool hasBuiltIn = false;

    void setTimeZone(const QTimeZone& zone) { m_zone = zone; }
    QString dayKey(const QDateTime& at) const;
    QDateTime startOfDay(const QDateTime& at) const;

    // Starts a new day when the local day has changed; `displays` is how many there are now.
    void rollOver(const QDateTime& now, int displays);
    // Records the facts of the list; true when `hasBuiltIn` just turned true.
    bool note(const std::vector<Display>& displays, bool clamshell);
    // Adds the identities to `seen`; true when it grew.
    bool remember(const std::vector<Display>& displays);
    // Opens a period while an external display is in use, closes it otherwise.
    void updateSpan(const QDateTime& now, bool inUse);
    void closeSpan(const QDateTime& end);
    void add(const Span& span, const QString& day);

    qint64 bigScreenSeconds(const std::optional<QString>& day, const QDateTime& now) const;
    qint64 bigScreenSeconds(const QString& day, int hour, const QDateTime& now) const;

private:
    const QList<Span>* spansOf(const QString& day) const;
    static void merge(QList<Span>& spans, const Span& span);

    QTimeZone m_zone;
};
