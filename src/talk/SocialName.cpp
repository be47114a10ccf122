#include "talk/SocialTalk.h"

#include "text/Icu.h"

#include <array>

// Turkish attaches case endings to a name after an apostrophe; their vowel follows the name's last
// vowel and their first consonant the sound it ends on. A name ending in digits ends on the sound
// of its number word: deniz5 is read "deniz beş".

namespace {

constexpr std::u16string_view vowels = u"aeıioöuü";
constexpr std::u16string_view frontVowels = u"eiöü";
constexpr std::u16string_view roundVowels = u"oöuü";
constexpr std::u16string_view voiceless = u"fstkçşhp";
constexpr std::u16string_view turkishLetters = u"İıŞşĞğ";

constexpr std::array<const char16_t*, 10> digitWords{u"", u"bir", u"iki", u"üç", u"dört", u"beş", u"altı", u"yedi", u"sekiz", u"dokuz"};
constexpr std::array<const char16_t*, 10> tensWords{u"", u"on", u"yirmi", u"otuz", u"kırk", u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan"};

bool inLetters(std::u16string_view set, char32_t c)
{
    return c <= 0xFFFF && set.find(char16_t(c)) != std::u16string_view::npos;
}

// The accented letters read as their plain vowel; every other letter stays as it is.
char32_t unaccented(char32_t c)
{
    switch (c) {
    case U'â': case U'à': case U'á': return U'a';
    case U'ä': case U'é': case U'è': case U'ê': case U'ë': return U'e';
    case U'î': case U'í': case U'ï': return U'i';
    case U'ô': case U'ó': case U'ò': return U'o';
    case U'û': case U'ú': case U'ù': return U'u';
    default: return c;
    }
}

QString numberWord(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

QString SocialTalk::Name::sound(const QString& plain)
{
    qsizetype start = plain.size();
    while (start > 0 && plain[start - 1] >= u'0' && plain[start - 1] <= u'9')
        --start;
    const QStringView digits = QStringView(plain).mid(start);
    if (!digits.isEmpty()) {
        const int last = digits.back().unicode() - u'0';
        if (last != 0)
            return numberWord(digitWords[std::size_t(last)]);
        if (digits.size() == 1)
            return QStringLiteral("sıfır");
        if (digits.endsWith(u"000"))
            return QStringLiteral("bin");
        if (digits.endsWith(u"00"))
            return QStringLiteral("yüz");
        return numberWord(tensWords[std::size_t(digits[digits.size() - 2].unicode() - u'0')]);
    }
    QList<char32_t> letters;
    for (const uint c : plain.toUcs4())
        if (QChar::isLetter(c))
            letters.append(unaccented(char32_t(c)));
    return QString::fromUcs4(letters.constData(), letters.size());
}

SocialTalk::Name::Name(const QString& nickname, Language mascot)
{
    const bool turkish = std::any_of(nickname.cbegin(), nickname.cend(),
                                     [](QChar c) { return inLetters(turkishLetters, c.unicode()); });
    const QByteArray locale = turkish ? QByteArray("tr_TR") : mascot.localeIdentifier().toUtf8();
    plain = icu_bridge::lower(nickname, locale.constData());

    const QList<uint> heard = sound(plain).toUcs4();
    if (!heard.isEmpty()) {
        endsOnVowel = inLetters(vowels, heard.last());
        hard = inLetters(voiceless, heard.last());
    }
    for (auto it = heard.crbegin(); it != heard.crend(); ++it)
        if (inLetters(vowels, *it)) {
            front = inLetters(frontVowels, *it);
            round = inLetters(roundVowels, *it);
            break;
        }
}

QString SocialTalk::Name::highVowel() const
{
    if (round)
        return front ? QStringLiteral("ü") : QStringLiteral("u");
    return front ? QStringLiteral("i") : QStringLiteral("ı");
}

QString SocialTalk::Name::den() const
{
    return plain + u'\'' + (hard ? u't' : u'd') + (front ? u'e' : u'a') + u'n';
}

QString SocialTalk::Name::le() const
{
    return plain + u'\'' + (endsOnVowel ? QStringLiteral("y") : QString()) + u'l' + (front ? u'e' : u'a');
}

QString SocialTalk::Name::nin() const
{
    return plain + u'\'' + (endsOnVowel ? QStringLiteral("n") : QString()) + highVowel() + u'n';
}

QString SocialTalk::Name::i() const
{
    return plain + u'\'' + (endsOnVowel ? QStringLiteral("y") : QString()) + highVowel();
}

QString SocialTalk::Name::dative() const
{
    return plain + u'\'' + (endsOnVowel ? QStringLiteral("y") : QString()) + (front ? u'e' : u'a');
}

QString SocialTalk::Name::locative() const
{
    return plain + u'\'' + (hard ? u't' : u'd') + (front ? u'e' : u'a');
}

QString SocialTalk::Name::withDe() const
{
    return plain + QStringLiteral(" d") + (front ? u'e' : u'a');
}
