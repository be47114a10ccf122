#include "text/Words.h"

#include "text/Phrase.h"
#include "text/Translations.h"

#include <openssl/sha.h>

QStringList Words::Pool::lines(Language language) const
{
    if (language == Language::turkish)
        return tr;
    if (!language.dealsMascot())
        return en;
    QStringList found;
    if (more)
        for (const QString& line : *more)
            if (!line.isEmpty())
                found.append(line);
    return found;
}

std::shared_ptr<const Words::Deck> Words::current() const
{
    std::lock_guard guard(m_lock);
    return m_deck;
}

Words::Words(KeptReader readKept) : m_readKept(std::move(readKept)) {}

Words::~Words() = default;

std::optional<QString> Words::said(const QString& key)
{
    auto deck = current();
    if (!deck) {
        readKeptOnce();
        deck = current();
    }
    if (!deck || !deck->said)
        return std::nullopt;
    const auto it = deck->said->constFind(key);
    if (it == deck->said->cend())
        return std::nullopt;
    return *it;
}

void Words::readKeptOnce()
{
    // Look-ups that come during the read wait for it rather than miss the kept deck; the read is
    // only the file, since the key is already in memory when it may run.
    std::lock_guard reading(m_reading);
    KeptReader reader;
    {
        std::lock_guard guard(m_lock);
        if (m_deck || m_readKeptDone || !m_keyReady)
            return;
        reader = m_readKept;
    }
    std::optional<Deck> kept = reader ? reader() : std::nullopt;
    std::lock_guard guard(m_lock);
    if (m_readKeptDone)
        return;
    m_readKeptDone = true;
    if (!m_deck && kept)
        m_deck = std::make_shared<const Deck>(std::move(*kept));
}

void Words::setKeyReady(bool ready)
{
    std::lock_guard guard(m_lock);
    m_keyReady = ready;
}

void Words::setKeptReader(KeptReader readKept)
{
    // After this no look-up calls the reader it had, not even one that began before.
    std::lock_guard reading(m_reading);
    std::lock_guard guard(m_lock);
    m_readKept = std::move(readKept);
}

std::optional<Words::Deck> Words::deck() const
{
    const auto deck = current();
    if (!deck)
        return std::nullopt;
    return *deck;
}

std::optional<QString> Words::phrase(const Phrase& phrase, Language language) const
{
    const QString key = phrase.said() ? *phrase.said() : phraseKey(phrase.key());
    const auto deck = current();
    if (!deck || !deck->phrases || deck->language != language.rawValue())
        return std::nullopt;
    const auto it = deck->phrases->constFind(key);
    if (it == deck->phrases->cend() || it->isEmpty())
        return std::nullopt;
    return phrase.values().isEmpty() ? *it : Translations::fill(*it, phrase.values());
}

bool Words::isDealt(Language language) const
{
    const auto deck = current();
    return deck && deck->language == language.rawValue();
}

QStringList Words::lines(const QString& name, Language language) const
{
    if (language.dealsMascot()) {
        const auto deck = current();
        if (deck && deck->language == language.rawValue()) {
            const auto it = deck->pools.constFind(name);
            if (it != deck->pools.cend())
                return it->lines(language);
            return builtInLines(name, language);
        }
        // Not dealt in it: the program's own lines in it, else English stands in.
        if (QStringList own = builtInLines(name, language); !own.isEmpty())
            return own;
        language = Language::english;
    }
    if (const auto deck = current()) {
        const auto it = deck->pools.constFind(name);
        if (it != deck->pools.cend()) {
            QStringList found = it->lines(language);
            if (!found.isEmpty())
                return found;
            std::function<void()> onMissing;
            {
                std::lock_guard guard(m_lock);
                onMissing = m_onMissing;
            }
            if (onMissing)
                onMissing();
        }
    }
    const auto& pools = builtIn();
    const auto it = pools.constFind(name);
    return it == pools.cend() ? QStringList() : it->lines(language);
}

std::optional<Words::Pool> Words::pool(const QString& name) const
{
    if (const auto deck = current()) {
        const auto it = deck->pools.constFind(name);
        if (it != deck->pools.cend())
            return *it;
    }
    const auto& pools = builtIn();
    const auto it = pools.constFind(name);
    if (it == pools.cend())
        return std::nullopt;
    return *it;
}

QString Words::phraseKey(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(utf8.constData()), static_cast<size_t>(utf8.size()), digest);
    static constexpr char16_t hex[] = u"0123456789abcdef";
    QString key(16, Qt::Uninitialized);
    QChar* out = key.data();
    for (int i = 0; i < 8; ++i) {
        out[2 * i] = QChar(hex[digest[i] >> 4]);
        out[2 * i + 1] = QChar(hex[digest[i] & 0xF]);
    }
    return key;
}

void Words::install(std::optional<Deck> deck)
{
    std::shared_ptr<const Deck> next = deck ? std::make_shared<const Deck>(std::move(*deck)) : nullptr;
    std::lock_guard guard(m_lock);
    m_deck = std::move(next);
    m_readKeptDone = true;
}

void Words::installKept(std::optional<Deck> deck)
{
    std::shared_ptr<const Deck> next = deck ? std::make_shared<const Deck>(std::move(*deck)) : nullptr;
    std::lock_guard guard(m_lock);
    if (!m_deck)
        m_deck = std::move(next);
    m_readKeptDone = true;
}

void Words::setMissingLines(std::function<void()> onMissing)
{
    std::lock_guard guard(m_lock);
    m_onMissing = std::move(onMissing);
}
