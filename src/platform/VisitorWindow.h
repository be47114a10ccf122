#pragma once
#include <QObject>
#include <QRect>

#include <optional>

class QWindow;

namespace platform {

// The desktop's side of a friend's visiting mascot: a small window over everything else that never
// takes the focus nor activates the app, shows on every desktop and stays out of the taskbar and
// pager, and lets every click through except on the part the caller names.
class VisitorWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // False where such a window cannot be placed (no X display): the visit is not shown.
    virtual bool isAvailable() const = 0;
    // The primary screen's area free of panels and docks, in logical pixels, y down.
    virtual QRect availableArea() const = 0;
    // Makes a created but not yet shown window a visitor window; call before showing it.
    virtual void prepare(QWindow& window) = 0;
    // The part of a shown window that takes clicks, in its own logical pixels; none: clicks go
    // through everywhere.
    virtual void setClickable(QWindow& window, const std::optional<QRect>& area) = 0;
};

} // namespace platform
