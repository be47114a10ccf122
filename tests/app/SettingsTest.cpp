#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeUserAccount.h"
#include "ui/Settings.h"

#include <gtest/gtest.h>

namespace {

struct SettingsFixture : ::testing::Test {
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("  Ada  Byron Lovelace "), QStringLiteral("ada")};
    Inventory inventory;
    Settings settings{defaults, account, inventory};
};

// One row a getter and a stored value: missing, of the wrong type, and stored.
struct Row {
    const char* key;
    QVariant stored;
    QString expected;  // the getter's result, as text
};

QString read(const Settings& s, const QString& key)
{
    if (key == QLatin1String("breakReminders")) return QVariant(s.breakReminders()).toString();
    if (key == QLatin1String("bedtimeReminders")) return QVariant(s.bedtimeReminders()).toString();
    if (key == QLatin1String("pointsMessages")) return QVariant(s.pointsMessages()).toString();
    if (key == QLatin1String("tracksApps")) return QVariant(s.tracksApps()).toString();
    if (key == QLatin1String("dimsScreen")) return QVariant(s.dimsScreen()).toString();
    if (key == QLatin1String("breakMinutes")) return QString::number(s.breakMinutes());
    if (key == QLatin1String("mascot")) return Mascot::rawValue(s.mascot());
    if (key == QLatin1String("userName")) return s.userName();
    if (key == QLatin1String("appearance")) return Appearance::rawValue(s.appearance());
    return QStringLiteral("?");
}

} // namespace

TEST_F(SettingsFixture, EachGetterReadsItsKeyWithItsDefault)
{
    const Row rows[] = {
        {"breakReminders", {}, QStringLiteral("true")},
        {"breakReminders", QStringLiteral("false"), QStringLiteral("true")},
        {"breakReminders", false, QStringLiteral("false")},
        {"bedtimeReminders", 0, QStringLiteral("true")},
        {"bedtimeReminders", false, QStringLiteral("false")},
        {"pointsMessages", {}, QStringLiteral("true")},
        {"pointsMessages", false, QStringLiteral("false")},
        {"tracksApps", {}, QStringLiteral("true")},
        {"tracksApps", false, QStringLiteral("false")},
        {"dimsScreen", {}, QStringLiteral("true")},
        {"dimsScreen", false, QStringLiteral("false")},
        {"breakMinutes", {}, QStringLiteral("50")},
        {"breakMinutes", QStringLiteral("30"), QStringLiteral("50")},
        {"breakMinutes", 30.0, QStringLiteral("50")},
        {"breakMinutes", 0, QStringLiteral("0")},
        {"breakMinutes", 25, QStringLiteral("25")},
        {"mascot", {}, QStringLiteral("razare")},
        {"mascot", QStringLiteral("Indy"), QStringLiteral("razare")},
        {"mascot", QStringLiteral("indy"), QStringLiteral("razare")},  // not owned
        {"mascot", QStringLiteral("razare"), QStringLiteral("razare")},
        {"userName", {}, QStringLiteral("Ada")},
        {"userName", QStringLiteral("   "), QStringLiteral("Ada")},
        {"userName", QStringLiteral("\t Grace "), QStringLiteral("Grace")},
        {"userName", QStringLiteral("Grace\n"), QStringLiteral("Grace\n")},
        {"userName", 5, QStringLiteral("Ada")},
        {"appearance", {}, QStringLiteral("system")},
        {"appearance", QStringLiteral("Dark"), QStringLiteral("system")},
        {"appearance", QStringLiteral("dark"), QStringLiteral("dark")},
        {"appearance", QStringLiteral("light"), QStringLiteral("light")},
        {"appearance", true, QStringLiteral("system")},
    };
    for (const Row& row : rows) {
        const QString key = QLatin1String(row.key);
        defaults.set(key, row.stored);
        EXPECT_EQ(read(settings, key), row.expected) << row.key << " holding " << row.stored.toString().toStdString();
        defaults.remove(key);
    }
}

TEST_F(SettingsFixture, MascotNeedsTheCharacterToBeOwned)
{
    defaults.set(QStringLiteral("mascot"), QStringLiteral("marble"));
    EXPECT_EQ(settings.mascot(), MascotCharacter::razare);
    inventory.setOwned({QStringLiteral("character.marble")});
    EXPECT_EQ(settings.mascot(), MascotCharacter::marble);
}

TEST(SettingsNames, DefaultNameIsTheFirstWordOfTheFullName)
{
    EXPECT_EQ(Settings::firstName(QStringLiteral("  Ada  Lovelace "), QStringLiteral("ada")), QStringLiteral("Ada"));
    EXPECT_EQ(Settings::firstName(QStringLiteral(""), QStringLiteral("ada")), QStringLiteral("ada"));
    EXPECT_EQ(Settings::firstName(QStringLiteral("   "), QStringLiteral("ada")), QStringLiteral("ada"));
}

TEST(AppearanceMode, RawValuesAreExact)
{
    EXPECT_EQ(Appearance::fromRaw(QStringLiteral("dark")), AppearanceMode::dark);
    EXPECT_FALSE(Appearance::fromRaw(QStringLiteral("DARK")));
    EXPECT_EQ(Appearance::allCases.front(), AppearanceMode::system);
}
