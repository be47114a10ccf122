#pragma once
#include "platform/AppCategories.h"

#include <QHash>

namespace platform::fake {

class FakeAppCategories final : public AppCategories {
public:
    QStringList categories(const QString& desktopId) override { return apps.value(desktopId); }
    QHash<QString, QStringList> apps;  // desktop id → Categories
};

} // namespace platform::fake
