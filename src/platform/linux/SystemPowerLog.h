#pragma once
#include "platform/PowerLog.h"
#include "platform/linux/ChildWorker.h"

#include <QDBusConnection>
#include <QStringList>

namespace platform {
class Clock;
class Defaults;
class Session;
}

namespace platform::native {

// Where the system keeps what the power log reads; tests point these elsewhere.
struct PowerLogPaths {
    QString journalctl = QStringLiteral("/usr/bin/journalctl");
    QStringList journals = {QStringLiteral("/var/log/journal"), QStringLiteral("/run/log/journal")};
    QString proc = QStringLiteral("/proc");
};

// The computer's nights as Linux records them. The system journal's suspend and resume lines come
// from journalctl, run by absolute path with our own argument list (the cut-off is a number we
// format) through a ChildWorker, so neither a quit nor the next read waits for it. Debian opens
// the journal only to the adm and systemd-journal groups, so this also keeps a small log of its
// own from logind's PrepareForSleep while the app runs, and reads that when no system journal is
// readable. What holds the computer
// awake comes from logind's blocking inhibitors; the boot time from /proc/stat.
class SystemPowerLog final : public PowerLog {
    Q_OBJECT
public:
    using Paths = PowerLogPaths;

    // `session` gives the sleeps and wakes of our own log (logind's, as DBusSession hears them
    // only from logind); `defaults` keeps that log ("sleepLog"). Either may be absent. A kept log
    // that does not read is logged and kept aside as "sleepLog.unreadable-<unix seconds>".
    SystemPowerLog(const Clock& clock, Defaults* defaults, Session* session,
                   QDBusConnection systemBus = QDBusConnection::systemBus(), Paths paths = {},
                   QObject* parent = nullptr);

    void read(const QDateTime& since, std::chrono::seconds limit, Done done) override;
    std::optional<QDateTime> bootTime() const override;

    // A system journal file we may read exists.
    bool journalOpen() const;
    // Our own log's events from `since` on.
    QList<::PowerLog::Event> ownEvents(const QDateTime& since) const;
    // Blocking inhibitors' processes, as holders (a reply of ListInhibitors).
    QList<::PowerLog::Holder> holders(const QVariant& inhibitors) const;

    static std::optional<QDateTime> bootTime(const QString& procStat);

    // One sleep of our own log; the last may still lack its wake.
    struct Sleep {
        QDateTime asleep;
        std::optional<QDateTime> awake;
        bool operator==(const Sleep&) const = default;
    };
    // Our own log as kept in the defaults: a JSON array of {"asleep": s, "awake": s} in Unix
    // seconds. A malformed entry is skipped; nothing (and `why`) when it is no array at all.
    static std::optional<QList<Sleep>> decodeOwnLog(const QByteArray& data, QString* why = nullptr);
    static QByteArray encodeOwnLog(const QList<Sleep>& sleeps);

private:
    void asleep();
    void awoke();
    void store();
    void readJournal(const QDateTime& since, std::chrono::seconds limit, QList<::PowerLog::Holder> holders,
                     Done done, qint64 startedMs);

    const Clock& m_clock;
    Defaults* m_defaults;
    QDBusConnection m_bus;
    Paths m_paths;
    QList<Sleep> m_sleeps;
    ChildWorker m_children{this};
};

} // namespace platform::native
