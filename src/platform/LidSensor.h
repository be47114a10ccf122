#pragma once
#include <memory>
#include <optional>

namespace platform {

// The hinge-angle sensor of a laptop's lid.
class LidSensor {
public:
    virtual ~LidSensor() = default;
    // The angle in whole degrees (0...200), or nothing when the read fails.
    virtual std::optional<int> read() = 0;
};

// Finds the sensor; each call looks afresh. Nothing on a computer without one.
class LidSensors {
public:
    virtual ~LidSensors() = default;
    virtual std::unique_ptr<LidSensor> open() = 0;
    // Whether the built-in screen is lit; true when that cannot be told.
    virtual bool builtInScreenOn() = 0;
};

} // namespace platform

namespace platform::LidReport {

// The hinge's feature report 1: byte 0 the report id, bytes 1 and 2 the angle in degrees, little
// end first. Nothing for a short report, another id or an angle above 200.
std::optional<int> angle(const unsigned char* bytes, long length);
// Whether a HID report descriptor opens with the sensor page (0x20) and the hinge usage (0x8A).
bool isHinge(const unsigned char* bytes, long length);

} // namespace platform::LidReport
