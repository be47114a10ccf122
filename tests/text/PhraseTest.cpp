#include "text/Phrase.h"
#include "text/Translations.h"

#include "TextTestSupport.h"

namespace {

struct Nickname {  // what the friends talk hands a phrase for a name
    QString plain;
    bool endsOnVowel = false;
};

TEST(Phrase, PlainLiteralIsItsOwnKey)
{
    const Phrase keys = "Keys";
    EXPECT_EQ(keys.written(), QStringLiteral("Keys"));
    EXPECT_EQ(keys.key(), QStringLiteral("Keys"));
    EXPECT_TRUE(keys.values().isEmpty());
    EXPECT_FALSE(keys.texts());
    EXPECT_FALSE(keys.said());
}

TEST(Phrase, InterpolatedNumberGetsAPlaceholder)
{
    const Phrase phrase = Phrase::of(5, " minutes");
    EXPECT_EQ(phrase.written(), QStringLiteral("5 minutes"));
    EXPECT_EQ(phrase.key(), QStringLiteral("{0} minutes"));
    EXPECT_EQ(phrase.values(), QStringList{QStringLiteral("5")});
    EXPECT_FALSE(phrase.texts());
    EXPECT_EQ(Phrase::of(-12, "m").written(), QStringLiteral("-12m"));
    EXPECT_EQ(Phrase::of(1234567, "%").values(), QStringList{QStringLiteral("1234567")});  // never grouped
}

TEST(Phrase, EveryInterpolationGetsTheNextNumber)
{
    const Nickname ana{QStringLiteral("Ana")};
    const Phrase phrase = Phrase::of(ana, " and ", ana, " again");
    EXPECT_EQ(phrase.written(), QStringLiteral("Ana and Ana again"));
    EXPECT_EQ(phrase.key(), QStringLiteral("{0} and {1} again"));
    EXPECT_EQ(phrase.values(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Ana")}));
    EXPECT_FALSE(phrase.texts());
}

TEST(Phrase, PossessiveNameKeepsItsBareValue)
{
    const Phrase phrase = Phrase::of(Phrase::Possessive{QStringLiteral("Ana")}, " day");
    EXPECT_EQ(phrase.written(), QStringLiteral("Ana's day"));
    EXPECT_EQ(phrase.key(), QStringLiteral("{0} day"));
    EXPECT_EQ(phrase.values(), QStringList{QStringLiteral("Ana")});
    ASSERT_TRUE(phrase.texts());
    EXPECT_EQ(*phrase.texts(), QStringList{QStringLiteral("Ana's")});
}

TEST(Phrase, BracesInLiteralPiecesAreCopied)
{
    const Phrase phrase = Phrase::of("{1} then ", QStringLiteral("x"));
    EXPECT_EQ(phrase.key(), QStringLiteral("{1} then {0}"));
    EXPECT_EQ(phrase.written(), QStringLiteral("{1} then x"));
    // Filling treats the copied brace pair as a placeholder like any other.
    EXPECT_EQ(Translations::fill(phrase.key(), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b then a"));
}

TEST(Phrase, KeyedPhraseCarriesItsDeckKey)
{
    const Phrase line = Phrase::keyed(QStringLiteral("0123456789abcdef"), {QStringLiteral("3")});
    EXPECT_TRUE(line.written().isEmpty());
    EXPECT_EQ(line.key(), QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(line.said(), QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(line.values(), QStringList{QStringLiteral("3")});
    EXPECT_FALSE(line.texts());
}

struct FillCase {
    const char* templ;
    QStringList values;
    const char* expected;
};

class PhraseFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PhraseFill, FillsOnePass)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(Translations::fill(QString::fromUtf8(c.templ), c.values), QString::fromUtf8(c.expected));
}

const QString a = QStringLiteral("a");
const QString b = QStringLiteral("b");

INSTANTIATE_TEST_SUITE_P(Cases, PhraseFill, ::testing::Values(
    FillCase{"{1} {0}", {a, b}, "b a"},                     // any order
    FillCase{"{0}{0}", {a}, "aa"},                          // repeated
    FillCase{"{2}", {a}, "{2}"},                            // no such value
    FillCase{"{x}", {a, b}, "{x}"},
    FillCase{"{}", {a, b}, "{}"},
    FillCase{"{ 0}", {a, b}, "{ 0}"},
    FillCase{"{-1}", {a, b}, "{-1}"},
    FillCase{"{-0}", {a}, "a"},                             // a signed zero is still zero
    FillCase{"{+1}", {a, b}, "b"},
    FillCase{"{{0}}", {a}, "{a}"},
    FillCase{"{0", {a}, "{0"},
    FillCase{"ends in {", {a}, "ends in {"},
    FillCase{"}{0}}", {a}, "}a}"},                           // a lone closing brace is plain text
    FillCase{"{0} and {1}", {QStringLiteral("{1}"), b}, "{1} and b"},  // values are not scanned again
    FillCase{"{99999999999999999999}", {a}, "{99999999999999999999}"},  // past 64 bits
    FillCase{"hi {n}, {0}", {a}, "hi {n}, a"},              // the mascot's name slot survives
    FillCase{"{0}", {}, "{0}"},                             // no values: unchanged
    FillCase{"Grüße, {0} 😀 {1}", {QStringLiteral("Zoë"), QStringLiteral("日本")}, "Grüße, Zoë 😀 日本"}));

TEST(PhraseFill, TemplateFullOfBracesTakesOnePass)
{
    const QString braces(200000, u'{');
    EXPECT_EQ(Translations::fill(braces + QStringLiteral("{0}"), {a}), braces + a);
    EXPECT_EQ(Translations::fill(QString(200000, u'}'), {a}), QString(200000, u'}'));
}

struct DottedCase {
    const char* text;
    const char* expected;
};

class NamesDotted : public ::testing::TestWithParam<DottedCase> {};

TEST_P(NamesDotted, LowerCasesWordsWithCapitalI)
{
    EXPECT_EQ(namesDotted(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesDotted, ::testing::Values(
    DottedCase{"IŞIK", "ışık"},
    DottedCase{"İzmir", "izmir"},
    DottedCase{"Instagram'ı aç", "instagram'ı aç"},
    DottedCase{"Ahmet", "Ahmet"},
    DottedCase{"", ""},
    DottedCase{"İSTANBUL", "istanbul"},
    DottedCase{"IĞDIR ve Instagram", "ığdır ve instagram"},
    DottedCase{"Bugün Xcode'da 2 saat", "Bugün Xcode'da 2 saat"},  // no capital I at all
    DottedCase{"😀Ilık", "😀ılık"}));

} // namespace
