#pragma once
#include "platform/Cameras.h"

#include <QHash>
#include <QString>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace platform::native {

class UdevMonitor;

// The capture cameras udev lists under video4linux (metadata nodes left out), with their name from
// sysfs and a transport code: "virt" for a loopback camera, "bltn" for a USB camera built into
// the computer. A camera is in use while one of the user's own processes holds its node open: the
// kernel tells of opens and closes through inotify, the holders are confirmed from /proc, and a
// slow look every minute while one runs catches what was missed. Never opens a camera.
class LinuxCameras final : public Cameras {
    Q_OBJECT
public:
    struct Node {
        QString path;  // /dev/videoN
        Camera camera;
    };
    using Lister = std::function<QList<Node>()>;

    // `proc` stands for /proc and `lister` for udev's list (tests give their own).
    explicit LinuxCameras(QString proc = QStringLiteral("/proc"), Lister lister = &LinuxCameras::list,
                          QObject* parent = nullptr);
    ~LinuxCameras() override;

    QList<Camera> cameras() const override;

    // The capture nodes udev knows now.
    static QList<Node> list();
    // Whether the USB device at the sysfs folder `usbDevice`, a camera called `name`, is built into
    // the computer: by its port's removable and connection type, the firmware's placement of it on
    // the lid, or "Integrated" in its name or product string.
    static bool builtInUsb(const QString& usbDevice, const QString& name);
    // The nodes among `paths` that a process of this user holds open.
    static QSet<QString> held(const QString& proc, const QSet<QString>& paths);

private:
    void relist();
    void readInotify();
    void check();

    QString m_proc;
    Lister m_lister;
    QList<Node> m_nodes;
    mutable QSet<QString> m_running;  // as last seen
    int m_inotify = -1;
    QHash<int, QString> m_watches;  // inotify watch -> node
    QSocketNotifier* m_notifier = nullptr;
    UdevMonitor* m_udev = nullptr;
    QTimer* m_safety = nullptr;
};

} // namespace platform::native
