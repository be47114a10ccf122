#pragma once
#include "text/Phrase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The dashboard's four tabs in their fixed order.
enum class DashboardTab { activity, keys, time, friends };

namespace Dashboard {
inline constexpr std::array<DashboardTab, 4> allTabs{DashboardTab::activity, DashboardTab::keys, DashboardTab::time,
                                                     DashboardTab::friends};
QString rawValue(DashboardTab tab);
std::optional<DashboardTab> tabFromRaw(const QString& raw);  // exact, case-sensitive
Phrase title(DashboardTab tab);
QString symbol(DashboardTab tab);
// The tab named right after the first "--tab" (argument 0 is the program); activity otherwise.
DashboardTab tabFromArguments(const QStringList& arguments);
}
