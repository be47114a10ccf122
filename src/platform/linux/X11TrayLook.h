#pragma once
#include "platform/TrayLook.h"

#include <QString>

namespace platform::native {

// The tray of an X display: the colours an XEmbed tray names (_NET_SYSTEM_TRAY_COLORS on the owner
// of _NET_SYSTEM_TRAY_S<screen>), and the screen's pixels just beside the icon. Where the tray
// gives no place (a StatusNotifierItem host), GNOME Shell's top bar is known to be dark in either
// scheme; elsewhere nothing is known.
class X11TrayLook final : public TrayLook {
public:
    // `desktop`: the session's XDG_CURRENT_DESKTOP, read when empty.
    explicit X11TrayLook(QString desktop = {});
    Reading read(const QRect& icon) const override;

private:
    QString m_desktop;
};

} // namespace platform::native
