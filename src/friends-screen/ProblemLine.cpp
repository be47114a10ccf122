#include "friends-screen/ProblemLine.h"

#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

ProblemLine::ProblemLine(const Theme& theme, const QString& text, QWidget* parent, int lines)
    : ThemedWidget(theme, parent), m_text(text), m_font(Fonts::ui(12)), m_lines(std::max(1, lines))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(m_lines > 1);
    setSizePolicy(policy);
}

void ProblemLine::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

QStringList ProblemLine::shownLines(int width) const
{
    if (m_lines == 1)
        return {m_text};
    return wrappedLines(m_font, m_text, width - 20, m_lines);
}

QSize ProblemLine::sizeHint() const
{
    const int width = int(std::ceil(TextFit::width(m_font, m_text) + 20));
    // Wrapped, it asks for the lines its present width takes.
    if (m_lines > 1 && this->width() > 0)
        return {width, heightForWidth(this->width())};
    return {width, int(TextFit::lineHeight(m_font) + 4)};
}

void ProblemLine::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    if (m_lines > 1 && heightForWidth(width()) != height())
        updateGeometry();
}

int ProblemLine::heightForWidth(int width) const
{
    const int count = std::max<int>(1, int(shownLines(width).size()));
    return int(std::ceil(count * QFontMetricsF(m_font).lineSpacing() + 4));
}

void ProblemLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red = color(Theme::red);
    const QStringList lines = shownLines(width());
    const qreal line = m_lines == 1 ? height() : QFontMetricsF(m_font).lineSpacing();
    const qreal top = m_lines == 1 ? 0 : (height() - line * lines.size()) / 2;
    Icons::draw(painter, QStringLiteral("exclamationmark.circle"), QRectF(0, top + (line - 14) / 2, 14, 14), red,
               devicePixelRatioF());
    painter.setPen(red);
    for (int i = 0; i < lines.size(); ++i)
        TextFit::draw(painter, QRectF(20, top + i * line, width() - 20, line), lines[i], m_font);
}
