#pragma once
#include "text/Language.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
class Random;
}

// The mascot's short queue of things to tell: each piece of news has a kind, its finished line,
// when it was told and how long it stays worth saying. Telling a kind again replaces its waiting
// news, and each kind avoids the lines it used lately. Only "lastRunVersion" outlives the process.
class MascotNews : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString kind;
        QString line;  // already in the mascot's language
        QDateTime at;
        double keep = 0;  // seconds after `at` it may still be said
        bool operator==(const Item&) const = default;
    };

    // Where the lines about an update come from: the talk tables in the app, any lines in tests.
    struct UpdateLines {
        std::function<QStringList(const QString& version, bool turkish, Language language)> updated;
        std::function<QStringList(Language language)> whatsNew;
    };

    MascotNews(const platform::Clock& clock, platform::Defaults& defaults, platform::Random& random,
               UpdateLines updateLines = {}, QObject* parent = nullptr);

    // Called once at start with the running version: stores it, and when it is newer than the last
    // run's tells "updated", then two what's-new lines as "new1" and "new2".
    void noticeUpdate(const QString& current);
    // Queues one of the non-empty lines for the kind, kept `keep` seconds; nothing when none.
    void tell(const QString& kind, double keep, const QStringList& lines);
    // The line told longest ago that is still worth saying, taken off the queue; expired news goes.
    std::optional<QString> take();

    // When news was last told; nothing before the first. Views watch it through `changed()`.
    const std::optional<QDateTime>& latest() const { return m_latest; }
    const QList<Item>& items() const { return m_items; }
    // Per kind, the lines told most recently, oldest first.
    const QHash<QString, QStringList>& recent() const { return m_recent; }

    // Versions compared run by run, digit runs by their value whatever their length ("1.10" is
    // newer than "1.9"), everything else character by character: below 0, 0 or above 0.
    static int compareVersions(QStringView a, QStringView b);

signals:
    void changed();  // `latest` moved

private:
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    platform::Random& m_random;
    UpdateLines m_updateLines;
    std::optional<QDateTime> m_latest;
    QList<Item> m_items;
    QHash<QString, QStringList> m_recent;
};
