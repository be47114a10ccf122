#pragma once
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Phrase.h"

#include <QDir>
#include <QString>
#include <QUrl>

// Whether a Vantel server is set, and the line that tells a user without one where to set it. None
// is built in, so until the user sets one the screens that need it say so, and where, rather than
// offer what cannot work. A screen follows the setting through the store's `changed` for `key`.
namespace serversetting {

inline const QString& key()
{
    return platform::keys::primaryHost.name;
}

// The server a host setting names, as the requests use it: "https://host" or "https://host:port".
// Written the usual ways: with the one trailing "/" an address pasted from a browser has, or as a
// bare host or host:port, which is https. Empty when the value is blank or names no https server
// (another scheme, a path, a query, a user name, what is no address at all): the token goes only to
// a host the user named, and never in the clear.
inline QString addressOf(const QString& value)
{
    QString text = value.trimmed();
    if (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    if (!text.contains(QLatin1StringView("://")))
        text.prepend(QLatin1StringView("https://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty() || !url.path().isEmpty()
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty() || text.contains(u'@'))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

// Whether the host setting holds anything: written, usable or not.
inline bool isWritten(const platform::Defaults& defaults)
{
    return !defaults.get(platform::keys::primaryHost).trimmed().isEmpty();
}

// The same test the server link makes before it asks anything: a host it can use.
inline bool isSet(const platform::Defaults& defaults)
{
    return !addressOf(defaults.get(platform::keys::primaryHost)).isEmpty();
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
// place). A host written that is no server address (`written`, as the setting holds it) is told
// so instead, with the forms it may take. In a right-to-left line the names keep reading left to
// right.
inline Phrase notice(const QString& file, Qt::LayoutDirection direction = Qt::LeftToRight, const QString& written = {})
{
    QString name = u'"' + key() + u'"';
    QString shown = file.isEmpty() ? QStringLiteral("~/.config/Vantel/defaults.json") : shownFile(file, QDir::homePath());
    if (direction == Qt::RightToLeft) {
        // Left-to-right isolates: the quotes, slashes and dots stay where the file has them.
        for (QString* part : {&name, &shown})
            *part = QChar(0x2066) + *part + QChar(0x2069);
    }
    if (!written.trimmed().isEmpty() && addressOf(written).isEmpty()) {
        // Each form kept on one line: a word joiner holds "https://" to its host.
        QString forms[] = {QStringLiteral("https://") + QChar(0x2060) + QStringLiteral("host"), QStringLiteral("host:port")};
        if (direction == Qt::RightToLeft)
            for (QString& form : forms)
                form = QChar(0x2066) + form + QChar(0x2069);
        return Phrase::of("The server set as ", name, " in ", shown, " isn't an address Vantel can use. Write it as ",
                          forms[0], " or ", forms[1], ".");
    }
    return Phrase::of("No Vantel server is set. Add one as ", name, " in ", shown, ".");
}

} // namespace serversetting
