#include "platform/linux/LinuxCameras.h"

#include "platform/linux/UdevMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <libudev.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform::native {

namespace {

quint32 fourCC(const char* text)
{
    quint32 value = 0;
    for (const char* c = text; *c; ++c)
        value = value * 256 + quint8(*c);
    return value;
}

QString udevProperty(udev_device* device, const char* name)
{
    const char* value = udev_device_get_property_value(device, name);
    return value ? QString::fromUtf8(value) : QString();
}

QString sysfsText(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.read(256)).trimmed();
}

std::optional<quint32> transport(udev_device* device)
{
    const char* driver = nullptr;
    for (udev_device* up = device; up && !driver; up = udev_device_get_parent(up))
        driver = udev_device_get_driver(up);
    if (driver && qstrcmp(driver, "v4l2loopback") == 0)
        return fourCC("virt");
    const QString path = QString::fromUtf8(udev_device_get_syspath(device));
    if (path.contains(QLatin1String("/virtual/")))
        return fourCC("virt");
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device")) {
        const char* name = udev_device_get_sysattr_value(device, "name");
        if (LinuxCameras::builtInUsb(QString::fromUtf8(udev_device_get_syspath(usb)),
                                     name ? QString::fromUtf8(name) : QString()))
            return fourCC("bltn");
    }
    return std::nullopt;
}

} // namespace

bool LinuxCameras::builtInUsb(const QString& usbDevice, const QString& name)
{
    const auto read = [&usbDevice](const char* file) { return sysfsText(usbDevice + u'/' + QLatin1String(file)); };
    // The port as the hub and the firmware describe it: "fixed" (or a hard-wired port) is inside
    // the computer. Many laptops leave their camera's port "unknown", hence the signs below.
    if (read("removable") == QLatin1String("fixed") || read("port/connect_type") == QLatin1String("hardwired"))
        return true;
    // The firmware's (ACPI) placement of the device or its port: a camera in the lid is the screen's.
    if (read("physical_location/lid") == QLatin1String("yes")
        || read("port/physical_location/lid") == QLatin1String("yes"))
        return true;
    // What makers name their laptop cameras ("Integrated Camera", "Integrated_Webcam_HD"), in the
    // video device's name or the USB product string.
    for (const QString& text : {name, read("product")})
        if (text.contains(QLatin1String("integrated"), Qt::CaseInsensitive))
            return true;
    return false;
}

LinuxCameras::LinuxCameras(QString proc, Lister lister, QObject* parent)
    : Cameras(parent), m_proc(std::move(proc)), m_lister(std::move(lister))
{
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0) {
        m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &LinuxCameras::readInotify);
    }
    m_udev = new UdevMonitor("video4linux", this);
    connect(m_udev, &UdevMonitor::changed, this, [this] {
        relist();
        emit changed();
    });
    m_safety = new QTimer(this);
    m_safety->setInterval(60000);
    m_safety->setTimerType(Qt::VeryCoarseTimer);
    connect(m_safety, &QTimer::timeout, this, &LinuxCameras::check);
    relist();
}

LinuxCameras::~LinuxCameras()
{
    delete m_notifier;
    if (m_inotify >= 0)
        ::close(m_inotify);
}

QList<LinuxCameras::Node> LinuxCameras::list()
{
    QList<Node> nodes;
    udev* context = udev_new();
    if (!context)
        return nodes;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(enumerate, "video4linux");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        const char* node = udev_device_get_devnode(device);
        // Only capture nodes: a camera's metadata node lists no capture.
        if (node && udevProperty(device, "ID_V4L_CAPABILITIES").contains(QLatin1String(":capture:"))) {
            Node found;
            found.path = QString::fromUtf8(node);
            found.camera.id = quint32(minor(udev_device_get_devnum(device))) + 1;
            if (const char* name = udev_device_get_sysattr_value(device, "name"); name && *name)
                found.camera.name = QString::fromUtf8(name).trimmed();
            found.camera.transport = transport(device);
            nodes << found;
        }
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return nodes;
}

QSet<QString> LinuxCameras::held(const QString& proc, const QSet<QString>& paths)
{
    QSet<QString> found;
    if (paths.isEmpty())
        return found;
    const uid_t me = ::getuid();
    const QDir root(proc);
    for (const QString& pid : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        struct stat info {};
        const QByteArray folder = QFile::encodeName(root.filePath(pid));
        if (::stat(folder.constData(), &info) != 0 || info.st_uid != me)
            continue;
        const QDir fds(root.filePath(pid) + QStringLiteral("/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (paths.contains(target))
                found.insert(target);
        }
        if (found.size() == paths.size())
            break;
    }
    return found;
}

void LinuxCameras::relist()
{
    m_nodes = m_lister();
    if (m_inotify < 0)
        return;
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it)
        ::inotify_rm_watch(m_inotify, it.key());
    m_watches.clear();
    for (const Node& node : std::as_const(m_nodes)) {
        const int watch = ::inotify_add_watch(m_inotify, QFile::encodeName(node.path).constData(),
                                              IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        if (watch >= 0)
            m_watches.insert(watch, node.path);
    }
    check();
}

void LinuxCameras::readInotify()
{
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    while (::read(m_inotify, buffer, sizeof buffer) > 0)
        any = true;
    if (any)
        emit changed();
}

// The safety net: a close that was missed still ends the use.
void LinuxCameras::check()
{
    QSet<QString> paths;
    for (const Node& node : std::as_const(m_nodes))
        paths.insert(node.path);
    const QSet<QString> running = held(m_proc, paths);
    if (running.isEmpty())
        m_safety->stop();
    else if (!m_safety->isActive())
        m_safety->start();
    if (std::exchange(m_running, running) != running)
        emit changed();
}

QList<Cameras::Camera> LinuxCameras::cameras() const
{
    QSet<QString> paths;
    for (const Node& node : m_nodes)
        paths.insert(node.path);
    const QSet<QString> running = held(m_proc, paths);
    m_running = running;
    if (!running.isEmpty() && !m_safety->isActive())
        m_safety->start();
    QList<Camera> list;
    for (const Node& node : m_nodes) {
        Camera camera = node.camera;
        camera.running = running.contains(node.path);
        list << camera;
    }
    return list;
}

} // namespace platform::native
