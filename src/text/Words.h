#pragma once
#include "text/Language.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Phrase;

// The phrase deck: the texts of the mascot's keyed lines, the translations of phrase templates
// into the language the server deals, and named pools of lines, with a few pools built in for
// before the first deal. Any thread may look a text up; every look-up holds the lock only to take
// the current deck, never across I/O.
class Words {
public:
    // A named pool of lines.
    struct Pool {
        QStringList en;
        QStringList tr;                       // index-aligned with en
        std::optional<QList<int>> twist;      // indexes of lines with a twist
        std::optional<QStringList> more;      // the lines in the deck's dealt language; "" = none

        // Turkish: tr; a dealt language: the non-empty `more` lines; every other language: en.
        QStringList lines(Language language) const;
        bool operator==(const Pool&) const = default;
    };

    // The deck as kept between runs.
    struct Deck {
        QString version;
        QString appsVersion;
        QDateTime dealt;
        QSet<int> buckets;
        QHash<QString, Pool> pools;
        QString build;                                   // empty: stale
        std::optional<QString> language;                 // raw value of the dealt language
        std::optional<QHash<QString, QString>> phrases;  // phrase key -> text in `language`
        std::optional<QHash<QString, QString>> said;     // line key -> text in `saidIn`
        std::optional<QString> saidIn;
    };

    // Reads the kept deck; called at most once, by the first keyed look-up when no deck is in memory yet.
    using KeptReader = std::function<std::optional<Deck>()>;

    explicit Words(KeptReader readKept = {}) : m_readKept(std::move(readKept)) {}
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    // The text of a keyed line, in the deck's `saidIn` language; the first call may read the kept deck.
    std::optional<QString> said(const QString& key);
    // The phrase's text in a dealt language, looked up by its deck key or else by the phrase key of
    // its English template, filled with its bare values; nothing when the deck lacks it.
    std::optional<QString> phrase(const Phrase& phrase, Language language) const;
    // True when the deck is dealt in that language.
    bool isDealt(Language language) const;
    // The lines of a pool in a language; the built-in pools stand in for English and Turkish.
    QStringList lines(const QString& pool, Language language) const;
    // The deck's pool of that name, else the built-in one.
    std::optional<Pool> pool(const QString& name) const;

    // The first 8 bytes of the SHA-256 of the text's UTF-8, as 16 lower-case hex digits.
    static QString phraseKey(QStringView text);
    // The pools that ship with the program, built once.
    static const QHash<QString, Pool>& builtIn();

    // Replaces the deck in memory (a stored deal, the start-up read); the kept deck is then not read lazily.
    void install(std::optional<Deck> deck);
    // Installs the start-up read only when no deck is in memory yet.
    void installKept(std::optional<Deck> deck);
    // Called (on the look-up's thread) when the deck holds a pool without lines in the asked
    // language; whoever schedules deals decides whether to ask for a fresh one.
    void setMissingLines(std::function<void()> onMissing);

private:
    std::shared_ptr<const Deck> current() const;

    mutable std::mutex m_lock;
    std::shared_ptr<const Deck> m_deck;  // replaced whole, never changed in place
    bool m_readKeptDone = false;
    KeptReader m_readKept;
    std::once_flag m_lazyRead;
    std::function<void()> m_onMissing;
};
