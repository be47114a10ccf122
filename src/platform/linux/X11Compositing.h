#pragma once
#include "platform/Compositing.h"

#include <QAbstractNativeEventFilter>

struct _XDisplay;

namespace platform::native {

// A compositing manager on X announces itself by owning the selection _NET_WM_CM_S<screen>. On
// Qt's own X connection the owner is asked once and then followed through XFixes: a compositor
// started or ended later (a session that turns it on and off) is told at once. Without an X
// display the session is Wayland's, whose compositor always blends.
class X11Compositing final : public Compositing, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11Compositing(QObject* parent = nullptr);
    ~X11Compositing() override;

    bool blends() const override { return m_blends; }

    // The X side, on any display: whether the screen's compositing selection has an owner.
    static bool managerRuns(_XDisplay* dpy, int screen);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    _XDisplay* m_display = nullptr;
    int m_screen = 0;
    int m_fixesEvents = -1;  // the XFixes event base; -1 without the extension
    bool m_blends = true;
};

} // namespace platform::native
