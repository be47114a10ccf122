#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace TextFit {

qreal width(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

qreal lineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.ascent() + metrics.descent());
}

// Glyph widths do not shrink exactly with the point size, so the scale steps down until the text fits.
QFont shrunk(const QFont& font, const QString& text, qreal room, qreal minimumScale)
{
    const qreal natural = width(font, text);
    if (natural <= room + 0.01 || minimumScale >= 1.0 || natural <= 0)
        return font;
    QFont used = font;
    for (qreal scale = std::max(minimumScale, room / natural);; scale = std::max(minimumScale, scale - 0.02)) {
        used.setPointSizeF(font.pointSizeF() * scale);
        if (font.letterSpacingType() == QFont::AbsoluteSpacing)
            used.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
        if (scale <= minimumScale || width(used, text) <= room + 0.01)
            return used;
    }
}

bool fits(const QFont& font, const QString& text, qreal width, qreal minimumScale)
{
    return TextFit::width(shrunk(font, text, width, minimumScale), text) <= width + 0.01;
}

namespace {

// How a line fits its room: the font it is drawn in, the text shown, its width and line box, and
// the text laid out, its glyphs shaped once for every time it is drawn.
struct Fitted {
    QFont used;
    QString shown;
    qreal natural = 0, ascent = 0, descent = 0;
    QStaticText laidOut;  // none for a text holding a line break, which a laid-out text would honour
};

bool breaksLines(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

struct FitKey {
    QString text;
    QFont font;
    qreal room;
    qreal minimumScale;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.room, key.minimumScale);
}

Fitted fitted(const QString& text, const QFont& font, qreal room, qreal minimumScale)
{
    Fitted out;
    out.used = shrunk(font, text, room, minimumScale);
    out.natural = width(out.used, text);
    const QFontMetricsF metrics(out.used);
    out.shown = text;
    if (out.natural > room + 0.01) {
        out.shown = metrics.elidedText(text, Qt::ElideRight, room);
        out.natural = metrics.horizontalAdvance(out.shown);
    }
    out.ascent = metrics.ascent();
    out.descent = metrics.descent();
    if (!breaksLines(out.shown)) {
        out.laidOut.setTextFormat(Qt::PlainText);
        out.laidOut.setText(out.shown);
        out.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        out.laidOut.prepare(QTransform(), out.used);
    }
    return out;
}

} // namespace

void draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
          Qt::Alignment alignment, qreal minimumScale)
{
    // A line is drawn again at each frame of whatever moves over it: its fit, measured by laying
    // the text out once or twice more, and its shaped glyphs are kept for the next time.
    thread_local QHash<FitKey, Fitted> kept;
    FitKey key{text, font, rect.width(), minimumScale};
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        if (kept.size() >= 512)
            kept.clear();
        found = kept.insert(std::move(key), fitted(text, font, rect.width(), minimumScale));
    }
    const Fitted& fit = *found;
    qreal x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - fit.natural;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - fit.natural) / 2;
    const qreal y = rect.top() + (rect.height() - (fit.ascent + fit.descent)) / 2 + fit.ascent;
    painter.setFont(fit.used);
    if (fit.laidOut.text().isEmpty())
        painter.drawText(QPointF(x, y), fit.shown);  // drawText at a point: plain text, one line
    else
        painter.drawStaticText(QPointF(x, y - fit.ascent), fit.laidOut);  // its top a line's ascent above the baseline
}

} // namespace TextFit

TextLine::TextLine(const Theme& theme, QString text, QFont font, ThemeColor color, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(std::move(text)), m_font(std::move(font)), m_color(color)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextLine::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

bool TextLine::fits() const
{
    return fitsIn(width());
}

bool TextLine::fitsIn(qreal width) const
{
    return TextFit::fits(m_font, m_text, width, m_minimumScale);
}

void TextLine::setTextColor(ThemeColor color)
{
    m_color = color;
    update();
}

void TextLine::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

void TextLine::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextLine::setMinimumScale(qreal scale)
{
    m_minimumScale = scale;
    updateGeometry();
    update();
}

QSize TextLine::sizeHint() const
{
    return {int(std::ceil(TextFit::width(m_font, m_text))), int(TextFit::lineHeight(m_font))};
}

QSize TextLine::minimumSizeHint() const
{
    return {0, int(TextFit::lineHeight(m_font))};
}

void TextLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(color(m_color));
    // Like a label: leading and trailing follow the widget's direction, so a right-to-left
    // interface starts its lines at the right.
    Qt::Alignment alignment = m_alignment;
    if (!(alignment & Qt::AlignAbsolute) && layoutDirection() == Qt::RightToLeft)
        alignment = QStyle::visualAlignment(Qt::RightToLeft, alignment);
    TextFit::draw(painter, rect(), m_text, m_font, alignment, m_minimumScale);
}
