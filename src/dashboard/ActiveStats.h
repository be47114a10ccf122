#pragma once
#include "dashboard/ActiveTiles.h"
#include "text/Language.h"
#include "ui/ThemedWidget.h"

#include <QList>

class CapsLabel;
class QVBoxLayout;
class TextLine;

// One labelled figure on a card: the caption in capitals, the value large, a one-line detail
// (a comparison's change in green or red before its words).
class StatTile final : public ThemedWidget {
public:
    StatTile(const Theme& theme, const ActiveTiles::Tile& tile, Language language, QWidget* parent = nullptr);

    // Whether every line of the tile would show whole, shrunk as far as it may, were it `width` wide.
    bool fitsIn(int width) const;

private:
    static constexpr int padding = 16;
    CapsLabel* m_label = nullptr;
    TextLine* m_value = nullptr;
    TextLine* m_change = nullptr;
    TextLine* m_words = nullptr;
};

// The row of five time-at-the-computer tiles of a range, 16 px apart, sharing the width. Where a
// tile of five in a row would show a line cut, the tiles take two rows (three over two), or more.
class ActiveStats final : public ThemedWidget {
public:
    ActiveStats(const Theme& theme, const QList<ActiveTiles::Tile>& tiles, Language language, QWidget* parent = nullptr);

    // The most tiles in a row of `width` whose every line shows whole.
    int columnsFor(int width) const;
    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int spacing = 16;
    void arrange(int columns);

    QList<StatTile*> m_tiles;
    QVBoxLayout* m_rows = nullptr;
    int m_columns = 0;
};
