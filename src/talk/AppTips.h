#pragma once
#include "text/Language.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppTalk;
struct DayRecord;
class Fmt;
class KeyNames;
class KeyStore;
class Words;
namespace platform {
class Defaults;
class Random;
}

// Keyboard-shortcut tips: taken from the deck's pools, shown in the mascot's language, and chosen
// rarely (one in 90 minutes at most, one ask in four) among the tips for a habit seen today, for
// the apps in use and for every app; never one given before, one the user cannot type as written
// or, unless it is a twist, one whose shortcut the user already uses. Main thread.
class AppTips {
public:
    struct Tip {
        QString en;          // the identity and the shortcuts read
        QString tr;          // the English text when the pool has no Turkish line
        bool twist = false;  // the user's own use of its first shortcut does not rule it out
        QString more;        // the text in the deck's dealt language; empty for none
        bool operator==(const Tip&) const = default;
    };

    // One shortcut read from a tip's text.
    struct Written {
        std::optional<qint64> id;  // key code + 256 × modifier bits; none for no shortcut that counts
        bool typeable = false;     // the key can be typed as written under the layout
        bool operator==(const Written&) const = default;
    };

    // The character each key types under the layout → the key's code, the lowest code first.
    using Layout = QHash<QString, int>;

    struct Services {
        Words& words;
        const Fmt& fmt;                        // {count}, the interface language's way
        platform::Defaults& defaults;          // the mascot's language, the tips given
        platform::Random& random;
        const KeyNames& keyNames;              // the layout's key caps
        const AppTalk& apps;                   // the apps that have tips of their own
        std::function<QStringList()> said;     // the lines said lately
        std::function<std::optional<QString>()> frontApp = {};
        QString ownAppId;
        std::function<QString(const QString& id)> appName = {};  // the apps' display names; none: their ids
    };

    explicit AppTips(Services services);

    // A tip in the mascot's language, or none; a tip given is remembered.
    std::optional<QString> line(const KeyStore& store, const QDateTime& now);

    // The tips of a pool; in a language the deck deals, and once the deck is dealt in it, only
    // those with a text in it.
    QList<Tip> tips(const QString& pool) const;
    // The tips that hold in every app.
    QList<Tip> everywhere() const;
    // The tip's text in the mascot's language, any shortcut glyph left in it said in key words.
    QString lineOf(const Tip& tip) const;
    // The apps to offer tips for, best first: the app in front, this hour's top app, today's.
    QStringList apps(const KeyStore& store, const QDateTime& now) const;

    // 64-bit FNV-1a of the English text's UTF-8, read as signed: the same in every language.
    static qint64 id(const Tip& tip);
    // The character each key from 0 to 50 types (not Return, Tab or Space), by its cap.
    static Layout layoutKeys(const KeyNames& keyNames);
    // The shortcuts of a text, in order, written with glyphs ("⌥⇧⌘v") or in key words
    // ("alt+shift+ctrl+v", any case).
    static QList<Written> written(QStringView text, const Layout& layout);
    // The text with every shortcut glyph said the Linux way: "⌥⌘v" as "ctrl+alt+v", "⌫" as "backspace".
    static QString inWords(const QString& text);

private:
    struct Noticed;
    bool passes(const Tip& tip, const Layout& layout, const QSet<qint64>& used) const;
    void remember(const Tip& tip, const QDateTime& at);
    QSet<qint64>& said() const;

    Services s;
    mutable std::optional<QSet<qint64>> m_said;
};
