#include "activity/Shortcut.h"

#include "platform/InputTap.h"
#include "text/Phrase.h"

#include <QHash>

namespace Shortcut {

int modifiers(quint32 flags, int keyCode)
{
    using namespace platform::KeyFlag;
    const bool ctrl = flags & control;
    const bool opt = flags & option;
    const bool shifted = flags & shift;
    const bool cmd = flags & command;
    if (ctrl || cmd)
        return (ctrl ? 1 : 0) + (opt ? 2 : 0) + (shifted ? 4 : 0) + (cmd ? 8 : 0);
    if (!opt)
        return 0;
    const bool special = keyCode == 36 || keyCode == 48 || keyCode == 49 || (keyCode >= 51 && keyCode <= 64)
        || keyCode >= 93;
    if (!special)
        return 0;
    return shifted ? 6 : 2;
}

namespace {

// The arrows read the same in every language; Return, Tab, Space, Backspace, Esc and Delete take
// their (translated) names from KeyNames, as a PC keyboard spells them out.
const QHash<int, QString>& arrows()
{
    static const QHash<int, QString> table{{123, QStringLiteral("\u2190")}, {124, QStringLiteral("\u2192")},
                                           {125, QStringLiteral("\u2193")}, {126, QStringLiteral("\u2191")}};
    return table;
}

bool isNamed(int keyCode)
{
    return keyCode == 36 || keyCode == 48 || keyCode == 49 || keyCode == 51 || keyCode == 53 || keyCode == 117;
}

// The key a meaning is looked up by, the same in every interface language: the English name of a
// named key, the arrow, or the upper-cased character the layout types.
QString lookupLabel(int keyCode, const KeyNaming& names)
{
    static const QHash<int, QString> english{{36, QStringLiteral("Return")}, {48, QStringLiteral("Tab")},
                                             {49, QStringLiteral("Space")},  {51, QStringLiteral("Backspace")},
                                             {53, QStringLiteral("Esc")},    {117, QStringLiteral("Delete")}};
    if (const auto it = english.constFind(keyCode); it != english.constEnd())
        return *it;
    const QString label = keyLabel(keyCode, names);
    return label.size() == 1 ? label.toUpper() : label;
}

} // namespace

QString keyLabel(int keyCode, const KeyNaming& names)
{
    if (isNamed(keyCode))
        return names.name(keyCode);
    if (const auto it = arrows().constFind(keyCode); it != arrows().constEnd())
        return *it;
    if (QString cap = names.cap(keyCode); !cap.isEmpty())
        return cap;
    return names.name(keyCode);
}

QStringList parts(int code, const KeyNaming& names)
{
    enum : int { control = 0x100, option = 0x200, shift = 0x400, command = 0x800 };
    const int key = code & 0xFF;
    int held = code & 0xF00;
    QString label;
    // The capture turns Alt+Tab into command-Tab, Ctrl+Tab into control-Tab and the screenshot
    // key into command-shift-3 (with Shift, -4): undone here, so the user reads what they pressed.
    if (key == 48 && (held & command)) {
        held = (held & ~command) | option;
    } else if (key == 48 && (held & control)) {
        held = (held & ~control) | command;
    } else if ((key == 20 || key == 21) && (held & (command | shift)) == (command | shift)) {
        held &= ~(command | shift);
        if (key == 21)
            held |= shift;
        label = names.printScreen();
    }
    QStringList out;
    if (held & command)
        out << QStringLiteral("Ctrl");
    if (held & option)
        out << QStringLiteral("Alt");
    if (held & shift)
        out << QStringLiteral("Shift");
    if (held & control)
        out << QStringLiteral("Super");
    out << (label.isEmpty() ? keyLabel(key, names) : label);
    return out;
}

std::optional<QString> meaning(int code, const KeyNaming& names, const Render& render)
{
    struct Row {
        const char* key;
        const char* text;  // none: Linux desktops give the chord no meaning they agree on
    };
    // By modifier set: control (Super, and Ctrl+Tab), option (Alt), command (Ctrl, and Alt+Tab),
    // shift-command (Ctrl+Shift, and Print). Each meaning is what GNOME, KDE and the common toolkits
    // make of the chord the user pressed.
    static const Row control[] = {{"C", nullptr}, {"D", nullptr}, {"A", nullptr},
                                  {"E", nullptr}, {"Tab", "Next tab"}};
    // Alt+Backspace deletes a word in the shells; Alt+arrows go back and forward in browsers and
    // file managers.
    static const Row option[] = {{"\u2190", "Back"}, {"\u2192", "Forward"}, {"Backspace", "Delete word"}};
    // Ctrl+H (history, hidden files, replace), Ctrl+K and Ctrl+Space mean something else in each app.
    static const Row command[] = {
        {"C", "Copy"},          {"V", "Paste"},       {"X", "Cut"},         {"Z", "Undo"},
        {"A", "Select all"},    {"S", "Save"},        {"F", "Find"},        {"T", "New tab"},
        {"W", "Close"},         {"Q", "Quit"},        {"N", "New"},         {"R", "Reload"},
        {"P", "Print"},         {"O", "Open"},        {"L", "Address bar"}, {"K", nullptr},
        {"H", nullptr},         {"M", nullptr},       {"Space", nullptr},   {"Tab", "Switch app"},
        {"Backspace", "Delete word"},                 {"\u2190", "Word left"}, {"\u2192", "Word right"}};
    // Print opens the desktop's screenshot tool, Shift+Print shoots the whole screen.
    static const Row shiftCommand[] = {{"Z", "Redo"},           {"T", "Reopen tab"},
                                       {"3", "Screenshot tools"}, {"4", "Screenshot"},
                                       {"5", nullptr},          {"N", "New folder / window"},
                                       {"P", "Command palette"}, {"F", "Find in files"}};
    auto find = [&](const auto& group) -> std::optional<QString> {
        const QString label = lookupLabel(code & 0xFF, names);
        for (const Row& row : group) {
            if (label != QString::fromUtf8(row.key))
                continue;
            if (!row.text)
                return std::nullopt;
            return render ? render(Phrase(row.text)) : QString::fromUtf8(row.text);
        }
        return std::nullopt;
    };
    switch (code >> 8) {
    case 1:
        return find(control);
    case 2:
        return find(option);
    case 8:
        return find(command);
    case 12:
        return find(shiftCommand);
    default:
        return std::nullopt;
    }
}

} // namespace Shortcut
