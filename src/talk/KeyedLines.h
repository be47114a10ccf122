#pragma once
#include <QHash>
#include <QString>

// A table of keyed lines kept as a data file beside the program (":/talk/<name>.json"): each line's
// name with the deck key of its English text and the deck key of its Turkish text, either of which
// may be null where the program writes that side itself. Read once, then read-only from any thread.
class KeyedLines {
public:
    struct Keys {
        QString english;
        QString turkish;
    };

    // The table of a data file; an unreadable file is an empty table (every line then silent).
    static const KeyedLines& table(const QString& name);
    // A table from a data file's text; for the tests and the fuzz target.
    static KeyedLines parse(const QByteArray& json);

    // The keys of a line; empty keys for a name the table lacks.
    const Keys& operator[](const QString& line) const;
    const QHash<QString, Keys>& lines() const { return m_lines; }

private:
    QHash<QString, Keys> m_lines;
};
