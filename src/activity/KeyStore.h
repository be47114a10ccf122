#pragma once
#include "activity/DayFiles.h"
#include "activity/DayKey.h"
#include "activity/DayPoint.h"
#include "activity/DayRecord.h"
#include "activity/HistoryTotals.h"
#include "activity/KeyMonitor.h"
#include "activity/TypingMeter.h"

#include <QObject>
#include <QSet>

#include <deque>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace platform {
class Clock;
}

// The one store of day records: one DayRecord per local day, kept in days.json, today.json and
// hours/<day>.json in one folder. Lives on the main thread. Recording is cheap per press; the
// per-second samples wait in pending tallies and reach the records at most 30 s late. The
// questions over many days are KeyHistory's, which reads the store.
class KeyStore : public QObject {
    Q_OBJECT
public:
    // How the history in days.json is read: at once in the constructor, or behind it on a thread
    // of its own while the caller goes on. Read behind, the first question that needs the days
    // waits for them (today's count alone comes from today.json when that holds today), so every
    // answer is the same either way.
    enum class Reading { atOnce, behind };
    // A read of days.json started before the store is made, by readBehind().
    using StartedRead = std::future<DayFiles::ReadResult>;

    // `fileName` is the path of days.json; its folder holds the other day files.
    KeyStore(QString fileName, const platform::Clock& clock, QObject* parent = nullptr);
    KeyStore(QString fileName, const platform::Clock& clock, Reading reading, QObject* parent = nullptr);
    // Takes over a read readBehind() started for the same file; without one (an invalid future),
    // reads behind itself. Whoever starts the read must be the only one that may write the
    // folder from then on (the program, once it holds its instance lock).
    KeyStore(QString fileName, const platform::Clock& clock, StartedRead started, QObject* parent = nullptr);
    // Starts reading days.json on a thread of its own at once, so that the history is read while
    // the program is still setting itself up. `unixSeconds` names a copy set aside, if any.
    static StartedRead readBehind(const QString& fileName, qint64 unixSeconds);
    static QString defaultFileName();   // <AppDataLocation>/days.json

    struct SpeedNews {
        int wpm = 0;
        int before = 0;
        QDateTime at;
    };
    struct SpeedRecord {
        int wpm = 0;
        int before = 0;
    };
    struct Typed {           // a typed stretch that ended lately
        qint64 at = 0;       // ms since 1970 of its last press
        qint64 characters = 0;
        qint64 millis = 0;
        qint64 fixes = 0;
    };

    // ---- observed state (changed() tells of every change) ----
    const DayMap& days() const { return held(); }
    QString todayKey() const { return m_todayKey; }
    int keysPerMinute() const { return m_keysPerMinute; }
    const std::optional<SpeedNews>& speedNews() const { return m_speedNews; }
    // The pending speed record, once, while it is under an hour old.
    std::optional<SpeedRecord> takeSpeedNews();

    QString fileName() const { return m_fileName; }
    const platform::Clock& clock() const { return m_clock; }
    // Typed stretches of the last 20 minutes, oldest first.
    const std::deque<Typed>& lately() const { return m_lately; }
    const TypingMeter& meter() const { return m_meter; }

    // ---- files ----
    // Writes what changed since the last save, each file whole and atomically; true when a day
    // file was written.
    bool save();

    // ---- recording ----
    // Presses in capture order (a QList or std::vector of them will do); each counts toward the
    // local day of its own date.
    void record(std::span<const KeyMonitor::Press> presses, const QDateTime& now);
    void record(std::initializer_list<KeyMonitor::Press> presses, const QDateTime& now)
    {
        record(std::span<const KeyMonitor::Press>(presses.begin(), presses.size()), now);
    }
    void recordUsage(const QDateTime& lastInput);
    void recordPointer(qint64 leftClicks, qint64 rightClicks, qint64 movingSeconds, const QDateTime& at);
    void recordBrightness(double level, qint64 seconds, const QDateTime& at);
    // `app` is the desktop-file id of the app in front; an empty id (no app known) counts nothing.
    void recordApp(const QString& app, qint64 presses, qint64 clicks, qint64 seconds, const QDateTime& at);
    // Folds the live usage span and the pending tallies into the records.
    void publishPending();

    // ---- the records ----
    // A copy of today's record (empty while none is stored).
    DayRecord today() const;
    // Today's presses, read in place: the tray and the milestones ask at every beat.
    qint64 todayTotal() const;
    // A day's presses per key in each hour, from memory or its hours file; nothing when absent.
    std::optional<KeyHours> keyHours(const QString& day) const;
    // Sums over every stored day, kept in step with each change of a record, so that questions
    // about the whole history need not walk years of days.
    const HistoryTotals& totals() const;
    // Moves on whenever a stored record may have changed: an answer worked out over the days
    // holds while this stays the same.
    quint64 generation() const
    {
        held();
        return m_generation;
    }

signals:
    void changed();

private:
    KeyStore(QString fileName, const platform::Clock& clock, Reading reading, StartedRead started,
             QObject* parent);

    // The stored days, once the read of days.json has been taken in.
    DayMap& held() const;
    const DayRecord* todayRecord() const;   // nothing while none is stored
    DayRecord& touch(const QString& day);
    static bool listed(const QString& day, const DayRecord& record);
    void typed(const TypingMeter::Finished& finished);
    void noteFastest(int wpm, const QString& day);
    void holdRecent(qint64 at);  // a press into the last minute's window
    void closeIdleStretch(qint64 nowMs);
    bool fold();                               // publishPending without the signal
    void publishIfDue();
    bool validDay(const QDateTime& at);
    qint64 nowMs() const;
    QString hoursFile(const QString& day) const;
    KeyHours& hourlyFor(const QString& day);
    void setKeysPerMinute(int value);

    struct BestBefore {
        QString day;
        int wpm = 0;
        int days = 0;
    };
    struct ActiveMinute {
        QString day;
        qint64 minute = -1;
    };
    struct LiveUsage {
        QString day;
        UsageSpan span;
    };

    const platform::Clock& m_clock;
    mutable DayKey m_dayKey;
    QString m_fileName;
    QString m_folder;

    mutable DayMap m_days;   // through held(): empty while the history is still being read
    // The read of days.json under way, and today.json's day that goes over it once it is in.
    mutable std::future<DayFiles::ReadResult> m_reading;
    mutable std::shared_ptr<const DayRecord> m_separateRecord;
    mutable quint64 m_generation = 0;
    QString m_todayKey;
    int m_keysPerMinute = 0;
    std::optional<SpeedNews> m_speedNews;

    std::deque<qint64> m_recent;  // the times of the presses of the last minute, oldest first
    std::deque<Typed> m_lately;
    TypingMeter m_meter;
    std::optional<BestBefore> m_bestBefore;
    ActiveMinute m_lastActiveMinute;
    QSet<QString> m_unsavedDays;
    std::optional<QString> m_separateDay;
    std::optional<LiveUsage> m_liveUsage;
    // Sums over every stored day but the open ones, made at the first question that needs them.
    // A day being changed is open (out of the sums) until the next such question adds it back as
    // it is then.
    mutable std::optional<HistoryTotals> m_totals;
    mutable QSet<QString> m_openDays;
    std::map<QString, PointerTally> m_pendingPointer;
    std::map<QString, AppTally> m_pendingApps;
    std::optional<qint64> m_lastPublish;
    mutable std::unordered_map<QString, KeyHours> m_hourlyKeys;
    mutable QSet<QString> m_missingHours;
    mutable QSet<QString> m_keptHours;         // hours files that could neither be read nor set aside
    QSet<QString> m_dirtyHourlyKeys;

    // Files that could neither be read nor set aside: never overwritten during this run.
    mutable bool m_keepDaysFile = false;   // known once held() has taken the read in
    bool m_keepTodayFile = false;
    bool m_toldKept = false;
    bool m_saveFailing = false;                // the last save failed and said so
    bool m_changed = false;                    // something observed changed in this operation
};
