#include "text/InterfaceText.h"

#include "text/Icu.h"
#include "text/Rendering.h"

#include <QLocale>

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

QString InterfaceText::lower(QStringView text, Language language)
{
    if (language.keepsCapitals())
        return text.toString();
    return icu_bridge::lowerText(text, language.localeIdentifier().toUtf8().constData());
}

QString InterfaceText::operator()(const Phrase& phrase) const
{
    return lower(rendered(phrase));
}
