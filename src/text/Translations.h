#pragma once
#include "text/Language.h"

#include <QHash>
#include <QString>

#include <array>
#include <mutex>
#include <optional>

class Phrase;
class Words;

// The interface translations: one JSON object of strings per language, from English template to
// translated template, read once on first use and kept for the life of the process. Any thread
// may ask; a language's first reader reads its file without holding any shared lock, and others
// asking for that same language meanwhile wait for that one read.
class Translations {
public:
    using Table = QHash<QString, QString>;

    // Tables are read from folder() at first use of each language.
    Translations() = default;
    // Tables are read from this folder only (tests, tools).
    explicit Translations(QString folder) : m_folder(std::move(folder)) {}
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // A language's table, read on first use; empty when its file is missing or unreadable.
    const Table& table(Language language);

    // The phrase in a language: the translated template filled with the phrase's bare values, or
    // the phrase's English text when the language's table lacks its key.
    QString say(const Phrase& phrase, Language language, Words& words);
    // The same, with each value shown through `shown` where the translated template is filled.
    QString say(const Phrase& phrase, Language language, Words& words, QString (*shown)(const QString&));

    // Reads one language's file from a folder. Any failure (missing, unreadable, too large, not a
    // JSON object, a value that is not a string) gives the empty table, quietly.
    static Table read(const QString& folder, Language language);
    // A table from a file's contents, with the same quiet empty table for anything that is not one.
    static Table parse(const QByteArray& bytes);

    // Where the tables are: the folder VANTEL_STRINGS names when it is set; else "Strings" beside
    // the program, else the installed share/vantel/Strings; empty when there is none.
    static QString folder();
    // The tables' folder for a program in that folder: Strings beside it (a build), else
    // ../share/vantel/Strings (an installed program); empty when neither exists.
    static QString folderBeside(const QString& programFolder);

    // Puts values into the numbered placeholders {0}, {1}... of a template in one pass. Inserted
    // values are never scanned again; anything that is not a placeholder of an existing value
    // stays as written.
    static QString fill(QStringView templ, const QStringList& values);

    // Files larger than this are not translation tables.
    static constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

private:
    struct Slot {
        std::once_flag once;
        Table table;
    };
    std::optional<QString> m_folder;
    std::array<Slot, Language::count> m_slots;
};
