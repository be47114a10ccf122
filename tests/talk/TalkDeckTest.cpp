// The talk tables' lines through the real deck, dealt by the test server over HTTPS on loopback:
// our English and Turkish texts of every line, and a German deal that translates only a few.
#include "talk/Calendar.h"
#include "talk/Today.h"
#include "text/DeckRig.h"
#include "text/Fmt.h"
#include "text/Translations.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QJsonObject talkDeck()
{
    QFile file(QStringLiteral(VANTEL_TALK_DECK));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The server's answer to a general deal: every text, keyed lines said in the language asked
// for, and the translations of the language the deck is dealt in, when it has some.
QJsonObject dealFor(QJsonObject deck, const QJsonObject& request)
{
    const QJsonObject translations = deck.take(QStringLiteral("translations")).toObject();
    deck.insert(QStringLiteral("saidIn"), request.value(QStringLiteral("said")));
    const QString language = request.value(QStringLiteral("lang")).toString();
    if (translations.contains(language)) {
        deck.insert(QStringLiteral("language"), language);
        deck.insert(QStringLiteral("phrases"), translations.value(language));
    }
    return deck;
}

class TalkDeck : public ::testing::Test {
protected:
    TalkDeck()
    {
        rig.server.route("POST", QStringLiteral("/v1/deck"), [this](const testsupport::TestServer::Request& request) {
            return testsupport::TestServer::Response::json(dealFor(deck, request.json()));
        });
    }

    // A deck dealt for the mascot speaking `language`.
    Words& dealtFor(Language language)
    {
        rig.defaults.set(platform::keys::mascotLanguage, language.rawValue());
        Words& words = rig.started();
        rig.fireAndWait();
        EXPECT_TRUE(words.deck().has_value());
        return words;
    }

    QStringList situations(Language language)
    {
        Words& words = dealtFor(language);
        Translations translations;
        const Fmt fmt(language, translations, words);
        Talk::Today today;
        today.escapes = 150;
        today.enters = 1800;
        today.kind = Talk::Today::KindTime{Talk::AppKind::code, 5400};
        Talk::Facts facts;
        facts.weekday = 2;
        facts.hour = 12;
        facts.upDays = 1;
        facts.darkMode = true;
        return Talk::situations(today, facts, QDateTime(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc()),
                                Talk::Voice{language, words, fmt});
    }

    QJsonObject deck = talkDeck();
    decktest::DeckRig rig;
};

} // namespace

TEST(TalkLines, KeysAreOwnPairsOfSixteenHexDigits)
{
    EXPECT_EQ(Talk::situationLines().size(), 130u);
    EXPECT_EQ(Talk::occasionLines().size(), 86u);
    QSet<QString> keys, occasionRules;
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    for (const auto table : {Talk::situationLines(), Talk::occasionLines()})
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish}) {
                EXPECT_TRUE(hex.match(QLatin1StringView(key)).hasMatch()) << key;
                EXPECT_FALSE(keys.contains(QLatin1StringView(key))) << key;
                keys.insert(QLatin1StringView(key).toString());
            }
    for (const Talk::LinePair& pair : Talk::occasionLines())
        occasionRules.insert(QLatin1StringView(pair.rule).toString());
    EXPECT_EQ(occasionRules.size(), 58);

    // The sample keys, and no other line of the program under any of these keys.
    const auto pairOf = [](std::span<const Talk::LinePair> table, const char* rule) {
        const auto it = std::find_if(table.begin(), table.end(),
                                     [&](const Talk::LinePair& pair) { return std::string_view(pair.rule) == rule; });
        return it == table.end() ? QString() : QLatin1StringView(it->key) + u' ' + QLatin1StringView(it->turkish);
    };
    EXPECT_EQ(pairOf(Talk::situationLines(), "escapeKey"), "80f7079b4d73e7a5 83374618cf8b8505");
    EXPECT_EQ(pairOf(Talk::situationLines(), "favouriteLetter"), "09fb13ac0cde6aa0 30552e5fd6be2b7c");
    EXPECT_EQ(pairOf(Talk::situationLines(), "goalNear"), "784f530babf447b6 f55b7694802fbc7e");
    EXPECT_EQ(pairOf(Talk::situationLines(), "allTimeMilestone"), "31b8ad4fd7bbb892 626d1a65c374057c");
    EXPECT_EQ(pairOf(Talk::situationLines(), "seasonLines.winter"), "2e3f6c3653d44767 28c82c0d75469e9d");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "jan1"), "ca6e6b61ea7c6692 83fa1d2cf000860c");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "fullMoon"), "0d42cc82d739a440 62e1690d777ec894");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "sinceFirst365"), "34e03f49f835eda1 50e84cf598f18300");

    // Unique in the app: each key is written once in the program's source, in its table.
    QHash<QString, int> written;
    const QRegularExpression quoted(QStringLiteral("\"([0-9a-f]{16})\""));
    QDirIterator files(QStringLiteral(VANTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = quoted.globalMatch(text); match.hasNext();)
            ++written[match.next().captured(1)];
    }
    for (const QString& key : keys)
        EXPECT_EQ(written.value(key), 1) << key.toStdString();

    // The test server's deck has our English and Turkish text of every line.
    const QJsonObject said = talkDeck().value(QStringLiteral("said")).toObject();
    for (const QString& key : keys)
        EXPECT_FALSE(said.value(key).toString().isEmpty()) << key.toStdString();
}

TEST_F(TalkDeck, SituationsInEnglish)
{
    EXPECT_EQ(situations(Language::english),
              (QStringList{"150 presses of Escape today. What are we running from?",
                           "Escape, 150 times. Some of us just want out.",
                           "1,800 presses of Return. You finish a lot of things.", "Return, 1,800 times. Decisive.",
                           "2 hours of code today. Ship it!", "Deep in the code today.", "Fewer bugs every hour, I hope.",
                           "Monday. We can do this.", "A fresh week.", "Spring is here. Open a window?",
                           "Flowers outside, keys inside.", "Long days are coming back."}));
}

TEST_F(TalkDeck, SituationsInTurkishWithoutOneTurkishText)
{
    // The Turkish text of the second escape line is missing: only that line goes.
    QJsonObject said = deck.value(QStringLiteral("said")).toObject();
    said.remove(QLatin1StringView(Talk::situationLines()[1].turkish));
    deck.insert(QStringLiteral("said"), said);
    EXPECT_EQ(situations(Language::turkish),
              (QStringList{"Bugün 150 kez Escape. Neyden kaçıyoruz?", "1.800 kez Enter. Çok şey bitiriyorsun.",
                           "1.800 kez Enter. Ne kararlı!", "Bugün 2 saat kod yazdın. Yayınla gitsin!",
                           "Bugün kodun derinliklerindesin.", "Umarım her saat daha az hata var.",
                           "Pazartesi. Bunu yapabiliriz.", "Yepyeni bir hafta.", "Bahar geldi. Bir pencere açsan mı?",
                           "Dışarıda çiçekler, içeride tuşlar.", "Uzun günler geri geliyor."}));
}

TEST_F(TalkDeck, ADealtGermanDeckSaysOnlyWhatItTranslates)
{
    Words& words = dealtFor(Language::german);
    ASSERT_TRUE(words.isDealt(Language::german));
    Translations translations;
    const Fmt fmt(Language::german, translations, words);
    const Talk::Voice voice{Language::german, words, fmt};
    Talk::Today today;
    today.escapes = 150;
    today.tabs = 400;
    Talk::Facts facts;
    facts.weekday = 5;
    facts.darkMode = true;
    EXPECT_EQ(Talk::situations(today, facts, QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc()), voice),
              (QStringList{"Heute 150-mal Escape. Wovor laufen wir weg?",
                           "Draußen ist es kalt. Warme Finger, warmes Herz."}));

    Talk::Calendar newYear;
    newYear.hour = 15;
    newYear.moonPhase = 0.25;
    EXPECT_EQ(Talk::occasions(newYear, voice), QStringList{"Frohes neues Jahr!"});
}

TEST_F(TalkDeck, OccasionsInEnglishAndTurkish)
{
    Talk::Calendar newYear;  // 1 January
    newYear.hour = 15;
    newYear.moonPhase = 0.25;
    Words& words = dealtFor(Language::english);
    Translations translations;
    const Fmt fmt(Language::english, translations, words);
    EXPECT_EQ(Talk::occasions(newYear, Talk::Voice{Language::english, words, fmt}),
              (QStringList{"Happy New Year!", "A new year, a new keyboard count.", "First day of the year. Any resolutions?"}));
    newYear.month = 10, newYear.day = 29;
    EXPECT_EQ(Talk::occasions(newYear, Talk::Voice{Language::turkish, words, fmt}),
              (QStringList{"Cumhuriyet Bayramı kutlu olsun!", "Bugün her yer bayrak.", "Cumhuriyet yüz yaşını geçti."}));
}
