#include "text/InterfaceText.h"

#include "text/Icu.h"
#include "text/Rendering.h"

#include <QLocale>

#include <algorithm>

Language InterfaceText::language() const
{
    return Language::interface(m_defaults);
}

Qt::LayoutDirection InterfaceText::direction() const
{
    return QLocale(language().rawValue()).textDirection();
}

QString InterfaceText::rendered(const Phrase& phrase) const
{
    return shownInWindow(phrase, language(), m_translations, m_words);
}

QString InterfaceText::lower(const QString& text) const
{
    return lower(text, language());
}

namespace {

bool isNumberSpace(QChar c)
{
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

// Where the number starting at `from` ends, with the letters written onto it ("10K", "1.2M", the
// no-break space before a suffix included): a compact count is shown as its locale writes it, in a
// lower-case text too, so that the panel and the settings show the same "10K".
qsizetype numberEnd(QStringView text, qsizetype from)
{
    qsizetype at = from;
    while (at < text.size() && (text[at].isDigit() || ((text[at] == u'.' || text[at] == u',') && at + 1 < text.size()
                                                         && text[at + 1].isDigit())))
        ++at;
    qsizetype suffix = at;
    if (suffix < text.size() && isNumberSpace(text[suffix]))
        ++suffix;
    qsizetype letters = suffix;
    while (letters < text.size() && text[letters].isLetter() && text[letters].isUpper())
        ++letters;
    return letters > suffix ? letters : at;
}

} // namespace

QString InterfaceText::lowerAll(QStringView text, Language language)
{
    if (language.keepsCapitals())
        return text.toString();
    return icu_bridge::lowerText(text, language.localeIdentifier().toUtf8().constData());
}

QString InterfaceText::lower(QStringView text, Language language)
{
    if (language.keepsCapitals())
        return text.toString();
    const QByteArray locale = language.localeIdentifier().toUtf8();
    // Lowered in runs between the numbers, which keep their own letters.
    QString out;
    qsizetype run = 0;
    for (qsizetype at = 0; at < text.size();) {
        const bool starts = text[at].isDigit() && (at == 0 || !text[at - 1].isLetterOrNumber());
        const qsizetype end = starts ? numberEnd(text, at) : at;
        if (end > at && !text[end - 1].isDigit()) {
            out += icu_bridge::lowerText(text.sliced(run, at - run), locale.constData());
            out += text.sliced(at, end - at);
            run = at = end;
        } else {
            at = std::max(end, at + 1);
        }
    }
    out += icu_bridge::lowerText(text.sliced(run), locale.constData());
    return out;
}

QString InterfaceText::operator()(const Phrase& phrase) const
{
    return lower(rendered(phrase));
}
