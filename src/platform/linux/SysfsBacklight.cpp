#include "platform/linux/SysfsBacklight.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace platform::native {

namespace {

std::optional<qint64> readNumber(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 value = file.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().trimmed()) : QString();
}

// Rank of a backlight device: the panel's connector first, then the kernel's own preference of
// firmware over platform over raw interfaces.
int rank(const QString& root, const QString& name)
{
    const QString base = root + QLatin1Char('/') + name;
    const QString parent = QFileInfo(base + QStringLiteral("/device")).canonicalFilePath();
    const QString connector = QFileInfo(parent).fileName();
    for (const char* panel : {"eDP", "LVDS", "DSI"})
        if (connector.contains(QLatin1String(panel)))
            return 0;
    const QString type = readText(base + QStringLiteral("/type"));
    if (type == QLatin1String("firmware"))
        return 1;
    if (type == QLatin1String("platform"))
        return 2;
    if (type == QLatin1String("raw"))
        return 3;
    return 4;
}

} // namespace

SysfsBacklight::SysfsBacklight(QString root) : m_root(std::move(root)), m_device(builtInDevice(m_root)) {}

QString SysfsBacklight::builtInDevice(const QString& root)
{
    QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    names.removeIf([&](const QString& n) { return !readNumber(root + QLatin1Char('/') + n + QStringLiteral("/max_brightness")); });
    if (names.isEmpty())
        return {};
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return rank(root, a) < rank(root, b); });
    return names.first();
}

std::optional<double> SysfsBacklight::level() const
{
    if (m_device.isEmpty())
        return std::nullopt;
    const QString base = m_root + QLatin1Char('/') + m_device;
    const auto max = readNumber(base + QStringLiteral("/max_brightness"));
    auto now = readNumber(base + QStringLiteral("/actual_brightness"));
    if (!now)
        now = readNumber(base + QStringLiteral("/brightness"));
    if (!max || *max <= 0 || !now)
        return std::nullopt;
    return std::clamp(double(*now) / double(*max), 0.0, 1.0);
}

bool SysfsBacklight::setLevel(double level)
{
    if (m_device.isEmpty())
        return false;
    const auto max = readNumber(m_root + QLatin1Char('/') + m_device + QStringLiteral("/max_brightness"));
    if (!max || *max <= 0)
        return false;
    const auto value = quint32(std::llround(std::clamp(level, 0.0, 1.0) * double(*max)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << m_device << value;
    // logind answers within milliseconds; the short timeout keeps a stuck bus from holding the app.
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 250);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform::native
