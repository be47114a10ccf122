#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

// Every role of every palette, as "light/dark" in the written form of the design table.
struct RoleRow {
    const char* palette;
    const char* role;
    const char* pair;
};
const RoleRow roleRows[] = {
    {"classic", "background", "#F5F5F7/#1C1C1E"},
    {"classic", "card", "#FFFFFF/#2C2C2E"},
    {"classic", "border", "#E1E1E6/#3A3A3C"},
    {"classic", "divider", "#ECECF0/#333336"},
    {"classic", "track", "#E8E8ED/#3A3A3D"},
    {"classic", "text", "#1D1D1F/#F2F2F7"},
    {"classic", "secondary", "#6E6E73/#A1A1A6"},
    {"classic", "tertiary", "#9A9AA0/#6E6E73"},
    {"classic", "accent", "#0A6CDB/#4393EC"},
    {"classic", "accentSoft", "#E6F0FC/#1E3550"},
    {"classic", "highlight", "#C76A12/#D27613"},
    {"classic", "highlightSoft", "#FBEEDF/#3F2A15"},
    {"classic", "clickLeft", "#2E9A57/#31AA65"},
    {"classic", "clickRight", "#8A55C9/#A574E3"},
    {"classicMint", "background", "#F5F5F7/#1C1C1E"},
    {"classicMint", "card", "#FFFFFF/#2C2C2E"},
    {"classicMint", "border", "#E1E1E6/#3A3A3C"},
    {"classicMint", "divider", "#ECECF0/#333336"},
    {"classicMint", "track", "#E8E8ED/#3A3A3D"},
    {"classicMint", "text", "#1D1D1F/#F2F2F7"},
    {"classicMint", "secondary", "#6E6E73/#A1A1A6"},
    {"classicMint", "tertiary", "#9A9AA0/#6E6E73"},
    {"classicMint", "accent", "#0F9F86/#01A985"},
    {"classicMint", "accentSoft", "#E2F4EE/#183A33"},
    {"classicMint", "highlight", "#E07A1F/#D57418"},
    {"classicMint", "highlightSoft", "#FCEBDC/#3F2A15"},
    {"classicMint", "clickLeft", "#3B6FE8/#638BF1"},
    {"classicMint", "clickRight", "#D6458F/#E35597"},
    {"graphite", "background", "#F2F3F4/#17191B"},
    {"graphite", "card", "#FFFFFF/#222428"},
    {"graphite", "border", "#DDE0E3/#34373B"},
    {"graphite", "divider", "#EAECEE/#2B2E32"},
    {"graphite", "track", "#E3E6E9/#303338"},
    {"graphite", "text", "#202327/#E6E8EB"},
    {"graphite", "secondary", "#5F656C/#9FA4AA"},
    {"graphite", "tertiary", "#959AA0/#6D7278"},
    {"graphite", "accent", "#2F6DAA/#5995D0"},
    {"graphite", "accentSoft", "#E5ECF4/#1F3044"},
    {"graphite", "highlight", "#B07228/#C0822E"},
    {"graphite", "highlightSoft", "#F5ECDF/#3A2D1A"},
    {"graphite", "clickLeft", "#4E9A4A/#5CA557"},
    {"graphite", "clickRight", "#A0569A/#BD72B4"},
    {"paper", "background", "#F8F8F6/#151515"},
    {"paper", "card", "#FFFFFF/#1F1F1F"},
    {"paper", "border", "#E6E6E2/#303030"},
    {"paper", "divider", "#EFEFEC/#282828"},
    {"paper", "track", "#EAEAE6/#2E2E2E"},
    {"paper", "text", "#1A1A1A/#F2F2F0"},
    {"paper", "secondary", "#66665F/#A6A6A2"},
    {"paper", "tertiary", "#9A9A94/#6F6F6B"},
    {"paper", "accent", "#3E5C76/#7FA3C4"},
    {"paper", "accentSoft", "#E8EEF3/#22303D"},
    {"paper", "highlight", "#D5741E/#D9802E"},
    {"paper", "highlightSoft", "#FBEEDF/#3D2A17"},
    {"paper", "clickLeft", "#2E9A6A/#3DB07C"},
    {"paper", "clickRight", "#C2508A/#DA6CA2"},
    {"cream", "background", "#FBF6EC/#1D1914"},
    {"cream", "card", "#FFFDF8/#28221B"},
    {"cream", "border", "#EDE3D0/#3A3127"},
    {"cream", "divider", "#F3EBDD/#312A21"},
    {"cream", "track", "#EEE5D3/#382F25"},
    {"cream", "text", "#2B241A/#F3EBDD"},
    {"cream", "secondary", "#76695A/#BCAE9C"},
    {"cream", "tertiary", "#A8998A/#85786A"},
    {"cream", "accent", "#B06F33/#D49A5E"},
    {"cream", "accentSoft", "#F6E9D9/#4A3420"},
    {"cream", "highlight", "#5E8C4A/#82B26C"},
    {"cream", "highlightSoft", "#E9F1E2/#2A3A22"},
    {"cream", "clickLeft", "#4D7CC9/#6F98DE"},
    {"cream", "clickRight", "#C2508A/#D86CA0"},
    {"mint", "background", "#F0F7F4/#0A1C18"},
    {"mint", "card", "#FFFFFF/#11302A"},
    {"mint", "border", "#D5E7E0/#1E463C"},
    {"mint", "divider", "#E5F0EC/#173A32"},
    {"mint", "track", "#DDEBE6/#1C4239"},
    {"mint", "text", "#13221E/#E2F6F0"},
    {"mint", "secondary", "#52675F/#93B8AC"},
    {"mint", "tertiary", "#8AA198/#678A7F"},
    {"mint", "accent", "#0F9F86/#01A985"},
    {"mint", "accentSoft", "#DCF4EC/#10473B"},
    {"mint", "highlight", "#E07A1F/#D57418"},
    {"mint", "highlightSoft", "#FCEBDC/#4A2A12"},
    {"mint", "clickLeft", "#3B6FE8/#638BF1"},
    {"mint", "clickRight", "#D6458F/#E35597"},
    {"sky", "background", "#F0F6FC/#0B1830"},
    {"sky", "card", "#FFFFFF/#12233D"},
    {"sky", "border", "#D6E4F2/#213856"},
    {"sky", "divider", "#E5EEF8/#1A2E4A"},
    {"sky", "track", "#DDE8F4/#203554"},
    {"sky", "text", "#142030/#E4EEFA"},
    {"sky", "secondary", "#566A80/#98ADC8"},
    {"sky", "tertiary", "#8A9CB0/#6B809E"},
    {"sky", "accent", "#1E7FE8/#3998DD"},
    {"sky", "accentSoft", "#E0EEFC/#163556"},
    {"sky", "highlight", "#EE7A1A/#D57418"},
    {"sky", "highlightSoft", "#FDEBDB/#48290F"},
    {"sky", "clickLeft", "#12A58A/#0CA989"},
    {"sky", "clickRight", "#C548C9/#C466C7"},
    {"sunset", "background", "#FBF3F3/#1E1218"},
    {"sunset", "card", "#FFFFFF/#33202A"},
    {"sunset", "border", "#F0DCDF/#4A2E3B"},
    {"sunset", "divider", "#F6E7E9/#3F2632"},
    {"sunset", "track", "#F2E1E4/#48303C"},
    {"sunset", "text", "#2A1A1F/#F8E6EA"},
    {"sunset", "secondary", "#7A5E66/#C6A2AC"},
    {"sunset", "tertiary", "#A88E95/#92717B"},
    {"sunset", "accent", "#E5487A/#DD6186"},
    {"sunset", "accentSoft", "#FCE2EA/#52223A"},
    {"sunset", "highlight", "#7B5BE8/#937CE8"},
    {"sunset", "highlightSoft", "#ECE6FD/#2F2552"},
    {"sunset", "clickLeft", "#2D8FD5/#3C99D4"},
    {"sunset", "clickRight", "#EE7A1A/#D57418"},
    {"grape", "background", "#F5F2FC/#150F2A"},
    {"grape", "card", "#FFFFFF/#241A3F"},
    {"grape", "border", "#E2DAF3/#382B5C"},
    {"grape", "divider", "#EEE8F8/#2E234E"},
    {"grape", "track", "#E8E1F5/#352858"},
    {"grape", "text", "#211A30/#EEE8FB"},
    {"grape", "secondary", "#665C7A/#AFA2CC"},
    {"grape", "tertiary", "#9A90AE/#7D6F9E"},
    {"grape", "accent", "#7B3FF2/#9C77E8"},
    {"grape", "accentSoft", "#EDE4FD/#34225E"},
    {"grape", "highlight", "#EE7A1A/#D57418"},
    {"grape", "highlightSoft", "#FDEBDB/#48290F"},
    {"grape", "clickLeft", "#12A08A/#02A98D"},
    {"grape", "clickRight", "#2F7DE0/#5990E5"},
    {"mango", "background", "#FCF5EE/#1C140C"},
    {"mango", "card", "#FFFFFF/#2C2016"},
    {"mango", "border", "#F0E1D1/#45321F"},
    {"mango", "divider", "#F6EBDF/#3A2A1A"},
    {"mango", "track", "#F2E4D6/#433020"},
    {"mango", "text", "#2A2016/#F8EBDD"},
    {"mango", "secondary", "#7A6450/#C6AA8E"},
    {"mango", "tertiary", "#A8917B/#937860"},
    {"mango", "accent", "#E06A00/#D57418"},
    {"mango", "accentSoft", "#FDE8D3/#4E2E10"},
    {"mango", "highlight", "#7A52E0/#9679EB"},
    {"mango", "highlightSoft", "#ECE6FD/#2F2552"},
    {"mango", "clickLeft", "#2F6FE0/#608CEF"},
    {"mango", "clickRight", "#D6456B/#DF607F"},
    {"electric", "background", "#F2F2FD/#0F1030"},
    {"electric", "card", "#FFFFFF/#191A3E"},
    {"electric", "border", "#DDDDF5/#2C2D5E"},
    {"electric", "divider", "#EAEAFA/#232452"},
    {"electric", "track", "#E2E2F7/#2A2B5C"},
    {"electric", "text", "#18183A/#E9E9FC"},
    {"electric", "secondary", "#5C5C80/#A3A3CC"},
    {"electric", "tertiary", "#9090B0/#74749E"},
    {"electric", "accent", "#5B4BFF/#877DF5"},
    {"electric", "accentSoft", "#E6E4FF/#26245E"},
    {"electric", "highlight", "#00A9BD/#03A4B0"},
    {"electric", "highlightSoft", "#DDF6F9/#0F3A42"},
    {"electric", "clickLeft", "#E5508E/#D96293"},
    {"electric", "clickRight", "#EE7A1A/#D57418"},
    {"peach", "background", "#FFF4EF/#1F1513"},
    {"peach", "card", "#FFFFFF/#2B1D1A"},
    {"peach", "border", "#F5DED4/#3F2B26"},
    {"peach", "divider", "#FBEAE3/#35241F"},
    {"peach", "track", "#F7E3DA/#3C2924"},
    {"peach", "text", "#2E1F1B/#FBEAE4"},
    {"peach", "secondary", "#7C625A/#C7A79D"},
    {"peach", "tertiary", "#B0968D/#8C716A"},
    {"peach", "accent", "#D9634B/#F08A73"},
    {"peach", "accentSoft", "#FDE6DF/#4D2A22"},
    {"peach", "highlight", "#7A6AD8/#9D8FEA"},
    {"peach", "highlightSoft", "#ECE8FB/#2E2747"},
    {"peach", "clickLeft", "#2F86CF/#5AA6EB"},
    {"peach", "clickRight", "#2A9873/#47B990"},
    {"lilac", "background", "#F6F3FC/#16131F"},
    {"lilac", "card", "#FFFFFF/#211C2E"},
    {"lilac", "border", "#E4DDF3/#342D45"},
    {"lilac", "divider", "#EEE9F8/#2A2439"},
    {"lilac", "track", "#E8E2F5/#312A42"},
    {"lilac", "text", "#221D2E/#EEEAF8"},
    {"lilac", "secondary", "#6C6380/#ACA3C4"},
    {"lilac", "tertiary", "#9F97B3/#76708C"},
    {"lilac", "accent", "#8463CF/#A688EC"},
    {"lilac", "accentSoft", "#EEE7FB/#33284F"},
    {"lilac", "highlight", "#DD8236/#E59A55"},
    {"lilac", "highlightSoft", "#FCEEDF/#47321F"},
    {"lilac", "clickLeft", "#2A9A88/#3FB8A3"},
    {"lilac", "clickRight", "#D2507F/#E56C9E"},
};

Color roleOf(const Palette& palette, const QString& role)
{
    static const QHash<QString, Color Palette::*> roles{
        {"background", &Palette::background}, {"card", &Palette::card}, {"border", &Palette::border},
        {"divider", &Palette::divider}, {"track", &Palette::track}, {"text", &Palette::text},
        {"secondary", &Palette::secondary}, {"tertiary", &Palette::tertiary}, {"accent", &Palette::accent},
        {"accentSoft", &Palette::accentSoft}, {"highlight", &Palette::highlight},
        {"highlightSoft", &Palette::highlightSoft}, {"clickLeft", &Palette::clickLeft},
        {"clickRight", &Palette::clickRight}};
    return palette.*roles.value(role);
}

QString written(const Color& color)
{
    return QStringLiteral("#%1/#%2")
        .arg(color.light, 6, 16, QLatin1Char('0'))
        .arg(color.dark, 6, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

TEST(Palette, EveryRoleOfEveryPaletteInBothAppearances)
{
    int checked = 0;
    for (const RoleRow& row : roleRows) {
        const Palette& palette = Palette::named(QLatin1String(row.palette));
        ASSERT_EQ(palette.id, QLatin1String(row.palette));
        const Color color = roleOf(palette, QLatin1String(row.role));
        EXPECT_EQ(written(color), QLatin1String(row.pair)) << row.palette << "." << row.role;
        // Resolved for drawing: the light value in light, the dark one in dark, always opaque.
        const QString pair = QLatin1String(row.pair);
        EXPECT_EQ(color.resolve(Shade::light).name(QColor::HexArgb).toUpper(), "#FF" + pair.mid(1, 6));
        EXPECT_EQ(color.resolve(Shade::dark).name(QColor::HexArgb).toUpper(), "#FF" + pair.mid(9, 6));
        ++checked;
    }
    EXPECT_EQ(checked, 13 * 14);
}

TEST(Palette, TheChosenOneIsTheStoredNameMintWhenNoneIsStoredAndNoneForAnUnknownName)
{
    struct Row {
        std::optional<QString> stored;
        const Palette* chosen;
    };
    const Row rows[] = {
        {std::nullopt, &Palette::mint()},
        {QStringLiteral("grape"), &Palette::grape()},
        {QStringLiteral("mint"), &Palette::mint()},
        {QStringLiteral("emerald"), nullptr},
        {QStringLiteral("Grape"), nullptr},  // ids are matched exactly
        {QString(), nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Palette::chosen(row.stored), row.chosen) << row.stored.value_or(QStringLiteral("(none)")).toStdString();
    // Drawn all the same in the default palette.
    EXPECT_EQ(&Palette::named(QStringLiteral("emerald")), &Palette::mint());
}

TEST(Palette, AllInOrderWithNames)
{
    const QStringList ids{"classic", "classicMint", "graphite", "paper", "cream", "mint", "sky",
                          "sunset", "grape", "mango", "electric", "peach", "lilac"};
    const QStringList names{"Classic", "Classic Mint", "Graphite", "Paper", "Cream", "Mint", "Sky",
                            "Sunset", "Grape", "Mango", "Electric", "Peach", "Lilac"};
    ASSERT_EQ(Palette::all().size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Palette::all()[i].id, ids[i]);
        EXPECT_EQ(Palette::all()[i].name, names[i]);
    }
    EXPECT_EQ(&Palette::all()[5], &Palette::mint());
    EXPECT_EQ(&Palette::lilac(), &Palette::all().back());
}

TEST(Palette, NamedFallsBackToMint)
{
    EXPECT_EQ(Palette::named("sky").id, "sky");
    EXPECT_EQ(Palette::named("Sky").id, "mint");  // the display name is not an id
    EXPECT_EQ(Palette::named("").id, "mint");
    EXPECT_EQ(Palette::named("ocean").id, "mint");
}

TEST(Palette, SharedRolesBetweenClassicMintAndItsNeighbours)
{
    const Palette &classic = Palette::classic(), &classicMint = Palette::classicMint(), &mint = Palette::mint();
    for (auto role : {&Palette::background, &Palette::card, &Palette::border, &Palette::divider, &Palette::track,
                      &Palette::text, &Palette::secondary, &Palette::tertiary})
        EXPECT_EQ(classic.*role, classicMint.*role);
    EXPECT_NE(classic.accent, classicMint.accent);
    for (auto role : {&Palette::accent, &Palette::highlight, &Palette::clickLeft, &Palette::clickRight})
        EXPECT_EQ(mint.*role, classicMint.*role);
    for (const Palette& palette : Palette::all())
        EXPECT_EQ(palette.card.light, palette.id == "cream" ? 0xFFFDF8u : 0xFFFFFFu) << palette.id.toStdString();
}

TEST(Palette, OverdueAndWeary)
{
    struct Row {
        const char* id;
        Color overdue, weary;
    };
    const Color crimson{0xC21F45, 0xDC3F6A};
    const Row rows[] = {
        {"classic", crimson, {0xC76A12, 0xD27613}},     {"classicMint", crimson, {0xE07A1F, 0xD57418}},
        {"graphite", crimson, {0xB07228, 0xC0822E}},    {"paper", crimson, {0xD5741E, 0xD9802E}},
        {"cream", crimson, {0xB06F33, 0xD49A5E}},       {"mint", crimson, {0xE07A1F, 0xD57418}},
        {"sky", crimson, {0xEE7A1A, 0xD57418}},         {"sunset", {0xB3261E, 0xC93A2A}, {0xC98410, 0xC2862A}},
        {"grape", crimson, {0xEE7A1A, 0xD57418}},       {"mango", crimson, {0xE06A00, 0xD57418}},
        {"electric", crimson, {0x00A9BD, 0x03A4B0}},    {"peach", crimson, {0xD9634B, 0xF08A73}},
        {"lilac", crimson, {0xDD8236, 0xE59A55}},
    };
    for (const Row& row : rows) {
        const Palette& palette = Palette::named(QLatin1String(row.id));
        EXPECT_EQ(palette.overdue(), row.overdue) << row.id;
        EXPECT_EQ(palette.weary(), row.weary) << row.id;
    }
}

TEST(Palette, FixedPairs)
{
    struct Row {
        Color color;
        quint32 light, dark;
    };
    const Row rows[] = {
        {FixedColors::green, 0x3B8A5A, 0x6CC08C},       {FixedColors::red, 0xC2402F, 0xEB6D5C},
        {FixedColors::rarityCommon, 0x6F7B87, 0xA3ADB8}, {FixedColors::rarityRare, 0x2F7BE0, 0x5B9BF0},
        {FixedColors::rarityEpic, 0x8E44D6, 0xB27AF0},   {FixedColors::rarityLegendary, 0xC98F00, 0xF2BE3A},
        {FixedColors::paintGlove, 0xF2C230, 0xE6B427},   {FixedColors::paintCuff, 0xD9A21E, 0xC8921A},
        {FixedColors::paintMetal, 0xAAB4BE, 0x9AA6B2},   {FixedColors::paintMetalDark, 0x4A5560, 0x3C4650},
        {FixedColors::paintGoldSkin, 0xE8B830, 0xF0C040}, {FixedColors::paintWool, 0xD9534F, 0xE2675E},
        {FixedColors::paintWoolDark, 0xB84440, 0xC4544D}, {FixedColors::paintPompom, 0xE9D5B5, 0xF0E4D0},
        {FixedColors::paintCrumb, 0xE0A040, 0xD99A3A},   {FixedColors::paintPixel, 0x7A5CF0, 0x8F76F5},
        {FixedColors::paintSheet, 0xF6F6FA, 0xE9E9F1},   {FixedColors::paintMarble, 0xEDE9E2, 0xDCD7CE},
        {FixedColors::paintMarbleDark, 0xCFC8BC, 0xBEB6A9},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.color.light, row.light);
        EXPECT_EQ(row.color.dark, row.dark);
    }
    // classic's background: (245, 245, 247) in light, (28, 28, 30) in dark.
    EXPECT_EQ(Palette::classic().background.resolve(Shade::light), QColor(245, 245, 247));
    EXPECT_EQ(Palette::classic().background.resolve(Shade::dark), QColor(28, 28, 30));
}
