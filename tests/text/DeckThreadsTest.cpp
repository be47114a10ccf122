// Look-ups on four threads while the main thread stores deal after deal, as take() does; built
// under ThreadSanitizer in a program of its own (see CMakeLists.txt).
#include "text/Phrase.h"
#include "text/Words.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

Words::Deck deckNumber(int n)
{
    Words::Deck deck;
    deck.version = QString::number(n);
    deck.build = QStringLiteral("1");
    deck.language = n % 2 ? QStringLiteral("de") : QStringLiteral("es");
    deck.said = QHash<QString, QString>{{QStringLiteral("00000000000000aa"), QStringLiteral("line %1").arg(n)}};
    deck.phrases = QHash<QString, QString>{{Words::phraseKey(u"Keys"), QStringLiteral("Tasten %1").arg(n)}};
    deck.pools.insert(QStringLiteral("talk.offline"),
                      Words::Pool{{QStringLiteral("en %1").arg(n)}, {QStringLiteral("tr %1").arg(n)}, std::nullopt,
                                  QStringList{QStringLiteral("mehr %1").arg(n)}});
    return deck;
}

TEST(DeckThreads, FourReadersWhileDealsAreStored)
{
    std::atomic<int> keptReads{0};
    Words words([&]() -> std::optional<Words::Deck> {
        ++keptReads;
        return deckNumber(0);
    });
    std::atomic<bool> stop{false};
    std::atomic<int> seen{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            while (!stop.load()) {
                const auto line = words.said(QStringLiteral("00000000000000aa"));
                if (line && line->startsWith(QStringLiteral("line ")))
                    ++seen;
                if (t % 2 == 0) {
                    (void)words.phrase("Keys", Language::german);
                    (void)words.lines(QStringLiteral("talk.offline"), Language::spanish);
                } else {
                    (void)words.isDealt(Language::german);
                    (void)words.pool(QStringLiteral("talk.offline"));
                    (void)words.lines(QStringLiteral("talk.sulk.tired"), Language::turkish);
                }
            }
        });
    // On a loaded machine the readers may not run at all during 400 stores: keep storing until one
    // of them has read a line.
    int last = 0;
    do
        words.install(deckNumber(++last));
    while (last < 400 || seen.load() == 0);
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_GT(seen.load(), 0);
    EXPECT_LE(keptReads.load(), 1);
    EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")), QStringLiteral("line %1").arg(last));
}

} // namespace
