#pragma once
#include <QObject>

namespace platform {

// Whether the desktop blends windows over what lies below them. Without a compositing manager an
// X server shows a window's see-through pixels as black, so a window that relies on them (a
// rounded card, a figure standing on the desktop) has to cut its shape out or stay square.
class Compositing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True where see-through pixels show what lies below (a compositing manager runs, or the
    // display server is a Wayland compositor).
    virtual bool blends() const = 0;

signals:
    void blendsChanged(bool blends);  // on change only, on the main thread
};

} // namespace platform
