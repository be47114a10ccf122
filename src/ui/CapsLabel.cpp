#include "ui/CapsLabel.h"

#include "ui/Fonts.h"
#include "ui/InterfaceLanguage.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <cmath>

CapsLabel::CapsLabel(const Theme& theme, const QString& text, const QString& language, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(InterfaceLanguage::upper(text, language)),
      m_font(Fonts::ui(11.5, QFont::Medium))
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, InterfaceLanguage::joinsLetters(language) ? 0.0 : 1.3);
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

void CapsLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(role(&Palette::secondary));
    TextFit::draw(painter, rect(), m_text, m_font, Qt::AlignLeft, 0.8);
}
