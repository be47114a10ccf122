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
        {0x100 + 48, strings({"Ctrl", "Tab"})},           // recorded by role: shown as pressed
        {0x500 + 48, strings({"Ctrl", "Shift", "Tab"})},
        {0x800 + 48, strings({"Alt", "Tab"})},
        {0xC00 + 48, strings({"Alt", "Shift", "Tab"})},
        {0xC00 + 20, strings({"Print Screen"})},
        {0xE00 + 20, strings({"Alt", "Print Screen"})},
        {0x400 + 20, strings({"Shift", "3"})},             // not the screenshot chord
        {0x800 + 53, strings({"Ctrl", "Esc"})},
        {0xC00 + 21, strings({"Shift", "Print Screen"})},
        {0x800 + 20, strings({"Ctrl", "3"})},              // no Shift: Ctrl+3, not the screenshot key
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
        {0xC00 + 21, QStringLiteral("Screenshot"), QStringLiteral("Bildschirmfoto")},  // Shift+Print
        {0x200 + 123, QStringLiteral("Back"), QStringLiteral("Zur\u00FCck")},
        {0x800 + 49, std::nullopt, std::nullopt},  // Ctrl+Space: each app its own
        {0x800 + 9, QStringLiteral("Paste"), QStringLiteral("Paste")},    // untranslated: English
        {0x100 + 8, std::nullopt, std::nullopt},  // Super+C: no desktop meaning
        {0x100 + 48, QStringLiteral("Next tab"), QStringLiteral("Next tab")},
        {0x200 + 51, QStringLiteral("Delete word"), QStringLiteral("Delete word")},
        {0x800 + 123, QStringLiteral("Word left"), QStringLiteral("Word left")},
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

TEST_F(ShortcutParts, EveryChordMeansWhatLinuxDesktopsMakeOfIt)
{
    QHash<int, QString> us;
    const char* letters = "asdfhgzxcv_bqweryt123465=97-80]ou[ip_lj'k;\\,/nm.";
    for (int code = 0; letters[code]; ++code)
        if (letters[code] != '_')
            us.insert(code, QString(QChar(letters[code])));
    rig.layout.setLayout(us);
    // Every row of the meanings, in its order, as the keys the user presses.
    struct Row {
        int code;
        const char* chord;
        const char* meaning;  // none: the desktops do not agree on one
    } rows[] = {
        {0x100 + 8, "Super C", nullptr},        {0x100 + 2, "Super D", nullptr},
        {0x100 + 0, "Super A", nullptr},        {0x100 + 14, "Super E", nullptr},
        {0x100 + 48, "Ctrl Tab", "Next tab"},  // Ctrl+Tab comes as this chord
        {0x200 + 123, "Alt \u2190", "Back"},    {0x200 + 124, "Alt \u2192", "Forward"},
        {0x200 + 51, "Alt Backspace", "Delete word"},
        {0x800 + 8, "Ctrl C", "Copy"},          {0x800 + 9, "Ctrl V", "Paste"},
        {0x800 + 7, "Ctrl X", "Cut"},           {0x800 + 6, "Ctrl Z", "Undo"},
        {0x800 + 0, "Ctrl A", "Select all"},    {0x800 + 1, "Ctrl S", "Save"},
        {0x800 + 3, "Ctrl F", "Find"},          {0x800 + 17, "Ctrl T", "New tab"},
        {0x800 + 13, "Ctrl W", "Close"},        {0x800 + 12, "Ctrl Q", "Quit"},
        {0x800 + 45, "Ctrl N", "New"},          {0x800 + 15, "Ctrl R", "Reload"},
        {0x800 + 35, "Ctrl P", "Print"},        {0x800 + 31, "Ctrl O", "Open"},
        {0x800 + 37, "Ctrl L", "Address bar"},  {0x800 + 40, "Ctrl K", nullptr},
        {0x800 + 4, "Ctrl H", nullptr},         {0x800 + 46, "Ctrl M", nullptr},
        {0x800 + 49, "Ctrl Space", nullptr},    {0x800 + 48, "Alt Tab", "Switch app"},  // Alt+Tab comes as this chord
        {0x800 + 51, "Ctrl Backspace", "Delete word"},
        {0x800 + 123, "Ctrl \u2190", "Word left"}, {0x800 + 124, "Ctrl \u2192", "Word right"},
        {0xC00 + 6, "Ctrl Shift Z", "Redo"},    {0xC00 + 17, "Ctrl Shift T", "Reopen tab"},
        {0xC00 + 20, "Print Screen", "Screenshot tools"},  // Print comes as this chord
        {0xC00 + 21, "Shift Print Screen", "Screenshot"},  // and Shift+Print as this one
        {0xC00 + 23, "Ctrl Shift 5", nullptr},
        {0xC00 + 45, "Ctrl Shift N", "New folder / window"},
        {0xC00 + 35, "Ctrl Shift P", "Command palette"},
        {0xC00 + 3, "Ctrl Shift F", "Find in files"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Shortcut::parts(row.code, rig.names).join(u' ').toUpper(), QString::fromUtf8(row.chord).toUpper());
        const std::optional<QString> expected =
            row.meaning ? std::optional(QString::fromUtf8(row.meaning)) : std::nullopt;
        EXPECT_EQ(meaning(row.code), expected) << row.chord;
    }
}
