#include "dashboard/KeyTooltip.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <cmath>

namespace {
QFont nameFont() { return Fonts::ui(13, QFont::DemiBold); }
QFont rankFont() { return Fonts::ui(10.5, QFont::Normal, Fonts::Design::monospaced); }
QFont countFont() { return Fonts::ui(17, QFont::Medium, Fonts::Design::monospaced); }
QFont wordFont() { return Fonts::ui(12); }
QFont shareFont() { return Fonts::ui(11.5, QFont::Normal, Fonts::Design::monospaced); }
constexpr qreal rowGap = 6, swatchSize = 10;
} // namespace

KeyTooltip::KeyTooltip(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyTooltip::setTexts(Texts texts)
{
    m_texts = std::move(texts);
    updateGeometry();
    update();
}

QSize KeyTooltip::sizeHint() const
{
    qreal top = swatchSize + 7 + TextFit::width(nameFont(), m_texts.name);
    if (m_texts.rank)
        top += 12 + TextFit::width(rankFont(), *m_texts.rank);
    qreal bottom = m_texts.count ? TextFit::width(countFont(), *m_texts.count) + 5
                                       + TextFit::width(wordFont(), m_texts.presses) + 12
                                       + TextFit::width(shareFont(), m_texts.share)
                                 : TextFit::width(wordFont(), m_texts.notPressed);
    const qreal height = TextFit::lineHeight(nameFont()) + rowGap
                         + (m_texts.count ? TextFit::lineHeight(countFont()) : TextFit::lineHeight(wordFont()));
    return {int(std::ceil(std::max({156.0, top, bottom}))), int(std::ceil(height))};
}

void KeyTooltip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal line1 = TextFit::lineHeight(nameFont());
    const QRectF swatch(0, (line1 - swatchSize) / 2, swatchSize, swatchSize);
    if (m_texts.swatch)
        painter.fillPath(ContinuousCorners::rect(swatch, 3), *m_texts.swatch);
    else
        painter.strokePath(ContinuousCorners::insideStroke(swatch, 3), QPen(role(&Palette::border), 1));
    painter.setPen(role(&Palette::text));
    TextFit::draw(painter, QRectF(swatchSize + 7, 0, w - swatchSize - 7, line1), m_texts.name, nameFont());
    if (m_texts.rank) {
        painter.setPen(role(&Palette::tertiary));
        TextFit::draw(painter, QRectF(0, 0, w, line1), *m_texts.rank, rankFont(), Qt::AlignRight);
    }
    const qreal y = line1 + rowGap;
    if (!m_texts.count) {
        painter.setPen(role(&Palette::secondary));
        TextFit::draw(painter, QRectF(0, y, w, TextFit::lineHeight(wordFont())), m_texts.notPressed, wordFont());
        return;
    }
    // The count, "presses" and the share share one baseline.
    const QFontMetricsF big(countFont());
    const qreal baseline = y + big.ascent();
    painter.setPen(role(&Palette::text));
    painter.setFont(countFont());
    painter.drawText(QPointF(0, baseline), *m_texts.count);
    painter.setPen(role(&Palette::secondary));
    painter.setFont(wordFont());
    painter.drawText(QPointF(big.horizontalAdvance(*m_texts.count) + 5, baseline), m_texts.presses);
    painter.setFont(shareFont());
    painter.drawText(QPointF(w - QFontMetricsF(shareFont()).horizontalAdvance(m_texts.share), baseline),
                     m_texts.share);
}
