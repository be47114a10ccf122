#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The app-category tables: which apps the mascot knows by name, each with the key of its pools
// ("apps." and "tips." followed by the key).
class AppTalk {
public:
    struct Entry {
        QStringList ids;    // app identifiers, as the alias table gives them
        QStringList names;  // display names
        QString key;        // the app's canonical identifier, the suffix of its pool names
    };

    // The entry that lists the app: by its lower-cased identifier, then by ever shorter dotted
    // prefixes of it, then by its lower-cased display name; nothing for an app no table lists.
    // Safe from any thread.
    static std::optional<Entry> entry(const QString& id, const std::optional<QString>& name = std::nullopt);

    // Replaces the tables' rows.
    static void setEntries(QList<Entry> entries);
};
