#pragma once
#include <QObject>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace platform::native {

// Tells when udev adds, changes or removes a device of one subsystem. Watches nothing where udev
// cannot be reached (a container without its socket).
class UdevMonitor final : public QObject {
    Q_OBJECT
public:
    explicit UdevMonitor(const char* subsystem, QObject* parent = nullptr);
    ~UdevMonitor() override;
    bool watching() const { return m_monitor != nullptr; }

signals:
    void changed();

private:
    void read();

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::native
