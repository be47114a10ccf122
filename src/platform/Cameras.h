#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// The cameras the system has, and whether some program is using each. Only ever looked at: a
// camera is never opened to find out. Main thread.
class Cameras : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Camera {
        quint32 id = 0;                     // stable while the camera stays connected; never 0
        std::optional<QString> name;
        std::optional<quint32> transport;   // a four-character code such as "bltn" or "virt"
        std::optional<bool> running;        // nothing when it cannot be told
        bool operator==(const Camera&) const = default;
    };

    virtual QList<Camera> cameras() const = 0;

signals:
    // A camera came, went, or started or stopped being used somewhere. May come in bursts.
    void changed();
};

} // namespace platform
