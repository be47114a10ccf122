#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The keyed-line tables of the talk about the senses, kept as data files beside the program
// (":/talk/senses-<name>.json") and read once. A builder's table is its groups in order: the id of
// the condition that lets the group in, the values its lines carry (and, where the Turkish text
// takes them in another order, those), the list it goes to and its lines. An event's lines go to
// the pool's general or specific list; what the mascot noticed goes to the noticed list.
class SenseLines {
public:
    struct Line {
        QString key;                        // the deck key of the line's text; empty for a written line
        QString turkish;                    // the deck key of its Turkish text
        std::optional<QStringList> values;  // this line's own values, in place of the group's
        QString written;                    // an English template said as written ("from {0}% ...")
        QString turkishText;                // a Turkish template in place of a Turkish key
        bool operator==(const Line&) const = default;
    };
    enum class List { general, specific, noticed };
    struct Group {
        QString when;
        QStringList values;
        std::optional<QStringList> turkishValues;
        List list = List::general;
        QList<Line> lines;
        bool operator==(const Group&) const = default;
    };
    // A character's lines per situation ("battery", "charger", "camera", "heat").
    using Touches = QHash<QString, QHash<QString, QList<Line>>>;
    // A bracket of days together: up to `upTo` days (none: any number above the one before).
    struct Bracket {
        std::optional<int> upTo;
        Line line;
    };

    // A builder's groups; an unreadable table is empty (its builder then says nothing).
    static const QList<Group>& groups(const QString& name);
    static const Touches& touches();
    static const QList<Bracket>& together();
    // How the mascot feels toward the user: "hurt" ("above", "atMost"), "fond" ("any") and
    // "makingUp" ("step0", "step1", "steps", "forgiven"), in the touches' layout.
    static const Touches& feelings();

    // Strict readers for the tests and the fuzz target: nothing, with the reason, for a malformed file.
    static std::optional<QList<Group>> parseGroups(const QByteArray& json, QString* why = nullptr);
    static std::optional<Touches> parseTouches(const QByteArray& json, QString* why = nullptr);
    static std::optional<QList<Bracket>> parseTogether(const QByteArray& json, QString* why = nullptr);

    // The names of the builders' tables.
    static const QStringList& builders();
};
