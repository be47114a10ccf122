#pragma once
#include "dashboard/ActiveTiles.h"
#include "text/Language.h"
#include "ui/ThemedWidget.h"

// One labelled figure on a card: the caption in capitals, the value large, a one-line detail
// (a comparison's change in green or red before its words).
class StatTile final : public ThemedWidget {
public:
    StatTile(const Theme& theme, const ActiveTiles::Tile& tile, Language language, QWidget* parent = nullptr);
};

// The row of five time-at-the-computer tiles of a range, 16 px apart, sharing the width.
class ActiveStats final : public ThemedWidget {
public:
    ActiveStats(const Theme& theme, const QList<ActiveTiles::Tile>& tiles, Language language, QWidget* parent = nullptr);
};
