#include "text/Phrase.h"

#include "text/Icu.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

Phrase Phrase::keyed(const QString& deckKey, QStringList values)
{
    Phrase phrase;
    phrase.m_key = deckKey;
    phrase.m_said = deckKey;
    phrase.m_values = std::move(values);
    return phrase;
}

Phrase Phrase::keyed(const QString& deckKey, QStringList values, QStringList texts)
{
    Phrase phrase = keyed(deckKey, std::move(values));
    if (texts != phrase.m_values)
        phrase.m_texts = std::move(texts);
    return phrase;
}

Phrase::Interpolation::Interpolation(qsizetype literalCapacity, qsizetype interpolationCount)
{
    m_text.reserve(literalCapacity + 4 * interpolationCount);
    m_key.reserve(literalCapacity + 4 * interpolationCount);
    m_values.reserve(interpolationCount);
    m_texts.reserve(interpolationCount);
}

void Phrase::Interpolation::appendLiteral(QStringView piece)
{
    m_text += piece;
    m_key += piece;
}

void Phrase::Interpolation::appendValue(const QString& value, const QString& display)
{
    m_text += display;
    m_key += u'{';
    m_key += QString::number(m_values.size());
    m_key += u'}';
    m_values.append(value);
    m_texts.append(display);
}

void Phrase::Interpolation::appendInterpolation(const QString& value)
{
    appendValue(value, value);
}

void Phrase::Interpolation::appendInterpolation(qint64 number)
{
    const QString digits = QString::number(number);
    appendValue(digits, digits);
}

void Phrase::Interpolation::appendInterpolation(const Possessive& name)
{
    appendValue(name.name, name.name + QStringLiteral("'s"));
}

Phrase Phrase::Interpolation::build() &&
{
    Phrase phrase;
    phrase.m_written = std::move(m_text);
    phrase.m_key = std::move(m_key);
    // Display texts are kept only where one differs from its value (a possessive name).
    if (m_texts != m_values)
        phrase.m_texts = std::move(m_texts);
    phrase.m_values = std::move(m_values);
    return phrase;
}

namespace {

bool hasCapitalI(QStringView text)
{
    for (QChar c : text)
        if (c == u'I' || c == u'\u0130')
            return true;
    return false;
}

QString dotted(const QString& word)
{
    if (!hasCapitalI(word))
        return word;
    bool turkish = false;
    for (QChar c : word) {
        switch (c.unicode()) {
        case 0x0130: case 0x0131: case 0x015E: case 0x015F: case 0x011E: case 0x011F: turkish = true; break;
        default: break;
        }
    }
    QString plain = word;
    plain.replace(QChar(0x0130), QChar(u'i'));
    return icu_bridge::lower(plain, turkish ? "tr_TR" : "en_US");
}

} // namespace

QString namesDotted(const QString& text)
{
    if (!hasCapitalI(text))
        return text;
    QString result;
    result.reserve(text.size());
    QString word;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = graphemes.toNextBoundary();
        if (end < 0 || end <= start)
            end = text.size();
        const QStringView character = QStringView(text).mid(start, end - start);
        const char32_t first = character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate()
                                   ? QChar::surrogateToUcs4(character[0], character[1])
                                   : character[0].unicode();
        if (u_hasBinaryProperty(static_cast<UChar32>(first), UCHAR_ALPHABETIC)) {
            word += character;
        } else {
            result += dotted(word);
            word.clear();
            result += character;
        }
        start = end;
    }
    result += dotted(word);
    return result;
}
