#pragma once
#include <QString>

#include <unicode/unistr.h>

// Small bridges between QString and ICU, both UTF-16.
namespace icu_bridge {
inline icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}
inline QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
// Lower-cases under a locale's rules ("tr_TR" gives the dotless ı for I).
QString lower(QStringView text, const char* locale);
// Lower-cases a name under "tr_TR" when it holds one of İ ı Ş ş Ğ ğ, else under "en_US".
QString lowerName(QStringView text);
// Lower-cases a window's text under the locale, except its abbreviations: a word of up to four
// letters that a full stop ends ("Std.", "Min.", "Nr.") keeps its case, so that a value reads the
// same in a lower-case card as anywhere else.
QString lowerText(QStringView text, const char* locale);
// User-perceived characters (grapheme clusters).
qsizetype graphemes(QStringView text);
// The first `count` user-perceived characters of a text.
QString firstGraphemes(QStringView text, qsizetype count);
// Case and diacritics folded away without a locale: decomposed, marks dropped, case folded.
QString folded(QStringView text);
} // namespace icu_bridge
