#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class Fmt;
class Phrase;

// A profile file: the profile key in a small JSON file that moves the user's friends profile to
// another computer. It carries a short check so that a file from elsewhere, or one whose key was
// edited, is told apart from a real one.
struct ProfileFile {
    QString vantel;  // the marker
    int version = 1;
    QString name;    // the nickname when the file was saved
    QString saved;   // the day of saving, "yyyy-MM-dd" in UTC
    QString key;     // the key's hex, in the case the file has it
    QString check;   // 8 hex digits over the key's text
    QString note;    // what the file is, for whoever opens it

    static inline const QString marker = QStringLiteral("vantel profile");
    // Larger files are never read.
    static constexpr qsizetype largest = 65535;

    // The record for a key, a nickname and the moment of saving, with the note already rendered.
    static ProfileFile make(const QByteArray& key, const QString& name, const QDateTime& saved, const QString& note);
    // The note's words, rendered by the caller in the interface language.
    static Phrase notePhrase();
    // Sorted, indented JSON; none when it cannot be made.
    std::optional<QByteArray> encoded() const;
    // The record of a file that passes every check; none for anything else.
    static std::optional<ProfileFile> read(const QByteArray& data);
    // "vantel-<the nickname in lower-case letters and numbers joined by dashes>.profile".
    static QString fileName(const QString& nickname);
    // The day it was saved, as the day format shows it; the text itself when it is no date.
    QString savedDay(const Fmt& fmt) const;
    // The first 8 hex digits of SHA-256 over the check prefix and the key text.
    static QString checkOf(const QString& keyText);

    bool operator==(const ProfileFile&) const = default;
};

namespace ProfileMove {
// The chosen path with exactly one ".profile" at its end (any case kept when there is one).
QString withOneExtension(const QString& path);
} // namespace ProfileMove
