#pragma once
#include "platform/Cameras.h"

#include <algorithm>
#include <utility>

namespace platform::fake {

// Cameras the test plugs in and switches on.
class FakeCameras final : public Cameras {
    Q_OBJECT
public:
    using Cameras::Cameras;

    QList<Camera> cameras() const override { return m_cameras; }

    void setCameras(QList<Camera> cameras)
    {
        m_cameras = std::move(cameras);
        emit changed();
    }
    void setRunning(quint32 id, bool running)
    {
        for (Camera& camera : m_cameras) {
            if (camera.id == id)
                camera.running = running;
        }
        emit changed();
    }

private:
    QList<Camera> m_cameras;
};

} // namespace platform::fake
