#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "text/Language.h"
#include "text/Lines.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppTips;
class KeyHistory;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// The catalogue of other makers' apps the mascot knows: each entry with its identifiers, its
// display names and the key of its pools ("apps." and "tips." followed by the key). Its tables are
// fixed when it is made, so any thread may read it.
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

    // A catalogue of these rows, in order: the order decides who owns an id or a name listed twice.
    explicit AppTalk(QList<Entry> entries);
    // The shipped catalogue, read at the first question (from any thread), not at the making.
    AppTalk();

    // Every entry, in catalogue order.
    const QList<Entry>& all() const { return table().rows; }

    // The entry of an app by its desktop-file id, read through the alias table: its lower-cased id,
    // then ever shorter dotted prefixes of it (the longest first), then its display name,
    // lower-cased, among the apps that may run here (the Mac's own apps are known by id alone). Without a name function the id stands for the name, as for an app that is not
    // installed.
    std::optional<Entry> entry(const QString& id, const NameOf& name = {}) const;
    // The same, for a name already known (or none): no name function is needed.
    std::optional<Entry> entryNamed(const QString& id, const std::optional<QString>& name) const;
    // The key of an app's pools by its id, through entry(); none for an app the catalogue does not
    // know. The function keeps `apps` alive, so work on another thread may outlast its maker.
    using KeyOf = std::function<std::optional<QString>(const QString& id)>;
    static KeyOf keyOf(std::shared_ptr<const AppTalk> apps, NameOf name = {});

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
        NameOf appName = {};                  // the apps' display names; none: their ids
    };
    // A shortcut tip when one is due, else a line about an app of the last three days drawn by
    // time in front (today's counting twice), from the app's own pool, not said lately, with its
    // time today put in for "{time}"; none after four apps without a line.
    std::optional<QString> line(const KeyHistory& history, const Talking& talking) const;
    // One key drawn with the chance of its weight among all; none when they sum below 1.
    static std::optional<QString> pick(const std::map<QString, qint64>& weights, platform::Random& random);
    // Seconds as the mascot says them: "1 min" below two minutes, "59 min", "1 h", "1 h 1 min"
    // (Turkish "dk" and "sa"); the deck's translation in a dealt language, else English.
    static QString spoken(qint64 seconds, Language language, Words& words);

    // The catalogue shipped with the program, read once; empty when its file cannot be read.
    static const QList<Entry>& catalogue();

private:
    struct Table {
        QList<Entry> rows;
        QHash<QString, qsizetype> byId;    // first entry listing the id wins
        QHash<QString, qsizetype> byName;  // first entry listing the name wins
    };
    struct Lazy;
    const Table& table() const;
    std::optional<Entry> byIdSteps(const QString& id) const;
    std::optional<Entry> byName(const QString& name) const;

    std::shared_ptr<Lazy> m_lazy;  // shared by copies
};
