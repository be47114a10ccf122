#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "text/Language.h"
#include "text/Lines.h"

#include <functional>
#include <map>
#include <optional>

class AppTips;
class KeyStore;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// The catalogue of other makers' apps the mascot knows: each entry with its identifiers, its
// display names and the key of its pools ("apps." and "tips." followed by the key).
class AppTalk {
public:
    struct Entry {
        QStringList ids;    // lower case; empty for an app known only by its name
        QStringList names;  // lower case, the usual name first
        QString key;        // the first id, or the first name with "-" for spaces; a few end in "#2"
        bool operator==(const Entry&) const = default;
    };

    // An app's display name by its identifier; called only when no identifier step finds the app.
    using NameOf = std::function<QString(const QString& id)>;

    // Every entry, in catalogue order: the order decides who owns an id or a name listed twice.
    static QList<Entry> all();

    // The entry of an app by its desktop-file id, read through the alias table: its lower-cased id, then ever shorter dotted prefixes of it (the longest
    // first), then its display name, lower-cased. Without a name function the name is AppInfo's,
    // which belongs to the main thread; any other thread passes its own. Safe from any thread.
    static std::optional<Entry> entry(const QString& id, const NameOf& name = {});
    // The same, for a name already known (or none): no name function is needed.
    static std::optional<Entry> entryNamed(const QString& id, const std::optional<QString>& name);

    // What the line about the apps in use works with. Main thread.
    struct Talking {
        AppTips& tips;
        Words& words;
        const platform::Defaults& defaults;   // the mascot's language
        const platform::Clock& clock;
        platform::Random& random;
        const Lines::WorkdayOnly& workdayOnly;
        std::function<QStringList()> said;    // the lines said lately
        QString ownAppId;                     // never talked about
    };
    // A shortcut tip when one is due, else a line about an app of the last three days drawn by
    // time in front (today's counting twice), from the app's own pool, not said lately, with its
    // time today put in for "{time}"; none after four apps without a line.
    static std::optional<QString> line(const KeyStore& store, const Talking& talking);
    // One key drawn with the chance of its weight among all; none when they sum below 1.
    static std::optional<QString> pick(const std::map<QString, qint64>& weights, platform::Random& random);
    // Seconds as the mascot says them: "1 min" below two minutes, "59 min", "1 h", "1 h 1 min"
    // (Turkish "dk" and "sa"); the deck's translation in a dealt language, else English.
    static QString spoken(qint64 seconds, Language language, Words& words);

    // Replaces the catalogue's rows (the test decks); the lookups follow at once.
    static void setEntries(QList<Entry> entries);
    // The catalogue shipped with the program, read once; empty when its file cannot be read.
    static const QList<Entry>& catalogue();
};
