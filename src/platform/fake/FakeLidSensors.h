#pragma once
#include "platform/LidSensor.h"

#include <QList>

#include <memory>

namespace platform::fake {

// A hinge the test turns: each read takes the next scripted angle (nothing: a failed read), then
// keeps answering the last one.
class FakeLidSensors final : public LidSensors {
public:
    struct Hinge {
        std::optional<int> angle = 110;
        QList<std::optional<int>> script;
        int reads = 0;
    };
    class Sensor final : public LidSensor {
    public:
        explicit Sensor(Hinge& hinge) : m_hinge(hinge) {}
        std::optional<int> read() override
        {
            ++m_hinge.reads;
            if (!m_hinge.script.isEmpty())
                m_hinge.angle = m_hinge.script.takeFirst();
            return m_hinge.angle;
        }

    private:
        Hinge& m_hinge;
    };

    std::unique_ptr<LidSensor> open() override
    {
        ++opens;
        return present ? std::make_unique<Sensor>(hinge) : nullptr;
    }
    bool builtInScreenOn() override { return screenOn; }

    bool present = true;
    bool screenOn = true;
    int opens = 0;
    Hinge hinge;
};

} // namespace platform::fake
