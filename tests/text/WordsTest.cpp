#include "text/Words.h"

#include "text/Phrase.h"

#include "TextTestSupport.h"

#include <QRegularExpression>

#include <atomic>
#include <thread>

namespace {

Words::Deck deckIn(const char* language)
{
    Words::Deck deck;
    deck.version = QStringLiteral("7");
    deck.build = QStringLiteral("1");
    if (language)
        deck.language = QString::fromUtf8(language);
    return deck;
}

Words::Pool pool(QStringList en, QStringList tr, std::optional<QStringList> more = std::nullopt)
{
    return Words::Pool{std::move(en), std::move(tr), std::nullopt, std::move(more)};
}

TEST(Words, PhraseKeyIsTheStartOfTheSha256)
{
    EXPECT_EQ(Words::phraseKey(u""), QStringLiteral("e3b0c44298fc1c14"));
    EXPECT_EQ(Words::phraseKey(u"abc"), QStringLiteral("ba7816bf8f01cfea"));
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    for (const QString& text : {QStringLiteral("{0} minutes"), QStringLiteral("Grüße 😀"), QString(10000, u'x')})
        EXPECT_TRUE(hex.match(Words::phraseKey(text)).hasMatch()) << text.left(20).toStdString();
    EXPECT_NE(Words::phraseKey(u"{0} minutes"), Words::phraseKey(u"{0} minute"));
}

TEST(Words, EmptyDeckAnswersFromTheBuiltInPools)
{
    Words words;
    EXPECT_FALSE(words.said(QStringLiteral("0123456789abcdef")));
    EXPECT_FALSE(words.phrase("Keys", Language::german));
    EXPECT_FALSE(words.isDealt(Language::german));
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::english),
              (QStringList{QStringLiteral("no internet. just you, me and the keys"),
                           QStringLiteral("wi-fi's gone. i'm not going anywhere")}));
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::turkish),
              (QStringList{QStringLiteral("internet yok. bir sen, bir ben, bir de tuşlar"),
                           QStringLiteral("wi-fi gitti. ben bir yere gitmiyorum")}));
    // A dealt language without a deck: English stands in.
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::japanese).size(), 2);
    EXPECT_TRUE(words.lines(QStringLiteral("talk.nowhere"), Language::english).isEmpty());
    EXPECT_FALSE(words.pool(QStringLiteral("talk.nowhere")));
    EXPECT_TRUE(words.pool(QStringLiteral("talk.offline")));
}

TEST(Words, BuiltInPoolsAreLowerCaseAndPaired)
{
    for (auto it = Words::builtIn().cbegin(); it != Words::builtIn().cend(); ++it) {
        EXPECT_EQ(it->en.size(), it->tr.size()) << it.key().toStdString();
        EXPECT_FALSE(it->more);
        for (const QString& line : it->en + it->tr) {
            EXPECT_EQ(line, line.toLower()) << line.toStdString();
            EXPECT_FALSE(line.endsWith(u'.')) << line.toStdString();
        }
    }
}

TEST(Words, DeckPoolHidesTheBuiltInOne)
{
    Words words;
    Words::Deck deck = deckIn(nullptr);
    deck.pools.insert(QStringLiteral("talk.offline"), pool({QStringLiteral("offline, dealt")}, {QStringLiteral("çevrimdışı")}));
    words.install(deck);
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::english), QStringList{QStringLiteral("offline, dealt")});
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::turkish), QStringList{QStringLiteral("çevrimdışı")});
    EXPECT_EQ(words.pool(QStringLiteral("talk.offline"))->en, QStringList{QStringLiteral("offline, dealt")});
}

TEST(Words, DeckDealtInGermanServesOnlyGerman)
{
    Words words;
    Words::Deck deck = deckIn("de");
    deck.phrases = QHash<QString, QString>{{Words::phraseKey(u"{0} keys"), QStringLiteral("{0} Tasten")},
                                           {Words::phraseKey(u"Keys"), QStringLiteral("Tasten")},
                                           {Words::phraseKey(u"Blank"), QString()}};
    deck.pools.insert(QStringLiteral("talk.body.more"),
                      pool({QStringLiteral("stretch")}, {QStringLiteral("esne")}, QStringList{QStringLiteral("dehnen"), QString()}));
    words.install(deck);

    EXPECT_TRUE(words.isDealt(Language::german));
    EXPECT_FALSE(words.isDealt(Language::spanish));
    EXPECT_EQ(words.phrase(Phrase::of(12, " keys"), Language::german), QStringLiteral("12 Tasten"));
    EXPECT_EQ(words.phrase("Keys", Language::german), QStringLiteral("Tasten"));
    EXPECT_FALSE(words.phrase("Blank", Language::german));
    EXPECT_FALSE(words.phrase("Keys", Language::spanish));
    EXPECT_EQ(words.lines(QStringLiteral("talk.body.more"), Language::german), QStringList{QStringLiteral("dehnen")});
    // Spanish is not dealt: English lines, from the deck's pool, else the built-in one.
    EXPECT_EQ(words.lines(QStringLiteral("talk.body.more"), Language::spanish), QStringList{QStringLiteral("stretch")});
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::spanish).size(), 2);
}

TEST(Words, DealtLanguageNeverFallsBackToBuiltInPools)
{
    Words words;
    Words::Deck deck = deckIn("zh");
    deck.pools.insert(QStringLiteral("talk.offline"), pool({QStringLiteral("offline")}, {QStringLiteral("yok")}));
    words.install(deck);
    EXPECT_TRUE(words.lines(QStringLiteral("talk.offline"), Language::chinese).isEmpty());
    EXPECT_TRUE(words.lines(QStringLiteral("talk.sulk.tired"), Language::chinese).isEmpty());
}

TEST(Words, PoolWithoutLinesInTheLanguageAsksForARefresh)
{
    Words words;
    int asked = 0;
    words.setMissingLines([&] { ++asked; });
    Words::Deck deck = deckIn(nullptr);
    deck.pools.insert(QStringLiteral("talk.offline"), pool({}, {QStringLiteral("yok")}));
    words.install(deck);
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::english).size(), 2);  // the built-in lines
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::turkish), QStringList{QStringLiteral("yok")});
    EXPECT_EQ(asked, 1);
}

TEST(Words, LiteralSaidKeyIsLookedUpAsItIs)
{
    Words words;
    Words::Deck deck = deckIn("ko");
    deck.phrases = QHash<QString, QString>{{QStringLiteral("00000000000000aa"), QStringLiteral("{0}번")},
                                           {Words::phraseKey(u"00000000000000aa"), QStringLiteral("hashed")}};
    words.install(deck);
    EXPECT_EQ(words.phrase(Phrase::keyed(QStringLiteral("00000000000000aa"), {QStringLiteral("3")}), Language::korean),
              QStringLiteral("3번"));
    EXPECT_EQ(words.phrase(Phrase::keyed(QStringLiteral("00000000000000aa")), Language::korean), QStringLiteral("{0}번"));
}

TEST(Words, FirstKeyedLookUpReadsTheKeptDeckOnce)
{
    std::atomic<int> reads{0};
    Words words([&]() -> std::optional<Words::Deck> {
        ++reads;
        Words::Deck deck = deckIn(nullptr);
        deck.said = QHash<QString, QString>{{QStringLiteral("00000000000000ab"), QStringLiteral("hello {0}")}};
        return deck;
    });
    std::vector<std::thread> threads;
    std::atomic<int> found{0};
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            if (words.said(QStringLiteral("00000000000000ab")) == QStringLiteral("hello {0}"))
                ++found;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(found.load(), 6);
    EXPECT_EQ(reads.load(), 1);
    EXPECT_FALSE(words.said(QStringLiteral("ffffffffffffffff")));
    EXPECT_EQ(reads.load(), 1);
}

TEST(Words, DeckInMemoryIsNeverReplacedByTheKeptOne)
{
    int reads = 0;
    Words words([&]() -> std::optional<Words::Deck> { ++reads; return deckIn("de"); });
    words.install(deckIn("es"));
    words.installKept(deckIn("ja"));
    EXPECT_FALSE(words.said(QStringLiteral("00000000000000ab")));
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(words.isDealt(Language::spanish));
}

} // namespace

namespace {

// What ships with the program: every family complete, lines paired, and only the placeholders
// their consumers fill.
// The notices' own words: as many lines in every language the mascot speaks, never in one it does
// not, and no placeholder but the kind's own values and the name.
TEST(BuiltInPools, NoticesSpeakEveryMascotLanguage)
{
    const QHash<QString, QString> values{
        {QStringLiteral("tired"), QStringLiteral("pmn")},       {QStringLiteral("fried"), QStringLiteral("pmn")},
        {QStringLiteral("beyond"), QStringLiteral("pmn")},      {QStringLiteral("eyesTyping"), QStringLiteral("n")},
        {QStringLiteral("eyesCalm"), QStringLiteral("n")},      {QStringLiteral("eyesTired"), QStringLiteral("n")},
        {QStringLiteral("pastBedtime"), QStringLiteral("tbpn")}, {QStringLiteral("lateNight"), QStringLiteral("tpn")},
        {QStringLiteral("streaks"), QStringLiteral("dn")},      {QStringLiteral("milestone7"), QStringLiteral("dn")},
        {QStringLiteral("milestone30"), QStringLiteral("dn")},  {QStringLiteral("milestone100"), QStringLiteral("dn")},
        {QStringLiteral("milestone365"), QStringLiteral("dn")}, {QStringLiteral("rested"), QStringLiteral("hn")},
        {QStringLiteral("dimmed"), QStringLiteral("ftn")},      {QStringLiteral("softened"), QStringLiteral("cn")},
        {QStringLiteral("softenedMany"), QStringLiteral("cn")}, {QStringLiteral("hearing"), QStringLiteral("mvn")},
        {QStringLiteral("resting"), QStringLiteral("pmn")},     {QStringLiteral("fineTyping"), QStringLiteral("pmn")},
        {QStringLiteral("fineCalm"), QStringLiteral("pmn")},
    };
    const QRegularExpression braces(QStringLiteral("\\{[^}]*\\}"));
    for (auto kind = values.cbegin(); kind != values.cend(); ++kind) {
        const QString pool = QStringLiteral("nudge.") + kind.key();
        const qsizetype count = Words::builtInLines(pool, Language::english).size();
        EXPECT_GE(count, 3) << pool.toStdString();
        for (const Language language : Language::allCases()) {
            const QStringList lines = Words::builtInLines(pool, language);
            const std::string where = pool.toStdString() + " " + language.rawValue().toStdString();
            EXPECT_EQ(lines.size(), language.mascotSpeaks() ? count : 0) << where;
            for (const QString& line : lines) {
                EXPECT_FALSE(line.trimmed().isEmpty()) << where;
                auto matches = braces.globalMatch(line);
                while (matches.hasNext()) {
                    const QString placeholder = matches.next().captured();
                    EXPECT_TRUE(placeholder.size() == 3 && kind->contains(placeholder.at(1))) << where << ": " << line.toStdString();
                }
            }
        }
    }
    // A pool the program writes only in English and Turkish has no lines of its own elsewhere.
    EXPECT_TRUE(Words::builtInLines(QStringLiteral("talk.offline"), Language::german).isEmpty());
    EXPECT_EQ(Words::builtInLines(QStringLiteral("talk.offline"), Language::turkish).size(), 2);
}

TEST(BuiltInPools, ShapeAndQuotedLines)
{
    const auto& pools = Words::builtIn();
    qsizetype notices = 0;  // the notices' own words, shaped apart below
    for (auto it = pools.cbegin(); it != pools.cend(); ++it)
        notices += it.key().startsWith(QStringLiteral("nudge.")) ? 1 : 0;
    EXPECT_EQ(notices, 21);
    EXPECT_EQ(pools.size() - notices, 112);
    qsizetype en = 0;
    qsizetype tr = 0;
    const QRegularExpression braces(QStringLiteral("\\{[^}]*\\}"));
    for (auto it = pools.cbegin(); it != pools.cend(); ++it) {
        if (it.key().startsWith(QStringLiteral("nudge.")))
            continue;
        SCOPED_TRACE(it.key().toStdString());
        en += it->en.size();
        tr += it->tr.size();
        EXPECT_EQ(it->en.size(), it->tr.size());
        EXPECT_FALSE(it->more);
        EXPECT_EQ(it->twist.has_value(), it.key() == QStringLiteral("everywhere.system"));
        for (const QString& line : it->en + it->tr) {
            for (const QChar glyph : {QChar(0x2318), QChar(0x2325), QChar(0x2303), QChar(0x21E7)})
                EXPECT_FALSE(line.contains(glyph)) << line.toStdString();
            auto matches = braces.globalMatch(line);
            while (matches.hasNext()) {
                const QString placeholder = matches.next().captured();
                const QString wanted = it.key().startsWith(QStringLiteral("apps.")) ? QStringLiteral("{time}")
                                     : it.key().startsWith(QStringLiteral("noticed.")) ? QStringLiteral("{count}")
                                                                                      : QString();
                EXPECT_EQ(placeholder, wanted) << line.toStdString();
            }
        }
    }
    EXPECT_EQ(en, 155);
    EXPECT_EQ(tr, 155);
    EXPECT_EQ(pools.value(QStringLiteral("everywhere.system")).twist, QList<int>{1});

    struct Quoted {
        const char* pool;
        int index;
        const char* en;
        const char* tr;
    };
    const Quoted quoted[] = {
        {"talk.offline", 0, "no internet. just you, me and the keys", "internet yok. bir sen, bir ben, bir de tuşlar"},
        {"talk.offline", 1, "wi-fi's gone. i'm not going anywhere", "wi-fi gitti. ben bir yere gitmiyorum"},
        {"everywhere.system", 1, "the super key's search does math too. type 17*23 and see",
         "super tuşunun araması hesap da yapar. 17*23 yaz, gör"},
        {"noticed.redo", 0, "ctrl+shift+z redoes, for when ctrl+z went one too far. {count} undos today",
         "ctrl+shift+z yineler, ctrl+z bir adım fazla gidince lazım olur. bugün {count} geri alma"},
        {"apps.com.apple.finder", 1, "{time} in finder today. looking for something, or just browsing",
         "bugün {time} boyunca finder'dasın. bir şey mi arıyorsun, yoksa geziyor musun"},
        {"persona.capper.any", 0, "my hat is an f key. pay respects", "şapkam f tuşu. saygılarını sun"},
    };
    for (const Quoted& q : quoted) {
        const Words::Pool pool = pools.value(QString::fromUtf8(q.pool));
        EXPECT_EQ(pool.en.value(q.index), QString::fromUtf8(q.en)) << q.pool;
        EXPECT_EQ(pool.tr.value(q.index), QString::fromUtf8(q.tr)) << q.pool;
    }

    // The families and their sizes.
    const auto size = [&](const char* name) { return pools.value(QString::fromUtf8(name)).en.size(); };
    EXPECT_EQ(size("persona.capper.any"), 2);
    EXPECT_EQ(size("persona.boo.any"), 1);
    EXPECT_EQ(size("persona.marble.tired"), 1);
    EXPECT_EQ(size("apps.us.zoom.xos"), 2);
    EXPECT_EQ(size("noticed.word-jump"), 1);
    EXPECT_EQ(size("talk.water.more"), 2);
}

} // namespace
