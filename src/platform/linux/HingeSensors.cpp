#include "platform/linux/HingeSensors.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::native {

namespace {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<double> readDecimal(const QString& path)
{
    const auto text = readFile(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The hinge's angle channel in sysfs, read each time.
class IioHinge final : public LidSensor {
public:
    IioHinge(QString raw, double scale) : m_raw(std::move(raw)), m_scale(scale) {}
    std::optional<int> read() override
    {
        const auto raw = readDecimal(m_raw);
        if (!raw)
            return std::nullopt;
        const long degrees = std::lround(*raw * m_scale);
        if (degrees < 0 || degrees > 200)
            return std::nullopt;
        return int(degrees);
    }

private:
    QString m_raw;
    double m_scale;
};

// The hidraw node, kept open between reads and closed with the sensor.
class HidrawHinge final : public LidSensor {
public:
    explicit HidrawHinge(int fd) : m_fd(fd) {}
    ~HidrawHinge() override { ::close(m_fd); }
    std::optional<int> read() override
    {
        unsigned char report[8] = {1, 0, 0, 0, 0, 0, 0, 0};
        const int got = ::ioctl(m_fd, HIDIOCGFEATURE(sizeof report), report);
        if (got < 0)
            return std::nullopt;
        return LidReport::angle(report, got);
    }

private:
    int m_fd;
};

} // namespace

HingeSensors::HingeSensors(QString sysRoot, QString devRoot, QString procRoot)
    : m_sys(std::move(sysRoot)), m_dev(std::move(devRoot)), m_proc(std::move(procRoot))
{
}

std::unique_ptr<LidSensor> HingeSensors::open()
{
    if (auto sensor = openIio())
        return sensor;
    return openHidraw();
}

std::unique_ptr<LidSensor> HingeSensors::openIio()
{
    const QDir devices(m_sys + QStringLiteral("/bus/iio/devices"));
    for (const QString& name : devices.entryList({QStringLiteral("iio:device*")}, QDir::Dirs | QDir::System)) {
        const QString dir = devices.filePath(name);
        const auto label = readFile(dir + QStringLiteral("/name"));
        if (!label || !label->trimmed().toLower().contains("hinge"))
            continue;
        for (const QString& channel : {QStringLiteral("in_angl0"), QStringLiteral("in_angl")}) {
            const QString raw = dir + QLatin1Char('/') + channel + QStringLiteral("_raw");
            if (!QFile::exists(raw))
                continue;
            const double scale = readDecimal(dir + QLatin1Char('/') + channel + QStringLiteral("_scale"))
                                     .value_or(readDecimal(dir + QStringLiteral("/in_angl_scale")).value_or(1.0));
            auto sensor = std::make_unique<IioHinge>(raw, scale);
            if (sensor->read())
                return sensor;
        }
    }
    return nullptr;
}

std::unique_ptr<LidSensor> HingeSensors::openHidraw()
{
    const QDir nodes(m_sys + QStringLiteral("/class/hidraw"));
    for (const QString& name : nodes.entryList({QStringLiteral("hidraw*")}, QDir::Dirs | QDir::System)) {
        const auto descriptor = readFile(nodes.filePath(name) + QStringLiteral("/device/report_descriptor"));
        if (!descriptor
            || !LidReport::isHinge(reinterpret_cast<const unsigned char*>(descriptor->constData()), descriptor->size()))
            continue;
        const QByteArray path = QFile::encodeName(m_dev + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            return std::make_unique<HidrawHinge>(fd);
    }
    return nullptr;
}

bool HingeSensors::builtInScreenOn()
{
    // A lid the switch reports shut has its screen off, whatever the outputs say.
    const QDir lids(m_proc + QStringLiteral("/acpi/button/lid"));
    for (const QString& lid : lids.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (const auto state = readFile(lids.filePath(lid) + QStringLiteral("/state"));
            state && state->contains("closed"))
            return false;
    }
    const QDir drm(m_sys + QStringLiteral("/class/drm"));
    const QStringList panels = drm.entryList({QStringLiteral("card*-eDP-*"), QStringLiteral("card*-LVDS-*"),
                                              QStringLiteral("card*-DSI-*")},
                                             QDir::Dirs | QDir::System);
    if (panels.isEmpty())
        return true;  // nothing to tell by
    for (const QString& panel : panels) {
        const auto enabled = readFile(drm.filePath(panel) + QStringLiteral("/enabled"));
        if (!enabled || enabled->trimmed() == "enabled")
            return true;
    }
    return false;
}

} // namespace platform::native
