#pragma once
#include "platform/VisitorWindow.h"

#include <QList>

struct _XDisplay;

namespace platform::native {

// The visitor window on Qt's own X connection. The click-through is the window's X input shape:
// an empty one lets every click through to the window below, a rectangle takes clicks only there.
class X11VisitorWindow final : public VisitorWindow {
    Q_OBJECT
public:
    using VisitorWindow::VisitorWindow;

    // Only where Qt runs on xcb: without an X display (Wayland without XWayland) there is none.
    bool isAvailable() const override;
    QRect availableArea() const override;
    void prepare(QWindow& window) override;
    void setClickable(QWindow& window, const std::optional<QRect>& area) override;

    // The X side, on any display and window, in device pixels.
    static void setInputShape(_XDisplay* dpy, unsigned long window, const QList<QRect>& rects);
    static QList<QRect> inputShape(_XDisplay* dpy, unsigned long window);
    // On every desktop, out of the taskbar and pager, above the others: written on a window not
    // yet mapped, and asked of the window manager for one already mapped.
    static void keepAside(_XDisplay* dpy, unsigned long window);

private:
    static _XDisplay* display();
};

} // namespace platform::native
