#pragma once
#include "text/Language.h"

#include <QByteArray>
#include <QByteArrayView>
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
// the current deck, never across I/O. Whoever deals the deck installs what it deals and hands
// over how the kept deck is read.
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
        QDateTime dealt;                                  // the last general deal; distantPast() for none
        QSet<int> buckets;                                // app buckets whose pools the deck holds
        QHash<QString, Pool> pools;
        QString build;                                    // empty: stale
        std::optional<QString> language;                  // raw value of the dealt language
        std::optional<QHash<QString, QString>> phrases;   // phrase key -> text in `language`
        std::optional<QHash<QString, QString>> said;      // line key -> text in `saidIn`
        std::optional<QString> saidIn;

        // Compact JSON; absent optionals are left out, the date is seconds since 2001-01-01 UTC.
        QByteArray toJson() const;
        // Nothing when a required key is missing or of another type; buckets that are not whole
        // numbers from 0 to 255 are dropped.
        static std::optional<Deck> fromJson(QByteArrayView json);
        bool operator==(const Deck&) const = default;
    };

    // The server's answer to a deal request; only ever read.
    struct Dealt {
        QString version;
        QString appsVersion;
        double made = 0;
        QSet<int> buckets;
        bool general = false;
        QHash<QString, Pool> pools;
        std::optional<QString> language;
        std::optional<QHash<QString, QString>> phrases;
        std::optional<QHash<QString, QString>> said;
        std::optional<QString> saidIn;

        static std::optional<Dealt> fromJson(QByteArrayView json);
    };

    // Reads the kept deck; called at most once, by the first keyed look-up when no deck is in memory yet.
    using KeptReader = std::function<std::optional<Deck>()>;

    // Look-ups over whatever deck is installed.
    explicit Words(KeptReader readKept = {});
    ~Words();
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    // ---- Look-ups, from any thread

    // The text of a keyed line, in the deck's `saidIn` language. The first call may read the kept
    // deck, but only with its key already in memory: it never waits for the keychain.
    std::optional<QString> said(const QString& key);
    // The phrase's text in a dealt language, looked up by its deck key or else by the phrase key of
    // its English template, filled with its bare values; nothing when the deck lacks it.
    std::optional<QString> phrase(const Phrase& phrase, Language language) const;
    // True when the deck is dealt in that language.
    bool isDealt(Language language) const;
    // The lines of a pool in a language; the built-in pools stand in for English and Turkish, and
    // for a language the deck lacks the pool in where the program writes the pool in it.
    QStringList lines(const QString& pool, Language language) const;
    // The deck's pool of that name, else the built-in one.
    std::optional<Pool> pool(const QString& name) const;
    // A copy of the deck in memory.
    std::optional<Deck> deck() const;
    // The deck in memory itself, shared: it is replaced whole, never changed in place.
    std::shared_ptr<const Deck> current() const;

    // The first 8 bytes of the SHA-256 of the text's UTF-8, as 16 lower-case hex digits.
    static QString phraseKey(QStringView text);
    // The pools that ship with the program, built once.
    static const QHash<QString, Pool>& builtIn();
    // A built-in pool's lines in a language: English and Turkish as `builtIn` has them; the other
    // languages the mascot speaks only where the program writes the pool in them, else none.
    static QStringList builtInLines(const QString& name, Language language);

    // Replaces the deck in memory (a stored deal, the start-up read); the kept deck is then not read lazily.
    void install(std::optional<Deck> deck);
    // Installs the start-up read only when no deck is in memory yet.
    void installKept(std::optional<Deck> deck);
    // Called (on the look-up's thread) when the deck holds a pool without lines in the asked
    // language; whoever schedules deals decides whether to ask for a fresh one.
    void setMissingLines(std::function<void()> onMissing);
    // How the first keyed look-up reads the kept deck. Replacing it waits for a read under way.
    void setKeptReader(KeptReader readKept);
    // Whether that read may run: only once its key is in memory, so that a look-up never waits
    // for the keychain. Until then a keyed look-up finds no deck.
    void setKeyReady(bool ready);

    // ---- Buckets: the deck holds the pools of apps by the first byte of the SHA-256 of the app's
    // key, so the server learns no app names.

    static int bucket(QStringView appKey);
    // The bucket of the text after the first "." of a pool name ("apps.com.apple.safari").
    static int bucketOfPool(QStringView pool);

    // Merges a deal into a deck: a general deal replaces the general pools, the phrases and (when
    // it brings them) the keyed lines; a change of language or of the app pools' version drops
    // what no longer fits; with `wanted`, the pools of apps no longer wanted go. Returns the
    // buckets lost that are still wanted, or nothing when the reply is of no use (an app deal in
    // another language) and the deck is left as it was.
    static std::optional<QSet<int>> merge(Deck& deck, const Dealt& reply, const std::optional<QSet<int>>& wanted,
                                          const QDateTime& now);

    static QString build();           // this build, never empty; a deck of another build is stale
    static QDateTime distantPast();   // the "dealt" of a deck that has taken app deals only

private:
    void readKeptOnce();

    mutable std::mutex m_lock;
    std::shared_ptr<const Deck> m_deck;  // replaced whole, never changed in place
    bool m_readKeptDone = false;
    bool m_keyReady = true;              // the lazy read may run: its key is in memory
    KeptReader m_readKept;
    std::mutex m_reading;                // one lazy read at a time; the others wait for its deck
    std::function<void()> m_onMissing;
};
