// Every translation table against the interface texts the program uses. The keys are read from the
// program: the English texts and templates written in its sources (Phrase literals, Phrase::of
// templates, literals handed to the window's text helpers) and the names it builds from its own
// tables (collectibles, key names). A table that lacks a key, drops or adds a placeholder, or
// holds a key the program never asks for (a typo that would silently show English) fails here.

#include "activity/KeyNames.h"
#include "catalog/Collectible.h"
#include "catalog/Entrance.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "catalog/Note.h"
#include "platform/fake/FakeKeyLayout.h"
#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Plural.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// --- A small lexer: enough of C++ to find string literals and the calls they are handed to. ---

struct Token {
    enum class Kind { word, text, other };  // text: a plain "..." literal, adjacent ones joined
    Kind kind;
    QString value;
};

QString decoded(QStringView body)
{
    QString out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != u'\\' || i + 1 == body.size()) {
            out += body[i];
            continue;
        }
        const QChar c = body[++i];
        if (c == u'n')
            out += u'\n';
        else if (c == u't')
            out += u'\t';
        else if (c == u'u' || c == u'U') {
            const int digits = c == u'u' ? 4 : 8;
            out += QString::fromUcs4(std::array{char32_t(body.mid(i + 1, digits).toUInt(nullptr, 16))}.data(), 1);
            i += digits;
        } else
            out += c;  // \" \\ \'
    }
    return out;
}

QList<Token> tokens(const QString& source)
{
    QList<Token> out;
    const qsizetype n = source.size();
    qsizetype i = 0;
    auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    auto firstOnLine = [&](qsizetype at) {
        while (at > 0 && (source[at - 1] == u' ' || source[at - 1] == u'\t'))
            --at;
        return at == 0 || source[at - 1] == u'\n';
    };
    while (i < n) {
        const QChar c = source[i];
        if (source.mid(i, 2) == u"//" || (c == u'#' && firstOnLine(i))) {
            while (i < n && source[i] != u'\n')  // comments and preprocessor lines
                ++i;
        } else if (source.mid(i, 2) == u"/*") {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && source[j] != c)
                j += source[j] == u'\\' ? 2 : 1;
            const QString body = decoded(QStringView(source).mid(i + 1, j - i - 1));
            // A prefixed literal (u"", QStringLiteral) is data of the code, not an interface text.
            const bool prefixed = !out.isEmpty() && out.last().kind == Token::Kind::word
                                  && (out.last().value == u"u" || out.last().value == u"U" || out.last().value == u"u8"
                                      || out.last().value == u"L");
            if (c == u'\'' || prefixed) {
                if (prefixed)
                    out.removeLast();
                out.append({Token::Kind::other, {}});
            } else if (!out.isEmpty() && out.last().kind == Token::Kind::text) {
                out.last().value += body;
            } else {
                out.append({Token::Kind::text, body});
            }
            i = j + 1;
        } else if (isWord(c)) {
            qsizetype j = i;
            while (j < n && (isWord(source[j]) || (source.mid(j, 2) == u"::" && j + 2 < n && isWord(source[j + 2]))))
                j += source[j] == u':' ? 2 : 1;
            out.append({Token::Kind::word, source.mid(i, j - i)});
            i = j;
        } else {
            if (!c.isSpace())
                out.append({Token::Kind::other, QString(c)});
            ++i;
        }
    }
    return out;
}

// The arguments of the call whose "(" or "{" is at `open`, each a list of tokens; `end` gets the
// index just past the closing bracket.
QList<QList<Token>> arguments(const QList<Token>& t, qsizetype open, qsizetype& end)
{
    QList<QList<Token>> args{{}};
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        const QString& v = t[i].value;
        const bool bracket = t[i].kind == Token::Kind::other;
        if (bracket && (v == u"(" || v == u"{" || v == u"[")) {
            if (depth++ == 0)
                continue;
        } else if (bracket && (v == u")" || v == u"}" || v == u"]")) {
            if (--depth == 0) {
                end = i + 1;
                return args;
            }
        } else if (bracket && v == u"," && depth == 1) {
            args.append(QList<Token>());
            continue;
        }
        args.last().append(t[i]);
    }
    end = t.size();
    return args;
}

bool isText(const QList<Token>& arg)
{
    return arg.size() == 1 && arg.first().kind == Token::Kind::text;
}

// The window's text helpers: each renders a Phrase it is handed, so a literal argument (or either
// branch of a literal choice) is a key.
const QSet<QString> textHelpers{u"say"_qs,  u"texts"_qs,      u"m_texts"_qs, u"rendered"_qs, u"word"_qs,
                                u"withPercent"_qs, u"cell"_qs, u"block"_qs,  u"figureRow"_qs};

// The literals of an argument or initializer outside any call inside it.
void outerTexts(const QList<Token>& tokens, QSet<QString>& keys)
{
    int depth = 0;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::other && token.value == u"(")
            ++depth;
        else if (token.kind == Token::Kind::other && token.value == u")")
            --depth;
        else if (token.kind == Token::Kind::text && depth == 0)
            keys.insert(token.value);
    }
}

// A declaration whose type holds Phrase as a template argument (QList<Phrase> titles{...},
// QHash<QString, Phrase> plain{...}): the literals of its braced initializer are phrases.
void declaredTexts(const QList<Token>& t, qsizetype phrase, QSet<QString>& keys)
{
    qsizetype i = phrase + 1;
    for (int angle = 1; i < t.size() && angle > 0; ++i) {
        if (t[i].value == u"<")
            ++angle;
        else if (t[i].value == u">")
            --angle;
        else if (t[i].value == u";" || t[i].value == u"(" || t[i].value == u")")
            return;
    }
    if (i >= t.size() || t[i].kind != Token::Kind::word)
        return;
    ++i;
    while (i < t.size() && (t[i].value == u"[" || t[i].value == u"]" || t[i].value == u"="))
        ++i;
    if (i >= t.size() || t[i].value != u"{")
        return;
    qsizetype end = 0;
    QList<Token> inside;
    for (const QList<Token>& arg : arguments(t, i, end))
        inside += arg;
    outerTexts(inside, keys);
}

// The interface keys written in one source file.
void keysIn(const QString& source, QSet<QString>& keys)
{
    const QList<Token> t = tokens(source);
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Kind::word)
            continue;
        const QString& word = t[i].value;
        const QString& next = t[i + 1].value;
        if (word == u"Phrase" && i > 0 && (t[i - 1].value == u"<" || t[i - 1].value == u",")
            && (next == u">" || next == u",")) {
            declaredTexts(t, i, keys);
            continue;
        }
        if (t[i + 1].kind != Token::Kind::other || (next != u"(" && next != u"{"))
            continue;
        qsizetype end = 0;
        if (word == u"Phrase" || word == u"Phrase::literal") {
            const auto args = arguments(t, i + 1, end);
            if (args.size() == 1 && isText(args.first()))
                keys.insert(args.first().first().value);
        } else if (word == u"Phrase::of" && next == u"(") {
            QString templ;
            bool written = false;
            int values = 0;
            for (const QList<Token>& arg : arguments(t, i + 1, end)) {
                if (isText(arg)) {
                    templ += arg.first().value;
                    written = true;
                } else {
                    templ += u'{' + QString::number(values++) + u'}';
                }
            }
            if (written)
                keys.insert(templ);
        } else if (textHelpers.contains(word.section(u"::"_qs, -1)) && next == u"(") {
            for (const QList<Token>& arg : arguments(t, i + 1, end))
                outerTexts(arg, keys);
        }
    }
}

// Folders whose texts are not interface texts: the talk tables (mascot lines, which the phrase
// deck and the built-in pools translate) and the platform layer; but the talk's presence texts
// and the trip lines for the languages the deck does not deal are interface texts.
const QStringList notInterface{u"talk/"_qs, u"platform/"_qs};
const QStringList interfaceInTalk{u"talk/LastSeenWords.cpp"_qs, u"talk/TripWords.cpp"_qs};
// Mascot lines that live beside the one who says them.
const QStringList mascotLines{u"games/VisitorLines.cpp"_qs};

QSet<QString> sourceKeys()
{
    QSet<QString> keys;
    const QDir src(testsupport::TestEnvironment::sourceDir() + u"/src"_qs);
    QDirIterator it(src.path(), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = src.relativeFilePath(path);
        if (std::any_of(notInterface.begin(), notInterface.end(), [&](const QString& f) { return relative.startsWith(f); })
            && !interfaceInTalk.contains(relative))
            continue;
        if (mascotLines.contains(relative))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            keysIn(QString::fromUtf8(file.readAll()), keys);
    }
    return keys;
}

// The names the program builds from its own tables.
QSet<QString> tableKeys()
{
    QSet<QString> keys;
    for (Costume costume : Costume::allCases())
        keys.insert(englishTitle(costume));
    for (MascotAct act : Mascot::allActs())
        keys.insert(Mascot::englishTitle(act));
    for (const Entrance& entrance : Entrance::allCases())
        keys.insert(entrance.englishTitle());
    for (const Note& note : Note::allCases())
        keys.insert(note.englishText());
    for (MascotCharacter character : Mascot::allCharacters())
        keys.insert(Mascot::englishKind(character));
    platform::fake::FakeKeyLayout layout;
    const KeyNames names(layout, [] { return u"de"_qs; },
                         [&keys](const QString&, const QString& phrase, const QStringList&) {
                             keys.insert(phrase);
                             return phrase;
                         });
    for (int code = 0; code < 128; ++code) {
        names.name(code);
        names.shortLabel(code);
    }
    names.printScreen();
    keys.remove(QString());
    return keys;
}

// The desktop entry's translatable lines (its generic name, comment and keywords), which the build
// words in every language from the tables.
QSet<QString> desktopKeys()
{
    QSet<QString> keys;
    QFile file(testsupport::TestEnvironment::sourceDir() + u"/resources/desktop/vantel.desktop.in"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    static const QRegularExpression translatable(u"^(?:GenericName|Comment|Keywords)=(.+)$"_qs);
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = translatable.match(line);
        if (match.hasMatch())
            keys.insert(match.captured(1));
    }
    return keys;
}

const QSet<QString>& programKeys()
{
    static const QSet<QString> keys = sourceKeys() + tableKeys() + desktopKeys();
    return keys;
}

// The placeholders a template uses: a counted wording uses its count and whatever its forms use.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(u"\\{[+-]?[0-9]+\\}"_qs);
    QSet<QString> found;
    QString outside = text;
    const QList<plural::Choice> choices = plural::choices(text);
    for (auto choice = choices.crbegin(); choice != choices.crend(); ++choice) {
        found.insert(u'{' + QString::number(choice->index) + u'}');
        for (const auto& form : choice->forms)
            found += placeholders(form.second);
        outside.remove(choice->begin, choice->end - choice->begin);
    }
    for (const auto& match : placeholder.globalMatch(outside))
        found.insert(match.captured());
    return found;
}

TEST(TranslationTables, TheProgramsKeysAreFound)
{
    // The reader finds each way a text is written: enough of them that a table is checked at all.
    QSet<QString> keys;
    keysIn(uR"(x(say("Active time")); Phrase::of("vs previous ", range, " days"); f(Phrase("a" "b"));
              y(QStringLiteral("data")); z(u"data"); say(render, "Today"); say(Phrase::of(n, "%"));
              // say("a comment")
              auto e = Phrase::of(name, rest); word(fast ? "completely worn out" : "worn out");
              static const QHash<QString, Phrase> plain{{QStringLiteral("offline"), "Can't reach"}};)"_qs,
           keys);
    EXPECT_EQ(keys, (QSet<QString>{u"Active time"_qs, u"vs previous {0} days"_qs, u"ab"_qs, u"Today"_qs, u"{0}%"_qs,
                                     u"completely worn out"_qs, u"worn out"_qs, u"Can't reach"_qs}));
    EXPECT_GT(programKeys().size(), 200);
    EXPECT_EQ(desktopKeys().size(), 3);
}

TEST(TranslationTables, TheDesktopEntrysKeywordsStayAList)
{
    // A keyword list is read up to each ";": one translated without its last ";" fails validation.
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    for (const Language language : Language::allCases()) {
        if (language == Language::english)
            continue;
        const Translations::Table table = Translations::read(folder, language);
        for (const QString& key : desktopKeys()) {
            const QString said = table.value(key);
            EXPECT_EQ(said.endsWith(u';'), key.endsWith(u';')) << language.rawValue().toStdString() << ": " << said.toStdString();
            EXPECT_FALSE(said.contains(u'\n')) << language.rawValue().toStdString();
            if (key.endsWith(u';')) {
                EXPECT_FALSE(said.split(u';').sliced(0, said.count(u';')).contains(QString()))
                    << language.rawValue().toStdString() << ": an empty keyword in " << said.toStdString();
            }
        }
    }
}

TEST(TranslationTables, EveryTableHoldsEveryInterfaceTextWithItsPlaceholders)
{
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    for (const Language language : Language::allCases()) {
        if (language == Language::english)
            continue;
        const QString code = language.rawValue();
        const Translations::Table table = Translations::read(folder, language);
        ASSERT_FALSE(table.isEmpty()) << code.toStdString() << ".json is missing or not a table of texts";
        for (const QString& key : programKeys()) {
            const auto it = table.constFind(key);
            if (it == table.cend()) {
                ADD_FAILURE() << code.toStdString() << ": no translation of \"" << key.toStdString() << '"';
                continue;
            }
            EXPECT_EQ(placeholders(*it), placeholders(key))
                << code.toStdString() << ": \"" << key.toStdString() << "\" is \"" << it->toStdString()
                << "\": its placeholders differ";
        }
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            EXPECT_TRUE(programKeys().contains(it.key()))
                << code.toStdString() << ": \"" << it.key().toStdString() << "\" is no text of the program";
    }
}

TEST(TranslationTables, EveryTableNamesEachTextOnce)
{
    // A text written twice is read as one of its two translations, silently: each table keeps one
    // entry a line, so the keys are read off the lines.
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    const QRegularExpression entry(uR"(^\s*("(?:[^"\\]|\\.)*")\s*:)"_qs);
    for (const Language language : Language::allCases()) {
        const QString code = language.rawValue();
        QFile file(folder + u'/' + code + u".json"_qs);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
        QSet<QString> seen;
        int entries = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QRegularExpressionMatch match = entry.match(line);
            if (!match.hasMatch())
                continue;
            const QString key = QJsonDocument::fromJson((u'[' + match.captured(1) + u']').toUtf8()).array().at(0).toString();
            ++entries;
            EXPECT_FALSE(seen.contains(key)) << code.toStdString() << ": \"" << key.toStdString() << "\" twice";
            seen.insert(key);
        }
        EXPECT_EQ(entries, Translations::read(folder, language).size()) << code.toStdString();
    }
}

TEST(TranslationTables, CountedWordingsHaveAFormForEveryCount)
{
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    int counted = 0;
    for (const Language language : Language::allCases()) {
        if (language == Language::english)
            continue;
        const QStringList categories = plural::categories(language);
        const Translations::Table table = Translations::read(folder, language);
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const QList<plural::Choice> choices = plural::choices(*it);
            // Anything written like a choice that is not one would show its braces.
            EXPECT_EQ(it->count(u", plural,"_qs) + it->count(u",plural,"_qs), choices.size())
                << language.rawValue().toStdString() << ": \"" << it.key().toStdString() << "\" has a broken choice";
            for (const plural::Choice& choice : choices) {
                ++counted;
                QStringList selectors;
                for (const auto& form : choice.forms)
                    selectors.append(form.first);
                for (const QString& category : categories)
                    EXPECT_TRUE(selectors.contains(category))
                        << language.rawValue().toStdString() << ": \"" << it.key().toStdString() << "\" has no "
                        << category.toStdString() << " form";
                for (const QString& selector : selectors)
                    EXPECT_TRUE(categories.contains(selector) || selector.startsWith(u'='))
                        << language.rawValue().toStdString() << ": \"" << it.key().toStdString() << "\" has a form for "
                        << selector.toStdString() << ", which the language does not count by";
            }
        }
    }
    EXPECT_GT(counted, 20);
}

TEST(TranslationTables, LanguagesWithNumberWordEachCountedTextByCount)
{
    // Where a language tells one from more, every value English counts is counted in its table too:
    // a bare number before a noun reads wrongly at 1 (German "1 Freunde"). Languages without
    // grammatical number say the same at every count.
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    const Translations::Table english = Translations::read(folder, Language::english);
    ASSERT_FALSE(english.isEmpty());
    const std::array numberless{Language::japanese, Language::korean,     Language::chinese,
                                Language::traditionalChinese, Language::indonesian, Language::turkish};
    int checked = 0;
    for (const Language language : Language::allCases()) {
        if (language == Language::english || std::find(numberless.begin(), numberless.end(), language) != numberless.end()
            || plural::categories(language) == QStringList{u"other"_qs})
            continue;
        const Translations::Table table = Translations::read(folder, language);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const auto translation = table.constFind(it.key());
            if (translation == table.cend())
                continue;  // a missing text is reported by the test of every table's texts
            QSet<int> counted;
            for (const plural::Choice& choice : plural::choices(*translation))
                counted.insert(choice.index);
            // A table may count another of the values where its grammar asks ("3 jours sur 7").
            const QList<plural::Choice> choices = plural::choices(*it);
            for (const plural::Choice& choice : choices) {
                ++checked;
                EXPECT_TRUE(counted.contains(choice.index) || counted.size() >= choices.size())
                    << language.rawValue().toStdString() << ": \"" << it.key().toStdString() << "\" writes {"
                    << choice.index << "} without a form for each count";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// Counted texts English reads the same at every count (an abbreviation, a number used as a name).
const QSet<QString> englishUncounted{
    u" · {0} drawn"_qs, u", {0} drawn"_qs, u"{0}-day streak"_qs, u"{0}-day streak — {1} is proud of you"_qs,
    u"Break reminder every {0}m"_qs, u"Active while you use the keyboard or mouse · gaps under {0} min still count"_qs,
    u"your friends see {0} of your day's numbers"_qs};

// A phrase of a template: its literal pieces as they are, "value" for every placeholder but the
// counted one, which gets the count.
Phrase phraseOf(const QString& templ, int counted, const QString& count)
{
    static const QRegularExpression placeholder(u"\\{([0-9]+)\\}"_qs);
    Phrase::Interpolation builder;
    qsizetype at = 0;
    for (const auto& match : placeholder.globalMatch(templ)) {
        builder.appendLiteral(QStringView(templ).mid(at, match.capturedStart() - at));
        builder.appendInterpolation(match.captured(1).toInt() == counted ? count : u"value"_qs);
        at = match.capturedEnd();
    }
    builder.appendLiteral(QStringView(templ).mid(at));
    return std::move(builder).build();
}

TEST(TranslationTables, EnglishWordsEveryCountedText)
{
    // English's table holds the counted texts only, each worded by count with a singular form, and
    // the texts another language words by count are all in it, or say the same at every count.
    const QString folder = testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs;
    const Translations::Table english = Translations::read(folder, Language::english);
    ASSERT_FALSE(english.isEmpty());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const std::string key = it.key().toStdString();
        EXPECT_TRUE(programKeys().contains(it.key())) << '"' << key << "\" is no text of the program";
        EXPECT_EQ(placeholders(*it), placeholders(it.key())) << '"' << key << "\": its placeholders differ";
        const QList<plural::Choice> choices = plural::choices(*it);
        EXPECT_FALSE(choices.isEmpty()) << '"' << key << "\" is no counted text";
        for (const plural::Choice& choice : choices) {
            QStringList selectors;
            for (const auto& form : choice.forms)
                selectors.append(form.first);
            EXPECT_EQ(selectors, (QStringList{u"one"_qs, u"other"_qs})) << key;
        }
    }
    for (const Language language : Language::allCases()) {
        if (language == Language::english)
            continue;
        const Translations::Table table = Translations::read(folder, language);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            EXPECT_TRUE(plural::choices(*it).isEmpty() || english.contains(it.key()) || englishUncounted.contains(it.key()))
                << language.rawValue().toStdString() << " words \"" << it.key().toStdString()
                << "\" by count: English needs its forms too";
    }

    // At 0 and 2 every counted text reads as the program writes it, at 1 in the singular.
    Translations translations(folder);
    Words words;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        for (const plural::Choice& choice : plural::choices(*it)) {
            for (const char* count : {"0", "1", "2", "1,000"}) {
                const Phrase phrase = phraseOf(it.key(), choice.index, QString::fromLatin1(count));
                const QString said = translated(phrase, Language::english, translations, words);
                if (qstrcmp(count, "1") == 0)
                    EXPECT_NE(said, phrase.written()) << said.toStdString() << ": no singular";
                else
                    EXPECT_EQ(said, phrase.written()) << count << ": " << said.toStdString();
            }
        }
    }

    // A few read whole.
    const struct {
        Phrase phrase;
        const char* text;
    } cases[] = {
        {Phrase::of(1, " points"), "1 point"},
        {Phrase::of(1, " minutes"), "1 minute"},
        {Phrase::of(QStringLiteral("1"), "\u00A0points"), "1\u00A0point"},
        {Phrase::of("found it: +", 1, " points"), "found it: +1 point"},
        {Phrase::of(1, " of ", 1, " days"), "1 of 1 day"},
        {Phrase::of(3, " of ", 1, " days"), "3 of 1 day"},
        {Phrase::of(1, " days · ", QStringLiteral("1"), " presses"), "1 day · 1 press"},
        {Phrase::of(1, " keys today came from another app, not your hands: they aren't counted."),
         "1 key today came from another app, not your hands: it isn't counted."},
        {Phrase::of("today's ", 1, " free throws are won"), "today's 1 free throw is won"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translated(c.phrase, Language::english, translations, words), QString::fromUtf8(c.text));
}

// The counts every agreement case is read at: each Russian and Arabic category, and their edges.
constexpr std::array agreementCounts{0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111};

TEST(TranslationTables, CountedNounsAgreeWithTheirCount)
{
    Translations translations(testsupport::TestEnvironment::sourceDir() + u"/resources/Strings"_qs);
    Words words;
    const auto& counts = agreementCounts;
    const struct {
        Language language;
        Phrase (*phrase)(qint64);
        std::array<const char*, agreementCounts.size()> texts;  // "#" the count
    } cases[] = {
        {Language::russian, [](qint64 n) { return Phrase::of(n, " points"); },
         {"# очков", "# очко", "# очка", "# очка", "# очков", "# очков", "# очко", "# очка", "# очков", "# очко", "# очков"}},
        {Language::russian,
         [](qint64 n) { return Phrase::of(n, " seconds a dart. The clock starts when the board's up; run out and it's a miss."); },
         {"# секунд", "# секунда", "# секунды", "# секунды", "# секунд", "# секунд", "# секунда", "# секунды", "# секунд",
          "# секунда", "# секунд"}},
        {Language::russian, [](qint64 n) { return Phrase::of(n, " hours"); },
         {"# часов", "# час", "# часа", "# часа", "# часов", "# часов", "# час", "# часа", "# часов", "# час", "# часов"}},
        {Language::german, [](qint64 n) { return Phrase::of(n, " days"); },
         {"# Tage", "# Tag", "# Tage", "# Tage", "# Tage", "# Tage", "# Tage", "# Tage", "# Tage", "# Tage", "# Tage"}},
        {Language::portuguese, [](qint64 n) { return Phrase::of(n, " novels"); },
         {"# romances", "# romance", "# romances", "# romances", "# romances", "# romances", "# romances", "# romances",
          "# romances", "# romances", "# romances"}},
        {Language::hindi, [](qint64 n) { return Phrase::of(n, " hours"); },
         {"# घंटे", "# घंटा", "# घंटे", "# घंटे", "# घंटे", "# घंटे", "# घंटे", "# घंटे", "# घंटे", "# घंटे", "# घंटे"}},
        {Language::arabic, [](qint64 n) { return Phrase::of(n, " points"); },
         {"# نقطة", "نقطة واحدة", "نقطتان", "# نقاط", "# نقاط", "# نقطة", "# نقطة", "# نقطة", "# نقطة", "# نقطة", "# نقطة"}},
        {Language::arabic, [](qint64 n) { return Phrase::of(n, " days"); },
         {"# يوم", "يوم واحد", "يومان", "# أيام", "# أيام", "# يومًا", "# يومًا", "# يومًا", "# يومًا", "# يوم", "# يومًا"}},
        {Language::arabic, [](qint64 n) { return Phrase::of("last ", n, " days"); },
         {"آخر # يوم", "آخر يوم", "آخر يومين", "آخر # أيام", "آخر # أيام", "آخر # يومًا", "آخر # يومًا", "آخر # يومًا",
          "آخر # يومًا", "آخر # يوم", "آخر # يومًا"}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const QString expected = QString::fromUtf8(c.texts[i]).replace(u'#', QString::number(counts[i]));
            const QString said = translations.say(c.phrase(counts[i]), c.language, words);
            EXPECT_TRUE(said.startsWith(expected)) << c.language.rawValue().toStdString() << ' ' << counts[i] << ": "
                                                   << said.toStdString() << ", not " << expected.toStdString();
        }
    }
}

} // namespace
