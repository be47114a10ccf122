#pragma once
#include <QObject>

namespace platform {

// Whether the computer can reach the internet. Without a way to tell, it counts as online, so
// nothing waits for an answer that never comes.
class Reachability : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool online() const = 0;
signals:
    void changed(bool online);  // main thread, on change only
};

} // namespace platform
