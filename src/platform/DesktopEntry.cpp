#include "platform/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// The escapes a desktop file's string values may hold.
QString unescaped(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        switch (text[++i].unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        default: out += text[i]; break;
        }
    }
    return out;
}

// The locale keys to try, best first: lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang.
QStringList localeKeys(QStringView locale)
{
    QString name = locale.toString();
    QString modifier;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        modifier = name.mid(at);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return {};
    const QString lang = name.section(u'_', 0, 0);
    QStringList keys;
    if (name != lang) {
        if (!modifier.isEmpty())
            keys.append(name + modifier);
        keys.append(name);
    }
    if (!modifier.isEmpty())
        keys.append(lang + modifier);
    keys.append(lang);
    return keys;
}

} // namespace

DesktopEntry DesktopEntry::parse(QByteArrayView text, QStringView locale)
{
    DesktopEntry entry;
    const QStringList wanted = localeKeys(locale);
    qsizetype bestLocalised = wanted.size();  // index into wanted; size = none found yet
    std::optional<QString> plainName, localisedName;
    bool inEntry = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n')
            ++end;
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArrayView key = line.first(equals).trimmed();
        const QByteArrayView value = line.sliced(equals + 1).trimmed();
        if (key == "Name") {
            plainName = unescaped(value);
        } else if (key.startsWith("Name[") && key.endsWith(']')) {
            const QString tag = QString::fromUtf8(key.sliced(5, key.size() - 6));
            const qsizetype rank = wanted.indexOf(tag);
            if (rank >= 0 && rank < bestLocalised) {
                bestLocalised = rank;
                localisedName = unescaped(value);
            }
        } else if (key == "Icon") {
            entry.icon = unescaped(value);
        } else if (key == "Categories") {
            entry.categories = QString::fromUtf8(value).split(u';', Qt::SkipEmptyParts);
        } else if (key == "StartupWMClass") {
            entry.wmClass = QString::fromUtf8(value);
        } else if (key == "Exec") {
            const QByteArrayView program = value.first(value.indexOf(' ') < 0 ? value.size() : value.indexOf(' '));
            entry.program = QFileInfo(QString::fromUtf8(program)).fileName();
        }
    }
    entry.name = localisedName ? localisedName : plainName;
    return entry;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& path, QStringView locale)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.read(256 * 1024), locale);
}

QString DesktopEntry::messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isSafeAppId(QStringView id)
{
    if (id.isEmpty() || id.startsWith(u'.') || id.contains(u'/') || id.contains(u"..") || id.contains(u'\\'))
        return false;
    for (const QChar c : id)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace platform
