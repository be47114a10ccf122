#include "text/Rendering.h"

#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"

#include "platform/Defaults.h"
#include "text/Translations.h"
#include "text/Words.h"

#include "TextTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

const QString lineKey = QStringLiteral("00000000000000c1");
const QString missingKey = QStringLiteral("00000000000000ff");

class Rendering : public ::testing::Test {
protected:
    void SetUp() override
    {
        strings.write(QStringLiteral("de.json"), R"({"Keys": "Tasten", "{0} day": "Tag von {0}", "{0} keys": "{0} Tasten"})");
        strings.write(QStringLiteral("tr.json"), R"({"Open {0}": "{0} uygulamasını AÇ", "Light": "IŞIK", "Stats": "İstatistik"})");
        Words::Deck deck;
        // g++ 12 at -O1 (the sanitizer build) takes the empty optional's string for uninitialized here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
        deck.language.emplace(QStringLiteral("de"));
#pragma GCC diagnostic pop
        deck.said = QHash<QString, QString>{{lineKey, QStringLiteral("{0} typed {1} keys")}};
        deck.phrases = QHash<QString, QString>{{Words::phraseKey(u"{0} keys"), QStringLiteral("{0} Tasten (Deck)")},
                                               {lineKey, QStringLiteral("{0} tippte {1} Tasten")}};
        words.install(deck);
    }

    texttest::StringsFolder strings;
    Translations translations{strings.path()};
    Words words;
};

TEST_F(Rendering, InterfaceTexts)
{
    EXPECT_EQ(translated("Keys", Language::english, translations, words), QStringLiteral("Keys"));
    EXPECT_EQ(translated("Keys", Language::german, translations, words), QStringLiteral("Tasten"));
    EXPECT_EQ(translated("Keys", Language::spanish, translations, words), QStringLiteral("Keys"));
    const Phrase day = Phrase::of(Phrase::Possessive{QStringLiteral("Ana")}, " day");
    EXPECT_EQ(translated(day, Language::english, translations, words), QStringLiteral("Ana's day"));
    EXPECT_EQ(translated(day, Language::german, translations, words), QStringLiteral("Tag von Ana"));
    // Turkish goes through the dotting fix, names included.
    EXPECT_EQ(translated(Phrase::of("Open ", QStringLiteral("Instagram")), Language::turkish, translations, words),
              QStringLiteral("instagram uygulamasını AÇ"));  // only words with a capital I change
    EXPECT_EQ(translated("Light", Language::turkish, translations, words), QStringLiteral("ışık"));
    // As a window shows it, the names put into a text get the dotted i; the table's own words keep
    // their capitals.
    EXPECT_EQ(shownInWindow(Phrase::of("Open ", QStringLiteral("Instagram")), Language::turkish, translations, words),
              QStringLiteral("instagram uygulamasını AÇ"));
    EXPECT_EQ(shownInWindow("Light", Language::turkish, translations, words), QStringLiteral("IŞIK"));
    EXPECT_EQ(shownInWindow("Stats", Language::turkish, translations, words), QStringLiteral("İstatistik"));
    // A text the table lacks is English standing in: dotted whole, as a name would be.
    EXPECT_EQ(shownInWindow("Import", Language::turkish, translations, words), QStringLiteral("import"));
    EXPECT_EQ(shownInWindow("Keys", Language::german, translations, words), QStringLiteral("Tasten"));
}

TEST_F(Rendering, TurkishDisplayTextKeepsItsDottedAndDotlessCapitals)
{
    // As a window shows it: as written, or in the lower-case look by Turkish rules, where İ is i and
    // I is ı, while a name put into the text keeps its dotted i.
    platform::Defaults defaults;
    defaults.set(platform::keys::language, QStringLiteral("tr"));
    const InterfaceText texts(defaults, translations, words);
    EXPECT_EQ(texts.rendered("Stats"), QStringLiteral("İstatistik"));
    EXPECT_EQ(texts("Stats"), QStringLiteral("istatistik"));
    EXPECT_EQ(texts("Light"), QStringLiteral("ışık"));
    EXPECT_EQ(texts(Phrase::of("Open ", QStringLiteral("Instagram"))), QStringLiteral("instagram uygulamasını aç"));
}

TEST_F(Rendering, EnglishWordsItsCountedTextsByCount)
{
    strings.write(QStringLiteral("en.json"), R"({"{0} keys": "{0, plural, one {# key} other {# keys}}",
                                                "{0} {1} keys": "{0} {1, plural, one {# key} other {# keys}}"})");
    Translations english(strings.path());
    const Phrase possessive = Phrase::of(Phrase::Possessive{QStringLiteral("Ana")}, " ", 1, " keys");
    const struct {
        Phrase phrase;
        const char* text;
    } cases[] = {
        {Phrase::of(0, " keys"), "0 keys"},
        {Phrase::of(1, " keys"), "1 key"},
        {Phrase::of(QStringLiteral("1,000"), " keys"), "1,000 keys"},
        {Phrase::of(QStringLiteral("1.2K"), " keys"), "1.2K keys"},
        {possessive, "Ana's 1 key"},   // the display form, not the bare name
        {"Keys", "Keys"},              // not counted: as written
    };
    for (const auto& c : cases)
        EXPECT_EQ(translated(c.phrase, Language::english, english, words), QString::fromUtf8(c.text)) << c.text;
    // Without its table English reads as written; German keeps its own table.
    const texttest::StringsFolder bare;
    Translations none(bare.path());
    EXPECT_EQ(translated(Phrase::of(1, " keys"), Language::english, none, words), QStringLiteral("1 keys"));
    EXPECT_EQ(translated(Phrase::of(1, " keys"), Language::german, english, words), QStringLiteral("1 Tasten"));
}

TEST_F(Rendering, KeyedLineEnglishUsesDisplayTexts)
{
    const Phrase line = Phrase::keyed(lineKey, {QStringLiteral("Ana"), QStringLiteral("5")});
    EXPECT_EQ(line.text(words), QStringLiteral("Ana typed 5 keys"));
    EXPECT_EQ(Phrase::keyed(missingKey).text(words), QString());
    EXPECT_EQ(deckLine(lineKey, {QStringLiteral("Ana"), QStringLiteral("5")}, words), QStringLiteral("Ana typed 5 keys"));
    EXPECT_EQ(deckLine(lineKey, {}, words), QStringLiteral("{0} typed {1} keys"));
    EXPECT_EQ(deckLine(missingKey, {QStringLiteral("x")}, words), QString());
}

TEST_F(Rendering, MascotLines)
{
    const Phrase keys = Phrase::of(3, " keys");
    EXPECT_EQ(mascotLineIn(keys, QStringLiteral("3 tuş"), Language::turkish, words), QStringLiteral("3 tuş"));
    EXPECT_FALSE(mascotLineIn(keys, QString(), Language::turkish, words));
    EXPECT_EQ(mascotLineIn(keys, QString(), Language::english, words), QStringLiteral("3 keys"));
    EXPECT_EQ(mascotLineIn(keys, QString(), Language::german, words), QStringLiteral("3 Tasten (Deck)"));  // the deck, not the table
    EXPECT_EQ(mascotLineIn(keys, QString(), Language::spanish, words), QStringLiteral("3 keys"));        // not dealt: English
    EXPECT_FALSE(mascotLineIn("Untranslated", QString(), Language::german, words));                       // dealt: no stand-in
    EXPECT_EQ(mascotLineIn(Phrase::keyed(lineKey, {QStringLiteral("Ana"), QStringLiteral("5")}), QString(), Language::german, words),
              QStringLiteral("Ana tippte 5 Tasten"));

    const Phrase missing = Phrase::keyed(missingKey);
    EXPECT_FALSE(mascotLineIn(missing, QString(), Language::english, words));
    platform::Defaults defaults;
    defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_EQ(mascotLine(missing, QString(), defaults, words), QString());
    defaults.set(QStringLiteral("mascotLanguage"), QStringLiteral("de"));
    EXPECT_EQ(mascotLine(keys, QString(), defaults, words), QStringLiteral("3 Tasten (Deck)"));
    EXPECT_EQ(mascotLine("Untranslated", QString(), defaults, words), QStringLiteral("Untranslated"));
    defaults.set(QStringLiteral("mascotLanguage"), QStringLiteral("tr"));
    EXPECT_EQ(mascotLine(keys, QStringLiteral("üç tuş"), defaults, words), QStringLiteral("üç tuş"));
}

TEST_F(Rendering, LinesInADealtLanguageComeOnlyFromTheDeck)
{
    const QList<Phrase> phrases{Phrase::of(3, " keys"), "Untranslated", Phrase::keyed(missingKey), "Keys"};
    EXPECT_EQ(mascotLinesIn(phrases, Language::german, words), QStringList{QStringLiteral("3 Tasten (Deck)")});
    EXPECT_EQ(mascotLinesIn(phrases, Language::turkish, words),
              (QStringList{QStringLiteral("3 keys"), QStringLiteral("Untranslated"), QStringLiteral("Keys")}));
    EXPECT_EQ(mascotLinesIn(phrases, Language::japanese, words).size(), 3);  // not dealt in Japanese: English
    EXPECT_TRUE(mascotLinesIn({}, Language::german, words).isEmpty());
}

} // namespace

TEST_F(Rendering, TheLowerCaseLookLeavesGermanNounsCapitalised)
{
    platform::Defaults defaults;
    const InterfaceText texts(defaults, translations, words);
    defaults.set(platform::keys::language, QStringLiteral("de"));
    EXPECT_EQ(texts("Keys"), QStringLiteral("Tasten"));
    EXPECT_EQ(InterfaceText::lower(u"Einstellungen", Language::german), QStringLiteral("Einstellungen"));
    defaults.set(platform::keys::language, QStringLiteral("en"));
    EXPECT_EQ(texts("Keys"), QStringLiteral("keys"));
    EXPECT_EQ(InterfaceText::lower(u"Настройки", Language::russian), QStringLiteral("настройки"));
}

TEST(TurkishTables, ShowTheirCapitalİWhereTheWindowDoesNotLowerIt)
{
    // The words the settings and the friend panel show as written begin with İ in the table.
    Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    Words words;
    EXPECT_EQ(shownInWindow("Stats", Language::turkish, tables, words), QStringLiteral("İstatistik"));
    EXPECT_EQ(shownInWindow("Import", Language::turkish, tables, words), QStringLiteral("İçe aktar"));
    EXPECT_EQ(shownInWindow("Permissions", Language::turkish, tables, words), QStringLiteral("İzinler"));
}

// Every place that shows a compact count, with the casing it shows it in: the goal pill, the key
// heatmap, the share card and the activity tooltip lower-case the figure alone; the tray panel
// lower-cases its whole line; the settings, a friend's stats and the tray's menu-bar sample show it
// as written. In each the count reads exactly as the one formatter writes it.
TEST(CompactCounts, EveryPlaceShowsTheOneFormattersForm)
{
    platform::Defaults defaults;
    Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    Words words;
    for (const char* code : {"en", "de", "tr", "ru", "ar", "ja", "es", "hi"}) {
        defaults.set(platform::keys::language, QString::fromLatin1(code));
        const InterfaceText texts(defaults, tables, words);
        const Fmt fmt(defaults, tables, words);
        for (const qint64 n : {qint64(10000), qint64(12345), qint64(1234567)}) {
            const QString c = fmt.compact(n);
            const struct {
                const char* place;
                QString shown;
            } places[] = {
                {"goal pill", texts.lower(c)},
                {"key heatmap, share card, activity tooltip", texts.lower(c)},
                {"tray goal line", texts(Phrase::of(qint64(0), "% of ", c))},
                {"tray chime row", texts(Phrase::of("Chime every ", c))},
                {"settings chime row", texts.rendered(Phrase::of("Chime every ", c))},
                {"settings goal, friend stats, menu-bar sample", c},
            };
            for (const auto& p : places)
                EXPECT_TRUE(p.shown.contains(c)) << code << ' ' << p.place << ": " << p.shown.toStdString() << " for "
                                                 << c.toStdString();
        }
    }
    defaults.set(platform::keys::language, QStringLiteral("en"));
    const InterfaceText english(defaults, tables, words);
    EXPECT_EQ(english(Phrase::of("Chime every ", QStringLiteral("10K"))), QStringLiteral("chime every 10K"));
    EXPECT_EQ(english(Phrase::of(qint64(0), "% of ", QStringLiteral("10K"))), QStringLiteral("0% of 10K"));
}

// The lower-case look keeps what is written onto a number, and lowers everything else.
TEST(CompactCounts, TheLowerCaseLookLowersAroundNumbersOnly)
{
    const struct {
        const char16_t* text;
        const char16_t* lowered;
    } rows[] = {
        {u"Chime every 10K", u"chime every 10K"},
        {u"12.3K Keys, 1.2M Clicks", u"12.3K keys, 1.2M clicks"},
        {u"1,2\u00A0Mio. Tasten", u"1,2\u00A0Mio. tasten"},
        {u"Press F5 or F12", u"press f5 or f12"},    // a letter before the number: no number of its own
        {u"5 Keys", u"5 keys"},                       // a space between: a word, lowered
        {u"Ends 10", u"ends 10"},
        {u"10K", u"10K"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InterfaceText::lower(QStringView(row.text), Language::english), QString::fromUtf16(row.lowered))
            << QString::fromUtf16(row.text).toStdString();
}
