#include "KeysRig.h"
#include "activity/Shortcut.h"

#include <gtest/gtest.h>

namespace {

struct ShortcutParts : ::testing::Test {
    KeysRig rig;
    std::optional<QString> meaning(int code)
    {
        return Shortcut::meaning(code, rig.names, [this](const Phrase& p) { return rig.render(p); });
    }
};

QStringList strings(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

TEST_F(ShortcutParts, ModifiersInTheLinuxOrderThenTheKey)
{
    struct Case {
        int code;
        QStringList expected;
    } cases[] = {
        {0x800 + 49, strings({"Ctrl", "Space"})},
        {0xF00 + 36, strings({"Ctrl", "Alt", "Shift", "Super", "Return"})},
        {8, strings({"c"})},                                // a code without bits is the key alone
        {0x800 + 51, strings({"Ctrl", "Backspace"})},
        {0x200 + 117, strings({"Alt", "Delete"})},
        {0x200 + 123, strings({"Alt", "\u2190"})},
        {0x100 + 48, strings({"Super", "Tab"})},
        {0x800 + 53, strings({"Ctrl", "Esc"})},
        {0xC00 + 21, strings({"Ctrl", "Shift", "4"})},
        {0x800 + 122, strings({"Ctrl", "F1"})},
        {0x800 + 57, strings({"Ctrl", "caps lock"})},       // the printed cap
        {0x800 + 11, strings({"Ctrl", "Key 11"})},         // no cap text under the layout: its name
        {0x1800 + 8, strings({"Ctrl", "c"})},               // bits above command are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shortcut::parts(c.code, rig.names), c.expected) << c.code;
}

TEST_F(ShortcutParts, LabelsFollowTheLanguageAndLayout)
{
    rig.language = QStringLiteral("de");
    EXPECT_EQ(Shortcut::parts(0x800 + 49, rig.names), strings({"Ctrl", "Leertaste"}));
    rig.layout.setLayout({{8, QStringLiteral("j")}});
    EXPECT_EQ(Shortcut::parts(0x800 + 8, rig.names), strings({"Ctrl", "j"}));
}

TEST_F(ShortcutParts, MeaningsHitAndMiss)
{
    struct Case {
        int code;
        std::optional<QString> english;
        std::optional<QString> german;
    } cases[] = {
        {0x800 + 8, QStringLiteral("Copy"), QStringLiteral("Kopieren")},
        {0xC00 + 21, QStringLiteral("Screenshot area"), QStringLiteral("Bildschirmfoto Bereich")},
        {0x800 + 49, QStringLiteral("Search"), QStringLiteral("Suche")},  // the desktop's search
        {0x800 + 9, QStringLiteral("Paste"), QStringLiteral("Paste")},    // untranslated: English
        {0x100 + 8, QStringLiteral("Interrupt"), QStringLiteral("Interrupt")},
        {0x100 + 48, QStringLiteral("Next tab"), QStringLiteral("Next tab")},
        {0x200 + 51, QStringLiteral("Delete word"), QStringLiteral("Delete word")},
        {0x800 + 123, QStringLiteral("Line start"), QStringLiteral("Line start")},
        {0xC00 + 6, QStringLiteral("Redo"), QStringLiteral("Redo")},
        {0x800 + 53, std::nullopt, std::nullopt},    // Esc is no row of the Ctrl group
        {0x900 + 8, std::nullopt, std::nullopt},     // Ctrl+Super has no group
        {0xC00 + 8, std::nullopt, std::nullopt},     // Ctrl+Shift+C is no row
        {0x800 + 36, std::nullopt, std::nullopt},    // Return is in no group
        {0x800 + 20, std::nullopt, std::nullopt},    // Ctrl+3 needs Shift
        {8, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        rig.language = QStringLiteral("en");
        EXPECT_EQ(meaning(c.code), c.english) << c.code;
        rig.language = QStringLiteral("de");
        EXPECT_EQ(meaning(c.code), c.german) << c.code;
    }
}

TEST_F(ShortcutParts, MeaningFollowsTheCharacterNotThePosition)
{
    // On AZERTY the key at code 12 types "a": Ctrl with it selects all, and code 0 no longer does.
    rig.layout.setLayout({{12, QStringLiteral("a")}, {0, QStringLiteral("q")}}, true);
    EXPECT_EQ(meaning(0x800 + 12), QStringLiteral("Select all"));
    EXPECT_EQ(meaning(0x800 + 0), QStringLiteral("Quit"));
}
