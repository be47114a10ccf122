#include "text/Translations.h"

#include "text/Phrase.h"
#include "text/Plural.h"
#include "text/Rendering.h"
#include "text/Words.h"

#include "TextTestSupport.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <atomic>
#include <thread>

namespace {

// Counts every message Qt would log while it lives.
class LogWatch {
public:
    LogWatch() { s_count = 0; m_previous = qInstallMessageHandler(&LogWatch::handle); }
    ~LogWatch() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }
    static inline std::atomic<int> s_count{0};
    QtMessageHandler m_previous;
};

class TranslationsTest : public ::testing::Test {
protected:
    texttest::StringsFolder strings;
    Words words;
};

TEST_F(TranslationsTest, SaysAPhraseThroughTheTable)
{
    strings.write(QStringLiteral("de.json"), R"({"Keys": "Tasten", "{0} of {1} keys": "{1} Tasten, davon {0}",
                                                 "{0} and {0}": "nur {0}", "Plain {0}": "Ohne Wert", "{0} day": "Tag von {0}"})");
    Translations translations(strings.path());
    EXPECT_EQ(translations.say("Keys", Language::german, words), QStringLiteral("Tasten"));
    EXPECT_EQ(translations.say(Phrase::of(3, " of ", 10, " keys"), Language::german, words),
              QStringLiteral("10 Tasten, davon 3"));
    EXPECT_EQ(translations.say(Phrase::of(QStringLiteral("{1}"), " and ", QStringLiteral("{0}")), Language::german, words),
              QStringLiteral("{1} and {0}"));  // key absent: the English text
    EXPECT_EQ(translations.say(Phrase::of("Plain ", 4), Language::german, words), QStringLiteral("Ohne Wert"));
    // Translations take the bare name, never the English possessive.
    EXPECT_EQ(translations.say(Phrase::of(Phrase::Possessive{QStringLiteral("Ana")}, " day"), Language::german, words),
              QStringLiteral("Tag von Ana"));
    EXPECT_EQ(translations.say("Unknown", Language::german, words), QStringLiteral("Unknown"));
}

TEST_F(TranslationsTest, TranslatedTemplatesAreFilledOnce)
{
    strings.write(QStringLiteral("fr.json"), R"({"{0} and {1}": "{1} et {0} et {1} et {2} et {{0}}",
                                                 "Hi {0}": "Salut {0}, {0} !", "Empty": ""})");
    Translations translations(strings.path());
    // A value holding braces stays literal; a number with no value stays as written.
    EXPECT_EQ(translations.say(Phrase::of(QStringLiteral("{1}"), " and ", QStringLiteral("b")), Language::french, words),
              QStringLiteral("b et {1} et b et {2} et {{1}}"));
    EXPECT_EQ(translations.say(Phrase::of("Hi ", QStringLiteral("Zoë")), Language::french, words),
              QStringLiteral("Salut Zoë, Zoë !"));
    EXPECT_EQ(translations.say("Empty", Language::french, words), QString());
}

TEST_F(TranslationsTest, ACountPicksItsWordingByTheLanguagesRules)
{
    strings.write(QStringLiteral("ru.json"), R"({
        "{0} of {1} keys": "{1, plural, =0 {клавиш нет} one {{0} из # клавиши} other {{0} из # клавиш}}",
        "{0} keys": "{0,plural,one{# клавиша}few{# клавиши}many{# клавиш}other{# клавиши}} и #",
        "Broken {0}": "{0, plural, one {# раз} many {# раз}",
        "Odd {0}": "{0, plural, one {# раз}} / {0, plural, many {# раз}} / {5, plural, other {#}}"})");
    Translations translations(strings.path());
    const auto say = [&](const Phrase& phrase) { return translations.say(phrase, Language::russian, words); };
    const struct {
        QString value;
        QString keys;
    } cases[] = {
        {u"1"_qs, u"1 клавиша"_qs},
        {u"3"_qs, u"3 клавиши"_qs},
        {u"11"_qs, u"11 клавиш"_qs},
        {u"1\u00A0001"_qs, u"1\u00A0001 клавиша"_qs},  // grouped as Russian writes it
        {u"2,5"_qs, u"2,5 клавиши"_qs},                // a fraction takes its own form
        {u"1,0"_qs, u"1,0 клавиши"_qs},                // and so does a shown zero fraction
        {u"−21"_qs, u"−21 клавиша"_qs},
        {u"1,2 тыс."_qs, u"1,2 тыс. клавиши"_qs},      // no plain number: the other form
        {u"{0}"_qs, u"{0} клавиши"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(say(Phrase::of(c.value, " keys")), c.keys + u" и #"_qs) << c.value.toStdString();
    // An exact count before the category; other placeholders are filled inside a form.
    EXPECT_EQ(say(Phrase::of(2, " of ", 0, " keys")), u"клавиш нет"_qs);
    EXPECT_EQ(say(Phrase::of(2, " of ", 21, " keys")), u"2 из 21 клавиши"_qs);
    EXPECT_EQ(say(Phrase::of(2, " of ", 5, " keys")), u"2 из 5 клавиш"_qs);
    // An unclosed choice, a count with no form of its own and a missing value stay as written.
    EXPECT_EQ(say(Phrase::of("Broken ", 1)), u"{0, plural, one {# раз} many {# раз}"_qs);
    EXPECT_EQ(say(Phrase::of("Odd ", 5)), u"{0, plural, one {# раз}} / 5 раз / {5, plural, other {#}}"_qs);
}

TEST(Plural, AWholeCountTakesItsLanguagesCategoryAtAnySize)
{
    const struct {
        Language language;
        QString value;
        const char* category;
    } cases[] = {
        {Language::russian, u"21"_qs, "one"},       {Language::russian, u"1\u00A0011"_qs, "many"},
        {Language::russian, u"−22"_qs, "few"},      {Language::arabic, u"0"_qs, "zero"},
        {Language::arabic, u"2"_qs, "two"},         {Language::arabic, u"103"_qs, "few"},
        {Language::arabic, u"111"_qs, "many"},      {Language::arabic, u"100"_qs, "other"},
        {Language::french, u"1"_qs, "one"},         {Language::french, u"1\u202F000\u202F000"_qs, "many"},
        {Language::french, u"1\u202F000\u202F001"_qs, "other"},
        {Language::english, u"1"_qs, "one"},        {Language::english, u"1.0"_qs, "other"},
        {Language::english, u"123,456,789,012,345,678"_qs, "other"},  // past a double's whole digits
        {Language::japanese, u"1"_qs, "other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plural::category(c.value, c.language), QLatin1String(c.category))
            << c.value.toStdString() << " in " << c.language.localeIdentifier().toStdString();
}

TEST_F(TranslationsTest, ReadsEachLanguageOnceAndKeepsIt)
{
    Translations translations(strings.path());
    EXPECT_EQ(translations.say("Keys", Language::french, words), QStringLiteral("Keys"));
    strings.write(QStringLiteral("fr.json"), R"({"Keys": "Touches"})");
    // The file came too late for this run.
    EXPECT_EQ(translations.say("Keys", Language::french, words), QStringLiteral("Keys"));
    EXPECT_TRUE(translations.table(Language::french).isEmpty());
    EXPECT_EQ(Translations(strings.path()).say("Keys", Language::french, words), QStringLiteral("Touches"));
}

// Only the language asked for is read: a start in one language parses none of the other tables,
// and another language's table is read when the language is first switched to.
TEST_F(TranslationsTest, ReadsOnlyTheLanguageAskedFor)
{
    strings.write(QStringLiteral("fr.json"), R"({"Keys": "Touches"})");
    strings.write(QStringLiteral("de.json"), R"({"Keys": "Alte Tasten"})");
    Translations translations(strings.path());
    EXPECT_EQ(translations.say("Keys", Language::french, words), QStringLiteral("Touches"));
    strings.write(QStringLiteral("de.json"), R"({"Keys": "Tasten"})");
    EXPECT_EQ(translations.say("Keys", Language::german, words), QStringLiteral("Tasten"));
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    // Made only when its case runs: an 8 MiB file built for every listing of the cases would
    // slow each test program's start.
    QByteArray (*make)() = nullptr;
    QByteArray contents() const { return make ? make() : bytes; }
};

QByteArray tooLarge()
{
    return "{\"Keys\": \"" + QByteArray(Translations::maxFileBytes, 'x') + "\"}";
}

class TranslationsBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(TranslationsBadFile, GivesEnglishQuietly)
{
    texttest::StringsFolder strings;
    strings.write(QStringLiteral("de.json"), GetParam().contents());
    Words words;
    LogWatch log;
    Translations translations(strings.path());
    EXPECT_EQ(translations.say("Keys", Language::german, words), QStringLiteral("Keys"));
    EXPECT_EQ(translations.say(Phrase::of(5, "m"), Language::german, words), QStringLiteral("5m"));
    EXPECT_TRUE(translations.table(Language::german).isEmpty());
    EXPECT_EQ(log.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TranslationsBadFile, ::testing::Values(
    BadFile{"NumberValue", R"({"Keys": "Tasten", "{0}m": 5})"},
    BadFile{"NullValue", R"({"Keys": null})"},
    BadFile{"NestedValue", R"({"Keys": {"de": "Tasten"}})"},
    BadFile{"Array", R"(["Keys", "Tasten"])"},
    BadFile{"Truncated", R"({"Keys": "Tasten", "{0}m": "{0} Mi)"},
    BadFile{"Empty", ""},
    BadFile{"Garbage", QByteArray("\x00\xff\xfe{\"Keys\"", 7)},
    BadFile{"StringOnly", R"("Tasten")"},
    BadFile{"TooLarge", {}, tooLarge}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Translations, ATableOfExactlyTheLargestSizeIsRead)
{
    texttest::StringsFolder strings;
    const QByteArray head = "{\"Keys\": \"", tail = "\"}";
    const qsizetype value = Translations::maxFileBytes - head.size() - tail.size();
    strings.write(QStringLiteral("de.json"), head + QByteArray(value, 'x') + tail);
    EXPECT_EQ(Translations::read(strings.path(), Language::german).value(QStringLiteral("Keys")).size(), value);
}

TEST(Translations, MissingFolderGivesEnglish)
{
    Words words;
    Translations translations(QStringLiteral("/nonexistent/vantel/Strings"));
    EXPECT_EQ(translations.say("Keys", Language::japanese, words), QStringLiteral("Keys"));
    Translations none{QString()};
    EXPECT_EQ(none.say(Phrase::of(2, "h ", 5, "m"), Language::korean, words), QStringLiteral("2h 5m"));
}

TEST(Translations, EnvironmentFolderReplacesTheProgramsOwn)
{
    texttest::StringsFolder env;
    env.write(QStringLiteral("fr.json"), R"({"Keys": "Touches"})");
    texttest::EnvGuard guard("VANTEL_STRINGS", env.path().toLocal8Bit().constData());
    EXPECT_EQ(Translations::folder(), env.path());
    Words words;
    Translations translations;  // finds its folder itself
    EXPECT_EQ(translations.say("Keys", Language::french, words), QStringLiteral("Touches"));
    // The folder lacks de.json: German shows in English, whatever ships beside the program.
    EXPECT_EQ(translations.say("{0}%", Language::german, words), QStringLiteral("{0}%"));
}

TEST(Translations, FindsTheTablesBesideTheProgram)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("prefix/bin")));
    const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
    EXPECT_EQ(Translations::folderBeside(bin), QString());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("prefix/share/vantel/Strings")));
    EXPECT_EQ(Translations::folderBeside(bin), dir.filePath(QStringLiteral("prefix/share/vantel/Strings")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("prefix/bin/Strings")));
    EXPECT_EQ(Translations::folderBeside(bin), dir.filePath(QStringLiteral("prefix/bin/Strings")));
}

TEST(Translations, EnglishTakesOnlyCountedWordingsFromItsTable)
{
    texttest::StringsFolder strings;
    strings.write(QStringLiteral("en.json"), R"({"Keys": "Clefs", "{0} of keys": "{0} de clefs",
                                                "{0} keys": "{0, plural, one {# key} other {# keys}}"})");
    Words words;
    Translations translations(strings.path());
    EXPECT_EQ(translated("Keys", Language::english, translations, words), QStringLiteral("Keys"));
    EXPECT_EQ(translated(Phrase::of(3, " of keys"), Language::english, translations, words), QStringLiteral("3 of keys"));
    EXPECT_EQ(translated(Phrase::of(1, " keys"), Language::english, translations, words), QStringLiteral("1 key"));
}

TEST(Translations, ShippedTablesHaveTheFormattingTemplates)
{
    Words words;
    Translations translations(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    for (Language language : Language::allCases()) {
        if (language == Language::english)
            continue;
        const auto& table = translations.table(language);
        for (const char* key : {"{0}%", "{0}m", "{0}h {1}m"})
            EXPECT_TRUE(table.contains(QString::fromUtf8(key))) << language.rawValue().toStdString() << " " << key;
    }
    EXPECT_EQ(translations.say(Phrase::of(45, "%"), Language::turkish, words), QStringLiteral("%45"));
    EXPECT_EQ(translations.say(Phrase::of(2, "h ", 5, "m"), Language::japanese, words), QStringLiteral("2時間5分"));
}

TEST(Translations, AnyThreadMayAskAtOnce)
{
    texttest::StringsFolder strings;
    strings.write(QStringLiteral("de.json"), R"({"{0} of {1}": "{0} von {1}"})");
    strings.write(QStringLiteral("es.json"), R"({"{0} of {1}": "{0} de {1}"})");
    Words words;
    Translations translations(strings.path());
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            const Language language = t % 2 ? Language::german : Language::spanish;
            const QString expected = t % 2 ? QStringLiteral("1 von 2") : QStringLiteral("1 de 2");
            for (int i = 0; i < 2000; ++i)
                if (translations.say(Phrase::of(1, " of ", 2), language, words) != expected)
                    ++wrong;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
