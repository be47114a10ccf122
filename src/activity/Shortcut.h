#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class Phrase;

// What a key is called, as the layer that knows the layout names it: the text printed on its cap
// (empty when nothing is) and its readable name (never empty).
class KeyNaming {
public:
    virtual ~KeyNaming() = default;
    virtual QString cap(int code) const = 0;
    virtual QString name(int code) const = 0;
    // The screenshot key, which has no code of its own: the capture records it by its role.
    virtual QString printScreen() const { return QStringLiteral("Print Screen"); }
};

// The shortcut model: which held modifiers make a key press a shortcut, the code it is stored under,
// and how a stored code is shown and named.
namespace Shortcut {

// The shortcut bits of a key-down from its flags (platform::KeyFlag): control 1, option 2, shift 4,
// command 8. With control or command held, the sum of the held bits. Otherwise 0, except that option
// (with or without shift) on Return, Tab, Space, the editing and modifier keys 51 to 64 or a key of 93
// and up makes a shortcut. Shift alone never does.
int modifiers(quint32 flags, int keyCode);

// A shortcut code (bits × 256 + key code) as a Linux desktop writes it: the held modifiers by the
// keys that play their roles, in the order Ctrl, Alt, Shift, Super (command, option, shift, control),
// then the key's label. Never empty: a code without bits is the key alone. A chord the capture
// records by the role it plays (Alt+Tab, Ctrl+Tab, Print, Shift+Print) is shown as the keys pressed.
QStringList parts(int code, const KeyNaming& names);

// The label of a key inside a shortcut: Return, Tab, Space, Backspace, Esc and Delete by their names,
// the arrows as arrows, any other key by its cap under the layout, or its name when it has no cap.
QString keyLabel(int keyCode, const KeyNaming& names);

// An interface phrase rendered in the interface language.
using Render = std::function<QString(const Phrase&)>;

// What a well-known shortcut does, rendered anew at every call (so a language change shows at
// once); nothing for any other code. Character keys are looked up by what the layout types on them,
// so the meaning follows the character, not the key's position.
std::optional<QString> meaning(int code, const KeyNaming& names, const Render& render);

} // namespace Shortcut
