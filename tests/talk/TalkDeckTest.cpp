// The talk tables' lines through the real deck, dealt by the test server over HTTPS on loopback:
// our English and Turkish texts of every line, and a German deal that translates only a few.
#include "talk/Calendar.h"
#include "talk/Today.h"
#include "deck/DeckRig.h"
#include "text/Fmt.h"
#include "text/Translations.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "EchoDeck.h"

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
        rig.started();
        Words& words = rig.words;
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
    EXPECT_EQ(Talk::soundLines().size(), 104u);
    EXPECT_EQ(Talk::lidLines().size(), 17u);
    EXPECT_EQ(Talk::lidPersonaLines().size(), 38u);
    EXPECT_EQ(Insights::insightLines().size(), 190u);
    QSet<QString> keys, occasionRules, insightRules, texted;
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    for (const auto table : talktest::allTables())
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish}) {
                if (!key) {
                    EXPECT_EQ(std::string_view(pair.rule), "knox.opened");  // written in the program
                    continue;
                }
                EXPECT_TRUE(hex.match(QLatin1StringView(key)).hasMatch()) << key;
                EXPECT_FALSE(keys.contains(QLatin1StringView(key))) << key;
                keys.insert(QLatin1StringView(key).toString());
                if (table.data() == Talk::situationLines().data() || table.data() == Talk::occasionLines().data())
                    texted.insert(QLatin1StringView(key).toString());
            }
    for (const Talk::LinePair& pair : Insights::insightLines())
        insightRules.insert(QLatin1StringView(pair.rule).toString());
    EXPECT_EQ(insightRules.size(), 85);
    for (const Talk::LinePair& pair : Talk::occasionLines())
        occasionRules.insert(QLatin1StringView(pair.rule).toString());
    EXPECT_EQ(occasionRules.size(), 58);

    // The sample keys, and no other line of the program under any of these keys.
    const auto pairOf = [](std::span<const Talk::LinePair> table, const char* rule) {
        const Talk::LinePair pair = talktest::firstPair(table, rule);
        return QLatin1StringView(pair.key) + u' ' + QLatin1StringView(pair.turkish);
    };
    EXPECT_EQ(pairOf(Talk::situationLines(), "escapeKey"), "80f7079b4d73e7a5 83374618cf8b8505");
    EXPECT_EQ(pairOf(Talk::situationLines(), "favouriteLetter"), "09fb13ac0cde6aa0 30552e5fd6be2b7c");
    EXPECT_EQ(pairOf(Talk::situationLines(), "goalNear"), "784f530babf447b6 f55b7694802fbc7e");
    EXPECT_EQ(pairOf(Talk::situationLines(), "allTimeMilestone"), "31b8ad4fd7bbb892 626d1a65c374057c");
    EXPECT_EQ(pairOf(Talk::situationLines(), "seasonLines.winter"), "2e3f6c3653d44767 28c82c0d75469e9d");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "jan1"), "ca6e6b61ea7c6692 83fa1d2cf000860c");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "fullMoon"), "0d42cc82d739a440 62e1690d777ec894");
    EXPECT_EQ(pairOf(Talk::occasionLines(), "sinceFirst365"), "34e03f49f835eda1 50e84cf598f18300");
    EXPECT_EQ(pairOf(Talk::soundLines(), "halfVolume"), "e8262ba8a5723f15 c3178c35dd600da2");
    EXPECT_EQ(pairOf(Talk::soundLines(), "keySteps"), "2472093b92c27f4f 7fadb6956c844845");
    EXPECT_EQ(pairOf(Talk::soundLines(), "borrowedOutput"), "c9cad7db024ad37f 87215e54cd8d20ad");
    EXPECT_EQ(pairOf(Talk::soundLines(), "lateLoud"), "0145d8b6550498f0 a46de565a94c4e28");
    EXPECT_EQ(pairOf(Talk::soundLines(), "longSilence"), "2729cfe9a55cdba1 df78a5c8df8ccf15");
    EXPECT_EQ(pairOf(Talk::soundLines(), "volumeUntouched"), "4e4c9b15dd2bef8f df54b9b836a7c7f5");
    EXPECT_EQ(pairOf(Talk::soundLines(), "louderThanUsual"), "dd8b558ef49f2fc7 af6af77df799e7a1");
    EXPECT_EQ(pairOf(Talk::soundLines(), "weekendCall"), "c2ca0a646e4d7a5e bb4922e43bddf9e9");
    EXPECT_EQ(pairOf(Talk::lidLines(), "rightAngle"), "f350f42d6b732c8d bfa86f3e6dccf293");
    EXPECT_EQ(pairOf(Talk::lidLines(), "wideAtNight"), "578bceb6efae8a68 0153f28c7822f031");
    EXPECT_EQ(pairOf(Talk::lidLines(), "longStill"), "9903519186f18639 6f795b95c6d232ef");
    EXPECT_EQ(pairOf(Talk::lidLines(), "wideSwing"), "a8f8b559d29c9639 9ec97db8f56c7d61");
    EXPECT_EQ(pairOf(Talk::lidLines(), "longLidDay"), "0ca95788b904fc33 8567ad747e1c7649");
    EXPECT_EQ(pairOf(Talk::lidPersonaLines(), "razare.squeezed"), "5fbf6375d79ffdea c83e53e494148589");
    EXPECT_EQ(pairOf(Talk::lidPersonaLines(), "razare.opened"), "24c13677b5990d28 b23044fa425662e2");
    EXPECT_EQ(pairOf(Insights::insightLines(), "gettingToKnow"), "ffd83fe2117d0ffc 40db24e5f7995799");
    EXPECT_EQ(pairOf(Insights::insightLines(), "earlyStart"), "298f44e2000668a8 b1908c0f0782c4aa");
    EXPECT_EQ(pairOf(Insights::insightLines(), "mondayRecap"), "121d2150e2cc8f9d ca8621a262c66f90");
    EXPECT_EQ(pairOf(Insights::insightLines(), "bigTypist"), "bc5cd5dc2f913895 431568a7e4e4474d");

    // Unique in the app: each key is written once in the program's source, in its table.
    const QHash<QString, int> written = talktest::keysWrittenInSource();
    for (const QString& key : keys)
        EXPECT_EQ(written.value(key), 1) << key.toStdString();

    // The test server's deck has our English and Turkish text of every line of the first tables.
    const QJsonObject said = talkDeck().value(QStringLiteral("said")).toObject();
    for (const QString& key : texted)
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
