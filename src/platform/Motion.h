#pragma once
#include <QObject>

namespace platform {

// Whether the user asked the desktop for less motion. Unknown counts as no.
class Motion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool reduced() const = 0;

signals:
    void changed(bool reduced);  // on change only, main thread
};

} // namespace platform
