#pragma once
#include "platform/LidSensor.h"

#include <QString>

namespace platform::native {

// The lid's hinge angle from the kernel: an industrial-I/O hinge device (its angle channel, raw
// times scale, in degrees) or a HID sensor with the hinge usage read through hidraw. The ACPI lid
// switch gives no angle; it only says the lid is shut, which counts as the built-in screen off.
class HingeSensors final : public LidSensors {
public:
    explicit HingeSensors(QString sysRoot = QStringLiteral("/sys"), QString devRoot = QStringLiteral("/dev"),
                          QString procRoot = QStringLiteral("/proc"));

    std::unique_ptr<LidSensor> open() override;
    bool builtInScreenOn() override;

private:
    std::unique_ptr<LidSensor> openIio();
    std::unique_ptr<LidSensor> openHidraw();

    QString m_sys;
    QString m_dev;
    QString m_proc;
};

} // namespace platform::native
