#pragma once
#include "dashboard/AppListModel.h"
#include "ui/ThemedWidget.h"

// The apps the user worked in, one row each: icon, name, a bar of presses against the busiest app,
// the presses and the time in front. Takes finished rows and keeps no state of its own.
class AppList final : public ThemedWidget {
public:
    AppList(const Theme& theme, const QList<AppListModel::Row>& rows, QWidget* parent = nullptr);

    static constexpr int spacing = 12, iconSize = 26, nameWidth = 170, barHeight = 6, keysWidth = 84, timeWidth = 66;
    static constexpr qreal barMinimum = 4;
};
