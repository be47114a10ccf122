#include "ui/RankedRow.h"

#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// A fixed-width column that holds one widget at one side.
QWidget* rankedColumn(QWidget* content, int width, Qt::Alignment alignment)
{
    auto* frame = new QWidget;
    frame->setFixedWidth(width);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content, 0, alignment | Qt::AlignVCenter);
    return frame;
}
} // namespace

namespace {
QFont countFont()
{
    return Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced);
}

QFont shareFont()
{
    return Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced);
}

int widest(const QFont& font, const QStringList& texts, int least)
{
    const QFontMetricsF metrics(font);
    qreal width = least;
    for (const QString& text : texts)
        width = std::max(width, std::ceil(metrics.horizontalAdvance(text)) + 1);
    return int(width);
}
} // namespace

RankedColumns RankedRow::columnsFor(const QStringList& counts, const QStringList& shares)
{
    return {widest(countFont(), counts, countWidth), widest(shareFont(), shares, shareWidth)};
}

RankedRow::RankedRow(const Theme& theme, int rank, const QString& count, std::optional<QString> share,
                     QWidget* label, QWidget* middle, RankedColumns columns, QWidget* parent)
    : ThemedWidget(theme, parent), m_middle(middle)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    auto* place = new TextLine(theme, QString::number(rank), Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced),
                               &Palette::tertiary);
    place->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(rankedColumn(place, rankWidth, Qt::AlignRight));
    row->addWidget(rankedColumn(label, labelWidth, Qt::AlignLeft));
    if (middle) {
        middle->setSizePolicy(QSizePolicy::Expanding, middle->sizePolicy().verticalPolicy());
        row->addWidget(middle, 1, Qt::AlignVCenter);
    } else {
        row->addStretch(1);
    }
    m_count = new TextLine(theme, count, countFont(), &Palette::text);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(rankedColumn(m_count, std::max(columns.count, int(countWidth)), Qt::AlignRight));
    if (share) {
        m_share = new TextLine(theme, *share, shareFont(), &Palette::tertiary);
        m_share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(rankedColumn(m_share, std::max(columns.share, int(shareWidth)), Qt::AlignRight));
    }
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString RankedRow::countText() const
{
    return m_count->text();
}

FittingRows::FittingRows(qreal rowHeight, qreal spacing, Builder content, QWidget* parent)
    : QWidget(parent), m_rowHeight(rowHeight), m_spacing(spacing), m_content(std::move(content))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rebuild(1);
}

int FittingRows::rowCount(qreal height, qreal rowHeight, qreal spacing)
{
    const qreal pitch = rowHeight + spacing;
    if (!(pitch > 0) || !std::isfinite(height))
        return 1;
    const qreal q = (height + spacing) / pitch;
    if (!(q >= 1))
        return 1;
    return q >= qreal(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(q);
}

void FittingRows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuild(rowCount(event->size().height(), m_rowHeight, m_spacing));
}

void FittingRows::rebuild(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    if (m_shown) {
        layout()->removeWidget(m_shown);
        m_shown->hide();
        m_shown->deleteLater();
    }
    m_shown = m_content ? m_content(rows) : nullptr;
    if (m_shown) {
        // The rows start at the top-left and may use the whole width, never the height they lack.
        m_shown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        static_cast<QVBoxLayout*>(layout())->addWidget(m_shown, 0, Qt::AlignTop);
    }
}
