#pragma once
#include <QObject>

namespace platform {

// What a live view needs to know of the window it sits in: whether the window is the one the user
// works in (key), whether any of it can be seen, and its device pixel ratio. Without a window
// nothing is key or visible and the ratio is 2.
class WindowState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool hasWindow() const = 0;
    virtual bool isKey() const = 0;
    virtual bool isVisible() const = 0;
    virtual qreal devicePixelRatio() const = 0;

signals:
    void changed();  // any of the four, on the main thread
};

} // namespace platform
