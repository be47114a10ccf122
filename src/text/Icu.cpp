#include "text/Icu.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace icu_bridge {
QString lower(QStringView text, const char* locale)
{
    icu::UnicodeString value = toIcu(text);
    value.toLower(icu::Locale(locale));
    return fromIcu(value);
}

QString lowerText(QStringView text, const char* locale)
{
    QString out = lower(text, locale);
    if (out.size() != text.size())  // a letter that changes length when lowered: no position to keep
        return out;
    for (qsizetype dot = text.indexOf(u'.'); dot > 0; dot = text.indexOf(u'.', dot + 1)) {
        qsizetype start = dot;
        while (start > 0 && text[start - 1].isLetter())
            --start;
        const qsizetype letters = dot - start;
        if (letters >= 1 && letters <= 4)
            out.replace(start, letters, text.mid(start, letters).toString());
    }
    return out;
}

QString lowerName(QStringView text)
{
    const bool turkish = std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.unicode()) {
        case 0x0130: case 0x0131: case 0x015E: case 0x015F: case 0x011E: case 0x011F: return true;
        default: return false;
        }
    });
    return lower(text, turkish ? "tr_TR" : "en_US");
}

qsizetype graphemes(QStringView text)
{
    if (text.isEmpty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks)
        return text.size();  // no break data: code units are the nearest count
    const icu::UnicodeString value = toIcu(text);
    breaks->setText(value);
    qsizetype count = 0;
    breaks->first();
    while (breaks->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

QString firstGraphemes(QStringView text, qsizetype count)
{
    if (count <= 0)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks)
        return text.left(count).toString();
    const icu::UnicodeString value = toIcu(text);
    breaks->setText(value);
    breaks->first();
    qsizetype taken = 0;
    int32_t end = 0;
    while (taken < count) {
        const int32_t next = breaks->next();
        if (next == icu::BreakIterator::DONE)
            break;
        end = next;
        ++taken;
    }
    return text.left(end).toString();
}

QString folded(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString value = toIcu(text);
    if (U_SUCCESS(status) && nfd)
        value = nfd->normalize(value, status);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < value.length();) {
        const UChar32 c = value.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    bare.foldCase();
    return fromIcu(bare);
}
} // namespace icu_bridge
