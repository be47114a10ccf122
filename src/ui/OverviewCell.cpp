#include "ui/OverviewCell.h"

#include "ui/CapsLabel.h"
#include "ui/Fonts.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TextRuns::TextRuns(const Theme& theme, QList<Run> runs, QFont font, qreal minimumScale, QWidget* parent)
    : ThemedWidget(theme, parent), m_runs(std::move(runs)), m_font(std::move(font)), m_minimumScale(minimumScale)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextRuns::setRuns(QList<Run> runs)
{
    if (runs.size() == m_runs.size()
        && std::equal(runs.cbegin(), runs.cend(), m_runs.cbegin(),
                      [](const Run& a, const Run& b) { return a.text == b.text && a.color == b.color; }))
        return;
    m_runs = std::move(runs);
    updateGeometry();
    update();
}

QString TextRuns::text() const
{
    QString all;
    for (const Run& run : m_runs)
        all += run.text;
    return all;
}

bool TextRuns::fits() const
{
    return TextFit::fits(m_font, text(), width(), m_minimumScale);
}

QSize TextRuns::sizeHint() const
{
    return {int(std::ceil(TextFit::width(m_font, text()))), int(TextFit::lineHeight(m_font))};
}

QSize TextRuns::minimumSizeHint() const
{
    return {0, int(TextFit::lineHeight(m_font))};
}

void TextRuns::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Shrunk as fits() measures it: one linear scale leaves wider scripts (Japanese, Arabic) a little
    // too wide, and their end cut though the line would fit.
    const QFont used = TextFit::shrunk(m_font, text(), width(), m_minimumScale);
    // Each piece after the last, on one baseline; what no longer fits is cut with an ellipsis.
    qreal x = 0;
    for (const Run& run : m_runs) {
        const qreal room = width() - x;
        if (room <= 0)
            break;
        const qreal w = TextFit::width(used, run.text);
        painter.setPen(color(run.color));
        TextFit::draw(painter, QRectF(x, 0, room, height()), run.text, used);
        x += std::min(w, room);
    }
}

QFont OverviewCell::detailFont()
{
    return Fonts::ui(13);
}

int OverviewCell::leastWidth() const
{
    return 2 * padding + m_caption->leastWidth() + std::max(0, m_header->spacing()) + m_symbol->sizeHint().width();
}

OverviewCell::OverviewCell(const Theme& theme, const QString& label, Language language, const QString& icon,
                           ThemeColor iconColor, QWidget* value, QWidget* detail, QWidget* parent)
    : ThemedWidget(theme, parent), m_value(value), m_detail(detail)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    auto* header = new QHBoxLayout;
    m_header = header;
    header->setContentsMargins(0, 0, 0, 0);
    m_caption = new CapsLabel(theme, label, language, this);
    header->addWidget(m_caption, 0, Qt::AlignVCenter);
    header->addStretch(1);
    auto* symbol = new SymbolIcon(theme, icon, 14, iconColor, this);
    symbol->setObjectName(QStringLiteral("symbol"));
    m_symbol = symbol;
    header->addWidget(symbol, 0, Qt::AlignVCenter);
    column->addLayout(header);
    value->setParent(this);
    value->setMinimumWidth(0);
    column->addWidget(value);
    detail->setParent(this);
    detail->setMinimumWidth(0);
    column->addWidget(detail);
    column->addStretch(1);
}
