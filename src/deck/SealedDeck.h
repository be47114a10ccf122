#pragma once
#include "text/Words.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>

// deck.sealed: the deck's JSON sealed with AES-256-GCM, laid out as a 12-byte nonce, the
// ciphertext and a 16-byte tag, with no additional data.
namespace SealedDeck {

constexpr int keyBytes = 32;
constexpr int nonceBytes = 12;
constexpr int tagBytes = 16;

// A fresh random nonce for every seal; nothing when the key is not 32 bytes or the cipher fails.
std::optional<QByteArray> seal(QByteArrayView plain, QByteArrayView key);
// Nothing for fewer than 28 bytes, another key, or any changed byte.
std::optional<QByteArray> open(QByteArrayView sealed, QByteArrayView key);
// 32 bytes from the secure random source; empty if it fails.
QByteArray makeKey();

enum class Opened { deck, unreadable, bad };
struct Read {
    Opened outcome = Opened::unreadable;
    std::optional<Words::Deck> deck;
};
// Reads and opens the file: unreadable when it cannot be read (absent, no permission), bad when
// it is not a deck sealed under this key.
Read read(const QString& path, QByteArrayView key);

} // namespace SealedDeck

// The sealed file's own worker thread: seals, writes, reads and removes in the order asked, so
// two quick saves land in order and a save never waits on a look-up or the main thread.
class DeckFile {
public:
    explicit DeckFile(QString path);
    ~DeckFile();  // finishes what was asked
    DeckFile(const DeckFile&) = delete;
    DeckFile& operator=(const DeckFile&) = delete;

    const QString& path() const { return m_path; }

    // Seals and writes the deck whole (mode 0600); a failure leaves the old file as it was and
    // logs the system's reason.
    void save(Words::Deck deck, QByteArray key);
    // Opens the file; one that is not a deck sealed under the key is set aside
    // ("deck.unreadable-<unixSeconds>.sealed") and logged. `done` runs on `context`'s thread with
    // the deck, or nothing.
    void read(QByteArray key, qint64 unixSeconds, QObject* context,
              std::function<void(std::optional<Words::Deck>)> done);
    // Sets the file aside the same way, saying `why` (its key is gone, so nothing here can open it
    // any more); nothing when there is no file.
    void setAside(QString why, qint64 unixSeconds);
    // Waits until everything asked before has been done.
    void flush();

private:
    void post(std::function<void()> work);

    QString m_path;
    QThread m_thread;
    QObject* m_worker;  // lives on m_thread
    bool m_started = false;  // the thread runs; asked from the owner's thread only
    bool m_saveFailing = false;  // the last save failed and said so; on m_thread only
};
