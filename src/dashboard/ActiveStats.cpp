#include "dashboard/ActiveStats.h"

#include "ui/CapsLabel.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

StatTile::StatTile(const Theme& theme, const ActiveTiles::Tile& tile, Language language, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_label = new CapsLabel(theme, tile.label, language);
    column->addWidget(m_label);
    m_value = new TextLine(theme, tile.value, Fonts::ui(23, QFont::Medium, Fonts::Design::monospaced),
                           tile.highlight ? ThemeColor(&Palette::highlight) : ThemeColor(&Palette::text));
    m_value->setMinimumScale(0.6);
    column->addWidget(m_value);
    auto* detail = new QHBoxLayout;
    detail->setSpacing(0);
    if (tile.detail.change) {
        m_change = new TextLine(theme, *tile.detail.change + QLatin1Char(' '), Fonts::ui(13),
                                tile.detail.rise ? ThemeColor(Theme::green) : ThemeColor(Theme::red));
        detail->addWidget(m_change);
    }
    m_words = new TextLine(theme, tile.detail.text, Fonts::ui(13), &Palette::secondary);
    m_words->setMinimumScale(0.8);
    detail->addWidget(m_words, 1);
    column->addLayout(detail);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Card(theme, padding, std::nullopt, content));
}

bool StatTile::fitsIn(int width) const
{
    const int inside = width - 2 * padding;
    const int change = m_change ? m_change->sizeHint().width() : 0;
    return m_label->fitsIn(inside) && m_value->fitsIn(inside) && m_words->fitsIn(inside - change);
}

ActiveStats::ActiveStats(const Theme& theme, const QList<ActiveTiles::Tile>& tiles, Language language, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(spacing);
    for (const ActiveTiles::Tile& tile : tiles)
        m_tiles << new StatTile(theme, tile, language, this);
    arrange(int(m_tiles.size()));
}

int ActiveStats::columnsFor(int width) const
{
    const int all = int(m_tiles.size());
    // Five, then rows of three and two, of two, and one: never a row of four over a lone tile.
    for (const int columns : {all, (all + 1) / 2, (all + 2) / 3}) {
        if (columns < 2)
            break;
        const int each = (width - (columns - 1) * spacing) / columns;
        if (std::ranges::all_of(m_tiles, [each](const StatTile* tile) { return tile->fitsIn(each); }))
            return columns;
    }
    return 1;
}

void ActiveStats::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    // Decided by the width alone, so that the change of shape never asks for another.
    arrange(columnsFor(event->size().width()));
}

void ActiveStats::arrange(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    while (QLayoutItem* item = m_rows->takeAt(0))
        delete item;  // the rows of the last shape; the tiles stay this widget's children
    QHBoxLayout* row = nullptr;
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        if (i % columns == 0) {
            row = new QHBoxLayout;
            row->setSpacing(spacing);
            m_rows->addLayout(row);
        }
        row->addWidget(m_tiles[i], 1, Qt::AlignVCenter);
    }
    updateGeometry();
}
