#include "deck/SealedDeck.h"

#include "platform/Files.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace SealedDeck {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

} // namespace

QByteArray makeKey()
{
    QByteArray key(keyBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), keyBytes) != 1)
        return {};
    return key;
}

std::optional<QByteArray> seal(QByteArrayView plain, QByteArrayView key)
{
    if (key.size() != keyBytes || plain.size() > (1 << 30))
        return std::nullopt;
    QByteArray out(nonceBytes + plain.size() + tagBytes, Qt::Uninitialized);
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    if (RAND_bytes(data, nonceBytes) != 1)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), data) != 1
        || EVP_EncryptUpdate(context.get(), data + nonceBytes, &written, bytes(plain), static_cast<int>(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), data + nonceBytes + written, &last) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagBytes, data + nonceBytes + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> open(QByteArrayView sealed, QByteArrayView key)
{
    if (key.size() != keyBytes || sealed.size() < nonceBytes + tagBytes)
        return std::nullopt;
    const qsizetype length = sealed.size() - nonceBytes - tagBytes;
    QByteArray plain(length, Qt::Uninitialized);
    QByteArray tag = sealed.sliced(nonceBytes + length).toByteArray();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceBytes, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(sealed)) != 1
        || EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                             bytes(sealed) + nonceBytes, static_cast<int>(length)) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) != 1)
        return std::nullopt;
    return plain;
}

Read read(const QString& path, QByteArrayView key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray sealed = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    const auto plain = open(sealed, key);
    auto deck = plain ? Words::Deck::fromJson(*plain) : std::nullopt;
    if (!deck)
        return {Opened::bad, std::nullopt};
    return {Opened::deck, std::move(deck)};
}

} // namespace SealedDeck

DeckFile::DeckFile(QString path) : m_path(std::move(path)), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("vantel.words"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
}

DeckFile::~DeckFile()
{
    if (!m_started) {
        delete m_worker;
        return;
    }
    flush();
    m_thread.quit();
    m_thread.wait();
}

// The thread starts with the first work: a run that never reads, saves or sets the file aside
// (no deck kept, no key in the keyring) costs no thread.
void DeckFile::post(std::function<void()> work)
{
    if (!m_started) {
        m_started = true;
        m_thread.start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(m_worker, std::move(work), Qt::QueuedConnection);
}

void DeckFile::save(Words::Deck deck, QByteArray key)
{
    post([path = m_path, deck = std::move(deck), key = std::move(key), failing = &m_saveFailing] {
        const auto sealed = SealedDeck::seal(deck.toJson(), key);
        QString error;
        if (!sealed)
            error = QStringLiteral("could not seal the deck");
        else if (platform::Files::save(path, *sealed, &error)) {  // whole and atomic, 0600
            *failing = false;
            return;
        }
        // The old file stays as it was; the next deal saves again. A full disk fails every save
        // until room is made: one line for the whole run of failures.
        if (!std::exchange(*failing, true))
            qWarning().noquote() << QStringLiteral("Vantel: could not save %1: %2").arg(path, error);
    });
}

void DeckFile::read(QByteArray key, qint64 unixSeconds, QObject* context,
                    std::function<void(std::optional<Words::Deck>)> done)
{
    post([path = m_path, key = std::move(key), unixSeconds, context, done = std::move(done)] {
        SealedDeck::Read read = SealedDeck::read(path, key);
        if (read.outcome == SealedDeck::Opened::bad)
            platform::Files::setAside(path, platform::Files::Fault::unreadable,
                                      QStringLiteral("not a deck sealed under the kept key"), unixSeconds);
        QMetaObject::invokeMethod(context, [done, deck = std::move(read.deck)] { done(deck); }, Qt::QueuedConnection);
    });
}

void DeckFile::setAside(QString why, qint64 unixSeconds)
{
    // With nothing asked of the thread yet, no save is on its way: no file, nothing to set aside.
    if (!m_started && !QFileInfo::exists(m_path))
        return;
    post([path = m_path, why = std::move(why), unixSeconds] {
        if (QFileInfo::exists(path))
            platform::Files::setAside(path, platform::Files::Fault::unreadable, why, unixSeconds);
    });
}

void DeckFile::flush()
{
    if (!m_started || QThread::currentThread() == &m_thread)
        return;
    QSemaphore done;
    post([&done] { done.release(); });
    done.acquire();
}
