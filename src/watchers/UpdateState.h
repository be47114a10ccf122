#pragma once
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <optional>

// An offered system update that is newer than the running system.
struct PendingUpdate {
    QString version;
    QString name;
    bool major = false;
    bool beta = false;
    std::optional<QDateTime> offered;      // first offered
    qint64 putOff = 0;                     // installs put off
    std::optional<QDateTime> firstPutOff;  // the first "tonight" date
    bool operator==(const PendingUpdate&) const = default;

    // Whole calendar days from the day it was first offered to the day of `now`.
    std::optional<int> waiting(const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone()) const;
};

// One reading of the system's update situation from the update preferences, without any network:
// a pure function of its inputs, the time and the calendar.
struct UpdateState {
    QString installed;
    std::optional<QDateTime> installedOn;
    std::optional<PendingUpdate> pending;
    int others = 0;  // recommended updates that are not system updates
    bool automatic = false;
    bool downloads = false;
    qint64 putOffEver = 0;
    std::optional<QDateTime> putOffSince;
    std::optional<int> lastTook;  // days from the first offer of the running version to its install
    bool operator==(const UpdateState&) const = default;

    // `system` names an update listed without a name of its own ("Fedora Linux 41"); with no
    // system name such an update has no name either.
    static UpdateState read(const QVariantMap& preferences, const QString& installed, const QString& build,
                            const std::optional<QDateTime>& systemDate, const QDateTime& now,
                            const QTimeZone& zone = QTimeZone::systemTimeZone(), const QString& system = {});

    struct Key {
        QString build;
        QString version;
        bool major = false;
    };
    // An update key's build, version and major flag: the parts around its first "patch".
    static std::optional<Key> split(const QString& key);
    // Negative, zero or positive; runs of digits compare by their value, so 15.10 is above 15.9.
    static int compareVersions(const QString& a, const QString& b);
};
