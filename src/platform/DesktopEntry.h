#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform {

// What an installed app's desktop file says of it, from its [Desktop Entry] group.
struct DesktopEntry {
    std::optional<QString> name;  // Name[<locale>] by the usual fallbacks, else Name; none without either
    QString icon;                 // a theme icon's name or an absolute path; empty without
    QStringList categories;
    QString wmClass;              // StartupWMClass
    QString program;              // the file name of Exec's program

    // Never fails: text that is no desktop file gives an empty entry. `locale` is a POSIX locale
    // name such as "tr_TR.UTF-8" or "sr_RS@latin"; empty for none.
    static DesktopEntry parse(QByteArrayView text, QStringView locale);
    // The file's entry; none when it cannot be read. Reads at most 256 KiB.
    static std::optional<DesktopEntry> read(const QString& path, QStringView locale);
    // The locale desktop files are read in: LC_ALL, else LC_MESSAGES, else LANG.
    static QString messagesLocale();
};

// An app id that may name a file: not empty, no "/", no "..", no leading dot, no control character.
// Ids come from day files and other outside text, so every path made of one is checked first.
bool isSafeAppId(QStringView id);

} // namespace platform
