#include "dashboard/Heatmap.h"

#include "text/Fmt.h"
#include "ui/ChartLooks.h"
#include "ui/ChartOverlay.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double legendGap = 16, legendSpacing = 5, legendSwatch = 12;
constexpr double cardSpacing = 6, cardSwatch = 10, cardMinWidth = 200;

QFont hourFont(bool bold) { return Fonts::ui(10, bold ? QFont::DemiBold : QFont::Normal, Fonts::Design::monospaced); }
QFont dayFont(bool bold) { return Fonts::ui(11, bold ? QFont::DemiBold : QFont::Normal); }
QFont legendFont() { return Fonts::ui(11); }
QFont headerFont() { return Fonts::ui(13, QFont::DemiBold); }
QFont meanFont() { return Fonts::ui(17, QFont::Medium, Fonts::Design::monospaced); }
QFont pressesFont() { return Fonts::ui(12); }
QFont detailFont() { return Fonts::ui(11.5); }

Fmt heatmapFmt(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

double legendHeight()
{
    return std::max(legendSwatch, QFontMetricsF(legendFont()).height());
}

} // namespace

RhythmCard::RhythmCard(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RhythmCard::setTexts(Texts texts)
{
    m_texts = std::move(texts);
    updateGeometry();
    update();
}

QSize RhythmCard::sizeHint() const
{
    const QFontMetricsF header(headerFont()), mean(meanFont()), presses(pressesFont()), detail(detailFont());
    double width = cardSwatch + 7 + header.horizontalAdvance(m_texts.header);
    double height = std::max(cardSwatch, header.height()) + cardSpacing;
    if (m_texts.mean) {
        width = std::max(width, mean.horizontalAdvance(*m_texts.mean) + 5 + presses.horizontalAdvance(m_texts.presses));
        height += mean.height() + cardSpacing;
    }
    width = std::max(width, detail.horizontalAdvance(m_texts.detail));
    height += detail.height();
    return {int(std::ceil(std::max(width, cardMinWidth))), int(std::ceil(height))};
}

void RhythmCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF header(headerFont()), mean(meanFont()), detail(detailFont());
    const double headerRow = std::max(cardSwatch, header.height());
    // A right-to-left card starts at its right edge: the swatch, then the header; the count, then
    // its words.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment leading = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const auto from = [&](double left) { return rtl ? width() - left : left; };
    const QColor swatch = m_texts.swatch ? *m_texts.swatch : role(&Palette::track);
    ChartKit::fillBar(painter,
                      QRectF(rtl ? width() - cardSwatch : 0, (headerRow - cardSwatch) / 2, cardSwatch, cardSwatch),
                      swatch, RhythmLook::swatchRadius);
    ChartKit::text(painter, m_texts.header, headerFont(), role(&Palette::text), QPointF(from(cardSwatch + 7), headerRow / 2),
                   leading | Qt::AlignVCenter);
    double y = headerRow + cardSpacing;
    if (m_texts.mean) {
        // The count and its words share a baseline.
        const double baseline = y + mean.ascent();
        const double meanWidth = mean.horizontalAdvance(*m_texts.mean);
        const double pressesWidth = QFontMetricsF(pressesFont()).horizontalAdvance(m_texts.presses);
        painter.setFont(meanFont());
        painter.setPen(role(&Palette::text));
        painter.drawText(QPointF(rtl ? width() - meanWidth : 0, baseline), *m_texts.mean);
        painter.setFont(pressesFont());
        painter.setPen(role(&Palette::secondary));
        painter.drawText(QPointF(rtl ? width() - meanWidth - 5 - pressesWidth : meanWidth + 5, baseline),
                         m_texts.presses);
        y += mean.height() + cardSpacing;
    }
    ChartKit::text(painter, m_texts.detail, detailFont(),
                   role(m_texts.mean ? &Palette::tertiary : &Palette::secondary), QPointF(from(0), y),
                   leading | Qt::AlignTop);
}

Heatmap::Heatmap(const Theme& theme, InterfaceText texts, WeeklyRhythm rhythm, int today, double rowHeight, double gap,
                 QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_rhythm(std::move(rhythm)), m_today(today),
      m_rowHeight(rowHeight), m_gap(gap), m_card(new RhythmCard(theme)), m_overlay(new ChartOverlay(theme, m_card, this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Heatmap::setRhythm(WeeklyRhythm rhythm, int today)
{
    m_rhythm = std::move(rhythm);
    m_today = today;
    placeCard();
    update();
}

void Heatmap::setRowHeight(double rowHeight)
{
    if (rowHeight == m_rowHeight)
        return;
    m_rowHeight = rowHeight;
    updateGeometry();
    placeCard();
    update();
}

double Heatmap::cellWidth() const
{
    return RhythmLook::cellWidth(width(), m_gap);
}

double Heatmap::gridHeight() const
{
    return RhythmLook::height(m_rowHeight, m_gap);
}

double Heatmap::legendWidth() const
{
    const QFontMetricsF metrics(legendFont());
    return metrics.horizontalAdvance(m_texts("less")) + legendSpacing
           + double(RhythmLook::legendLevels.size()) * (legendSwatch + legendSpacing)
           + metrics.horizontalAdvance(legendText());
}

QString Heatmap::legendText() const
{
    return m_texts(RhythmLook::legend(RhythmLook::peak(m_rhythm), heatmapFmt(m_texts)));
}

void Heatmap::hoverAt(QPointF point)
{
    std::optional<Cell> cell;
    if (point.y() < gridHeight())
        cell = RhythmLook::hit(point, cellWidth(), m_rowHeight, m_gap);
    if (cell == m_hovered)
        return;
    m_hovered = cell;
    placeCard();
    update();
}

void Heatmap::hoverEnded()
{
    if (!m_hovered)
        return;
    m_hovered.reset();
    placeCard();
    update();
}

void Heatmap::mouseMoveEvent(QMouseEvent* event)
{
    hoverAt(event->position());
}

void Heatmap::leaveEvent(QEvent*)
{
    hoverEnded();
}

void Heatmap::resizeEvent(QResizeEvent*)
{
    placeCard();
}

void Heatmap::placeCard()
{
    if (!m_hovered) {
        m_overlay->hideCard();
        return;
    }
    const Fmt fmt = heatmapFmt(m_texts);
    const double peak = RhythmLook::peak(m_rhythm);
    const RhythmLook::Card look = RhythmLook::card(m_rhythm, *m_hovered, peak, fmt);
    std::optional<QColor> swatch;
    if (look.swatch)
        swatch = ChartKit::faded(role(&Palette::accent), *look.swatch);
    m_card->setTexts({m_texts.lower(look.header), swatch, look.mean, m_texts("presses on average"),
                      m_texts(look.detail)});
    const auto anchor = RhythmLook::anchor(*m_hovered, cellWidth(), m_rowHeight, m_gap);
    m_overlay->showAnchored(anchor.point, anchor.below);
}

QSize Heatmap::sizeHint() const
{
    return {560, int(std::ceil(gridHeight() + legendGap + legendHeight()))};
}

QSize Heatmap::minimumSizeHint() const
{
    return {int(RhythmLook::labelColumn) + 24, sizeHint().height()};
}

void Heatmap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cw = cellWidth(), peak = RhythmLook::peak(m_rhythm);
    const QColor text = role(&Palette::text), tertiary = role(&Palette::tertiary), accent = role(&Palette::accent),
                 track = role(&Palette::track);

    for (int h = 0; h < 24; ++h) {
        if (!RhythmLook::showsHour(h, m_hovered))
            continue;
        const bool hovered = m_hovered && m_hovered->column == h;
        const QRectF cell = RhythmLook::cell(0, h, cw, m_rowHeight, m_gap);
        ChartKit::text(painter, ChartHours::label(h), hourFont(hovered), hovered ? text : tertiary,
                       QPointF(cell.center().x(), 9), Qt::AlignCenter);
    }

    QStringList weekdays = heatmapFmt(m_texts).weekdays();
    for (QString& day : weekdays)
        day = m_texts.lower(day);
    for (int r = 0; r < 7; ++r) {
        const bool today = r == m_today, hovered = m_hovered && m_hovered->row == r;
        const QRectF first = RhythmLook::cell(r, 0, cw, m_rowHeight, m_gap);
        ChartKit::text(painter, weekdays.value(r), dayFont(today || hovered), today ? accent : hovered ? text : tertiary,
                       QPointF(0, first.center().y()), Qt::AlignLeft | Qt::AlignVCenter);
        for (int h = 0; h < 24; ++h) {
            const QRectF cell = RhythmLook::cell(r, h, cw, m_rowHeight, m_gap);
            const auto shade = RhythmLook::shade(m_rhythm.presses[size_t(r)][size_t(h)], peak);
            const QPainterPath shape = ContinuousCorners::rect(cell, RhythmLook::cellRadius);
            painter.fillPath(shape, shade ? ChartKit::faded(accent, *shade) : track);
            if (m_hovered == Cell{r, h})
                painter.strokePath(shape, QPen(text, 1.5));
        }
    }

    // The legend keeps to the leading edge under the grid: the right one in a right-to-left
    // language, where it reads from there.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto placed = [&](double left, double size) { return rtl ? width() - left - size : left; };
    const QFontMetricsF metrics(legendFont());
    const double middle = gridHeight() + legendGap + legendHeight() / 2;
    const QString less = m_texts("less");
    ChartKit::text(painter, less, legendFont(), tertiary, QPointF(placed(0, metrics.horizontalAdvance(less)), middle),
                   Qt::AlignLeft | Qt::AlignVCenter);
    double x = metrics.horizontalAdvance(less) + legendSpacing;
    for (const double level : RhythmLook::legendLevels) {
        const auto shade = RhythmLook::levelShade(level);
        ChartKit::fillBar(painter, QRectF(placed(x, legendSwatch), middle - legendSwatch / 2, legendSwatch, legendSwatch),
                          shade ? ChartKit::faded(accent, *shade) : track, RhythmLook::swatchRadius);
        x += legendSwatch + legendSpacing;
    }
    const QString more = legendText();
    ChartKit::text(painter, more, legendFont(), tertiary, QPointF(placed(x, metrics.horizontalAdvance(more)), middle),
                   Qt::AlignLeft | Qt::AlignVCenter);
}
