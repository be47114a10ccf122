#include "dashboard/StatusLine.h"

#include "ui/TextLine.h"
#include "ui/WrappedLines.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

StatusLine::StatusLine(const Theme& theme, QFont font, QWidget* parent)
    : ThemedWidget(theme, parent), m_font(std::move(font)), m_color(&Palette::secondary)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatusLine::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void StatusLine::setTextColor(ThemeColor color)
{
    m_color = color;
    update();
}

void StatusLine::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

QStringList StatusLine::linesAt(qreal width) const
{
    if (m_text.isEmpty())
        return {};
    if (TextFit::width(m_font, m_text) <= width + 0.01)
        return {m_text};
    return wrappedLines(m_font, m_text, width, mostLines);
}

QStringList StatusLine::cutLines() const
{
    // The lines hold the whole text when, but for the spaces they were broken at, they spell it.
    const QStringList shown = lines();
    auto letters = [](QString text) { return text.remove(QLatin1Char(' ')); };
    const bool whole = letters(shown.join(QString())) == letters(m_text)
                       && std::ranges::all_of(shown, [this](const QString& line) { return TextFit::width(m_font, line) <= width() + 0.5; });
    return whole ? QStringList() : QStringList{m_text};
}

QSize StatusLine::sizeHint() const
{
    return {int(std::ceil(TextFit::width(m_font, m_text))), int(TextFit::lineHeight(m_font))};
}

QSize StatusLine::minimumSizeHint() const
{
    return {0, int(TextFit::lineHeight(m_font))};
}

int StatusLine::heightForWidth(int width) const
{
    const auto count = std::max<qsizetype>(1, linesAt(width).size());
    return int(count * TextFit::lineHeight(m_font));
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(color(m_color));
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList shown = lines();
    const qreal line = TextFit::lineHeight(m_font);
    // The lines stand centred in the height the row gives them.
    qreal y = (height() - line * qreal(shown.size())) / 2;
    for (const QString& text : shown) {
        TextFit::draw(painter, QRectF(0, y, width(), line), text, m_font, alignment);
        y += line;
    }
}
