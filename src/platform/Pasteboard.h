#pragma once
#include <QString>

namespace platform {

// The desktop's clipboard, for plain text. A copy always follows a click of the user's, so a
// Wayland compositor, which takes the clipboard only from the window in focus, lets it through.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    // Empties the clipboard of whatever it held, in every type.
    virtual void clear() = 0;
    // Puts one plain text on the clipboard, and nothing else.
    virtual void setText(const QString& text) = 0;
};

} // namespace platform
