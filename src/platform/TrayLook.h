#pragma once
#include <QColor>
#include <QRect>

#include <optional>

namespace platform {

// What the desktop's tray shows its icons on. An XEmbed tray may name the colour it wants icons
// drawn in; its background can be read around the icon; a StatusNotifierItem host tells neither,
// and the backend gives what it knows of that desktop's panel, or nothing.
class TrayLook {
public:
    virtual ~TrayLook() = default;
    struct Reading {
        std::optional<QColor> ink;         // the colour the tray asks for
        std::optional<QColor> background;  // the colour behind the icon
        bool operator==(const Reading&) const = default;
    };
    // `icon`: where the icon shows, in screen pixels; empty when the tray does not tell.
    virtual Reading read(const QRect& icon) const = 0;
};

} // namespace platform
