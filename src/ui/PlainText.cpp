#include "ui/PlainText.h"

PlainText::PlainText(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, bool wraps,
                     QWidget* parent)
    : QLabel(parent), m_theme(theme), m_color(color)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    setWordWrap(wraps);
    setForegroundRole(QPalette::WindowText);  // also inside a button, whose children take its button text
    recolor();
    connect(&theme, &Theme::changed, this, &PlainText::recolor);
}

void PlainText::setColor(ThemeColor color)
{
    m_color = color;
    recolor();
}

void PlainText::recolor()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_color.resolve(m_theme));
    setPalette(p);
}
