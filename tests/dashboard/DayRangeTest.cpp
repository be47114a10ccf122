#include "KeysRig.h"
#include "dashboard/DayRange.h"

#include <gtest/gtest.h>

TEST(DayRange, FivePresetsWhateverTheLanguage)
{
    KeysRig rig;
    auto render = [&rig](const Phrase& p) { return rig.render(p); };
    using O = DayRange::Option;
    EXPECT_EQ(DayRange::options(render),
              (QList<O>{{QStringLiteral("Yesterday"), -1}, {QStringLiteral("Today"), 1}, {QStringLiteral("7d"), 7},
                        {QStringLiteral("30d"), 30}, {QStringLiteral("Year"), 365}}));
    rig.language = QStringLiteral("de");
    EXPECT_EQ(DayRange::options(render),
              (QList<O>{{QStringLiteral("Gestern"), -1}, {QStringLiteral("Heute"), 1}, {QStringLiteral("7d"), 7},
                        {QStringLiteral("30d"), 30}, {QStringLiteral("Jahr"), 365}}));
}
