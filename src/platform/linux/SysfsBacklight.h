#pragma once
#include "platform/Backlight.h"

#include <QString>

namespace platform::native {

// Reads the built-in panel's backlight from sysfs and sets it through logind, which lets the
// user of the active session change it without root.
class SysfsBacklight final : public Backlight {
public:
    explicit SysfsBacklight(QString root = QStringLiteral("/sys/class/backlight"));

    std::optional<double> level() const override;
    bool setLevel(double level) override;

    QString device() const { return m_device; }  // empty: no backlight
    // The device that belongs to the built-in panel among those under `root`.
    static QString builtInDevice(const QString& root);

private:
    QString m_root;
    QString m_device;
};

} // namespace platform::native
