#include "ui/DashboardTab.h"

namespace Dashboard {

QString rawValue(DashboardTab tab)
{
    switch (tab) {
    case DashboardTab::activity:
        return QStringLiteral("activity");
    case DashboardTab::keys:
        return QStringLiteral("keys");
    case DashboardTab::time:
        return QStringLiteral("time");
    case DashboardTab::friends:
        return QStringLiteral("friends");
    }
    return {};
}

std::optional<DashboardTab> tabFromRaw(const QString& raw)
{
    for (DashboardTab tab : allTabs)
        if (rawValue(tab) == raw)
            return tab;
    return std::nullopt;
}

Phrase title(DashboardTab tab)
{
    switch (tab) {
    case DashboardTab::activity:
        return Phrase("Activity");
    case DashboardTab::keys:
        return Phrase("Keys");
    case DashboardTab::time:
        return Phrase("Time & trends");
    case DashboardTab::friends:
        return Phrase("Friends");
    }
    return Phrase("Activity");
}

QString symbol(DashboardTab tab)
{
    switch (tab) {
    case DashboardTab::activity:
        return QStringLiteral("chart.bar");
    case DashboardTab::keys:
        return QStringLiteral("keyboard");
    case DashboardTab::time:
        return QStringLiteral("clock");
    case DashboardTab::friends:
        return QStringLiteral("person.2");
    }
    return {};
}

DashboardTab tabFromArguments(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--tab"), 1);
    if (at < 0 || at + 1 >= arguments.size())
        return DashboardTab::activity;
    return tabFromRaw(arguments.at(at + 1)).value_or(DashboardTab::activity);
}

} // namespace Dashboard
