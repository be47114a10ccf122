#pragma once
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Phrase.h"

#include <QDir>
#include <QString>

// Whether a Vantel server is set, and the line that tells a user without one where to set it. None
// is built in, so until the user sets one the screens that need it say so, and where, rather than
// offer what cannot work. A screen follows the setting through the store's `changed` for `key`.
namespace serversetting {

inline const QString& key()
{
    return platform::keys::primaryHost.name;
}

// The same test the server link makes before it asks anything: a host that is more than blanks.
inline bool isSet(const platform::Defaults& defaults)
{
    return !defaults.get(platform::keys::primaryHost).trimmed().isEmpty();
}

// The settings file as its owner knows it: under the home folder, written from "~".
inline QString shownFile(const QString& file, const QString& home)
{
    const QString root = QDir::cleanPath(home);
    const QString path = QDir::cleanPath(file);
    if (root.isEmpty() || root == u"/" || !path.startsWith(root + u'/'))
        return path;
    return u'~' + path.mid(root.size());
}

// "No Vantel server is set. Add one as "primaryHost" in ~/.config/Vantel/defaults.json.", with the
// key and the file as they are written; `file` is where the settings are kept (empty: the usual
// place). In a right-to-left line the two keep reading left to right.
inline Phrase notice(const QString& file, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QString name = u'"' + key() + u'"';
    QString shown = file.isEmpty() ? QStringLiteral("~/.config/Vantel/defaults.json") : shownFile(file, QDir::homePath());
    if (direction == Qt::RightToLeft) {
        // Left-to-right isolates: the quotes, slashes and dots stay where the file has them.
        for (QString* part : {&name, &shown})
            *part = QChar(0x2066) + *part + QChar(0x2069);
    }
    return Phrase::of("No Vantel server is set. Add one as ", name, " in ", shown, ".");
}

} // namespace serversetting
