#pragma once
#include "platform/AppCategories.h"

#include <QHash>

namespace platform::fake {

class FakeAppCategories final : public AppCategories {
public:
    QStringList categories(const QString& desktopId) override { return apps.value(desktopId); }
    std::optional<App> app(const QString& desktopId) override
    {
        ++asked;
        const auto it = installed.constFind(desktopId);
        return it == installed.constEnd() ? std::nullopt : std::optional(*it);
    }
    QHash<QString, QStringList> apps;  // desktop id → Categories
    QHash<QString, App> installed;     // desktop id → name and icon
    int asked = 0;
};

} // namespace platform::fake
