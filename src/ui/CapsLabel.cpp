#include "ui/CapsLabel.h"

#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>

QString CapsLabel::capitals(const QString& text, Language language)
{
    // ICU directly, so the Turkish dotted capital does not hang on how Qt was built.
    icu::UnicodeString string(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    string.toUpper(icu::Locale(language.localeIdentifier().toLatin1().constData()));
    return QString(reinterpret_cast<const QChar*>(string.getBuffer()), string.length());
}

CapsLabel::CapsLabel(const Theme& theme, const QString& text, Language language, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(capitals(text, language)), m_font(Fonts::ui(11.5, QFont::Medium))
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, language.joinsLetters() ? 0.0 : 1.3);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize CapsLabel::sizeHint() const
{
    return {int(std::ceil(TextFit::width(m_font, m_text))), int(TextFit::lineHeight(m_font))};
}

QSize CapsLabel::minimumSizeHint() const
{
    return {0, int(TextFit::lineHeight(m_font))};
}

bool CapsLabel::fits() const
{
    return fitsIn(width());
}

bool CapsLabel::fitsIn(qreal width) const
{
    return TextFit::fits(m_font, m_text, width, minimumScale);
}

int CapsLabel::leastWidth() const
{
    // Given no room, the text shrinks as far as it may: its width then is the least it needs.
    return int(std::ceil(TextFit::width(TextFit::shrunk(m_font, m_text, 0, minimumScale), m_text)));
}

void CapsLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(role(&Palette::secondary));
    TextFit::draw(painter, rect(), m_text, m_font, Qt::AlignLeft, minimumScale);
}
