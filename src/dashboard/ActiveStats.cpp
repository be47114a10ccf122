#include "dashboard/ActiveStats.h"

#include "ui/CapsLabel.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

StatTile::StatTile(const Theme& theme, const ActiveTiles::Tile& tile, Language language, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new CapsLabel(theme, tile.label, language));
    auto* value = new TextLine(theme, tile.value, Fonts::ui(23, QFont::Medium, Fonts::Design::monospaced),
                               tile.highlight ? ThemeColor(&Palette::highlight) : ThemeColor(&Palette::text));
    value->setMinimumScale(0.6);
    column->addWidget(value);
    auto* detail = new QHBoxLayout;
    detail->setSpacing(0);
    if (tile.detail.change) {
        auto* change = new TextLine(theme, *tile.detail.change + QLatin1Char(' '), Fonts::ui(13),
                                    tile.detail.rise ? ThemeColor(Theme::green) : ThemeColor(Theme::red));
        detail->addWidget(change);
    }
    auto* words = new TextLine(theme, tile.detail.text, Fonts::ui(13), &Palette::secondary);
    words->setMinimumScale(0.8);
    detail->addWidget(words, 1);
    column->addLayout(detail);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Card(theme, 16, std::nullopt, content));
}

ActiveStats::ActiveStats(const Theme& theme, const QList<ActiveTiles::Tile>& tiles, Language language, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (const ActiveTiles::Tile& tile : tiles)
        row->addWidget(new StatTile(theme, tile, language), 1, Qt::AlignVCenter);
}
