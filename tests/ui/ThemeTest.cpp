#include "ThemeFixture.h"

#include "support/HeldWallet.h"
#include "ui/Hairline.h"


using Scheme = platform::ColorScheme::Scheme;

struct ThemeTest : ThemeTestBase {};

TEST_F(ThemeTest, StartsOnMintWithNothingStored)
{
    EXPECT_EQ(theme.palette().id, "mint");
    EXPECT_FALSE(world.defaults.contains("palette"));  // nothing is written until the user picks
}

TEST(ThemeStart, ReadsTheStoredPalette)
{
    struct Row {
        QVariant stored;
        const char* expected;
    };
    const Row rows[] = {{QStringLiteral("sky"), "sky"}, {QStringLiteral("Sky"), "mint"},
                        {QStringLiteral("nope"), "mint"}, {QVariant(7), "mint"}};
    for (const Row& row : rows) {
        platform::Defaults defaults;
        defaults.set("palette", row.stored);
        platform::fake::FakeUserAccount account;
        testsupport::HeldWallet heldWallet;
        Inventory& inventory = *heldWallet;
        Settings settings(defaults, account, inventory);
        platform::fake::FakeColorScheme scheme;
        Theme theme(defaults, scheme);
        EXPECT_EQ(theme.palette().id, row.expected) << row.stored.toString().toStdString();
    }
}

TEST_F(ThemeTest, SettingThePaletteWritesItsIdAtOnceAndRepaints)
{
    int changes = 0;
    QObject::connect(&world.theme, &Theme::changed, [&] { ++changes; });
    QString readInsideChange;
    QObject::connect(&world.defaults, &platform::Defaults::changed, [&](const QString& key) {
        if (key == "palette")
            readInsideChange = world.theme.palette().id;
    });
    world.theme.setPalette(Palette::grape());
    EXPECT_EQ(world.defaults.string("palette"), QStringLiteral("grape"));
    EXPECT_EQ(readInsideChange, "grape");  // stored before it is written
    EXPECT_EQ(changes, 1);
    world.defaults.set("palette", QStringLiteral("sunset"));  // the settings screen writing directly
    EXPECT_EQ(theme.palette().id, "sunset");
    EXPECT_EQ(changes, 2);
}

TEST(ThemeResolve, AppearanceSettingAndDesktopScheme)
{
    struct Row {
        AppearanceMode mode;
        Scheme desktop;
        Shade expected;
    };
    const Row rows[] = {
        {AppearanceMode::system, Scheme::light, Shade::light},
        {AppearanceMode::system, Scheme::dark, Shade::dark},
        {AppearanceMode::system, Scheme::noPreference, Shade::light},
        {AppearanceMode::light, Scheme::dark, Shade::light},
        {AppearanceMode::dark, Scheme::light, Shade::dark},
        {AppearanceMode::dark, Scheme::noPreference, Shade::dark},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Theme::resolve(row.mode, row.desktop), row.expected);
}

TEST_F(ThemeTest, DesktopSwitchRepaintsWithoutRebuildingPalettes)
{
    const Palette* before = &theme.palette();
    int changes = 0;
    QObject::connect(&world.theme, &Theme::changed, [&] { ++changes; });
    world.scheme.setScheme(Scheme::dark);
    EXPECT_EQ(theme.shade(), Shade::dark);
    EXPECT_EQ(theme.color(Palette::classic().background), QColor(28, 28, 30));
    EXPECT_EQ(&theme.palette(), before);
    EXPECT_EQ(changes, 1);

    world.setDark(false);  // the app's own setting wins over the desktop
    EXPECT_EQ(theme.shade(), Shade::light);
    EXPECT_EQ(changes, 2);
    world.scheme.setScheme(Scheme::light);
    world.scheme.setScheme(Scheme::dark);
    EXPECT_EQ(changes, 2);  // no visible change, no repaint
}

TEST_F(ThemeTest, AWidgetOnScreenRedrawsInTheNewAppearance)
{
    Hairline line(theme);
    const QImage light = renderWidget(line, 1, QSize(20, 1));
    world.scheme.setScheme(Scheme::dark);
    const QImage dark = renderWidget(line, 1, QSize(20, 1));
    EXPECT_EQ(light.pixelColor(5, 0), theme.color({0xE5F0EC, 0xE5F0EC}));
    EXPECT_EQ(dark.pixelColor(5, 0), QColor(0x17, 0x3A, 0x32));
}

TEST_F(ThemeTest, APinnedShadeHoldsAgainstTheSettingAndTheDesktop)
{
    world.scheme.setScheme(Scheme::dark);
    ASSERT_EQ(theme.shade(), Shade::dark);
    world.theme.pin(Shade::light);
    EXPECT_EQ(theme.shade(), Shade::light);
    world.setDark(true);
    world.scheme.setScheme(Scheme::dark);
    EXPECT_EQ(theme.shade(), Shade::light);
    world.defaults.set("palette", QStringLiteral("grape"));
    EXPECT_EQ(theme.palette().id, "grape");  // the palette still follows
    world.theme.pin(std::nullopt);
    EXPECT_EQ(theme.shade(), Shade::dark);
}
