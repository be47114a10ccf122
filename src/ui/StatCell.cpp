#include "ui/StatCell.h"

#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal captionGap = 6, besideGap = 6, underGap = 2;

const QFont& captionFont()
{
    static const QFont font = Fonts::ui(12.5);
    return font;
}
const QFont& figureFont()
{
    static const QFont font = Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced);
    return font;
}
const QFont& cellDetailFont()
{
    static const QFont font = Fonts::ui(12);
    return font;
}
} // namespace

StatCell::StatCell(const Theme& theme, QString label, QString value, std::optional<QString> detail, ThemeColor color,
                   QWidget* parent)
    : ThemedWidget(theme, parent), m_label(std::move(label)), m_value(std::move(value)), m_detail(std::move(detail)),
      m_color(color)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatCell::setValue(const QString& value, const std::optional<QString>& detail)
{
    m_value = value;
    m_detail = detail;
    updateGeometry();
    update();
}

qreal StatCell::besideWidth() const
{
    qreal width = TextFit::width(figureFont(), m_value);
    if (m_detail)
        width += besideGap + TextFit::width(cellDetailFont(), *m_detail);
    return width;
}

bool StatCell::detailBeside(qreal width) const
{
    return besideWidth() <= width + 0.01;
}

qreal StatCell::tallestHeight()
{
    return TextFit::lineHeight(captionFont()) + captionGap + TextFit::lineHeight(figureFont()) + underGap
           + TextFit::lineHeight(cellDetailFont());
}

int StatCell::heightForWidth(int width) const
{
    qreal height = TextFit::lineHeight(captionFont()) + captionGap + TextFit::lineHeight(figureFont());
    if (m_detail && !detailBeside(width))
        height += underGap + TextFit::lineHeight(cellDetailFont());
    return int(std::ceil(height));
}

QSize StatCell::sizeHint() const
{
    const qreal width = std::max(TextFit::width(captionFont(), m_label), besideWidth());
    return {int(std::ceil(width)), heightForWidth(int(std::ceil(width)))};
}

QSize StatCell::minimumSizeHint() const
{
    return {0, int(std::ceil(tallestHeight()))};
}

void StatCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = width();
    const qreal captionHeight = TextFit::lineHeight(captionFont());
    painter.setPen(role(&Palette::secondary));
    TextFit::draw(painter, QRectF(0, 0, w, captionHeight), m_label, captionFont());

    const qreal top = captionHeight + captionGap;
    const qreal figureHeight = TextFit::lineHeight(figureFont());
    const qreal figureWidth = TextFit::width(figureFont(), m_value);
    painter.setPen(color(m_color));
    TextFit::draw(painter, QRectF(0, top, std::max(w, figureWidth), figureHeight), m_value, figureFont());
    if (!m_detail)
        return;
    painter.setPen(role(&Palette::tertiary));
    const QFontMetricsF figure(figureFont()), detail(cellDetailFont());
    if (detailBeside(w)) {
        // On the figure's baseline.
        const qreal baseline = top + (figureHeight - (figure.ascent() + figure.descent())) / 2 + figure.ascent();
        painter.setFont(cellDetailFont());
        painter.drawText(QPointF(figureWidth + besideGap, baseline), *m_detail);
    } else {
        const qreal detailTop = top + figureHeight + underGap;
        TextFit::draw(painter, QRectF(0, detailTop, w, TextFit::lineHeight(cellDetailFont())), *m_detail, cellDetailFont());
    }
}

StatRow::StatRow(const QList<QWidget*>& cells, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (QWidget* cell : cells)
        layout->addWidget(cell, 1, Qt::AlignTop);
    setMinimumHeight(int(std::ceil(StatCell::tallestHeight())));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}
