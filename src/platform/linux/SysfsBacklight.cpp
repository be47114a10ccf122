#include "platform/linux/SysfsBacklight.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDebug>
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

SysfsBacklight::SysfsBacklight(QString root, QDBusConnection systemBus, QString session)
    : m_root(std::move(root)), m_device(builtInDevice(m_root)), m_bus(std::move(systemBus)),
      m_session(std::move(session)), m_context(std::make_unique<QObject>())
{
    if (!m_device.isEmpty())
        m_connector = connectorOf(m_root, m_device);
}

SysfsBacklight::~SysfsBacklight() = default;

QString SysfsBacklight::connectorOf(const QString& root, const QString& device)
{
    // The device link of a panel's backlight leads to its DRM connector, "card0-eDP-1".
    const QString parent = QFileInfo(root + QLatin1Char('/') + device + QStringLiteral("/device")).canonicalFilePath();
    const QString name = QFileInfo(parent).fileName();
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (!name.startsWith(QLatin1String("card")) || dash < 0)
        return {};
    return name.mid(dash + 1);
}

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
    if (!max || *max <= 0)
        return std::nullopt;
    // While a level is on its way the panel is about to show it: reading the old one would look
    // like the user moving the brightness.
    if (const auto coming = m_next ? m_next : m_sending)
        return std::clamp(double(*coming) / double(*max), 0.0, 1.0);
    auto now = readNumber(base + QStringLiteral("/actual_brightness"));
    if (!now)
        now = readNumber(base + QStringLiteral("/brightness"));
    if (!now)
        return std::nullopt;
    return std::clamp(double(*now) / double(*max), 0.0, 1.0);
}

bool SysfsBacklight::setLevel(double level)
{
    if (m_device.isEmpty() || !m_bus.isConnected())
        return false;
    const auto max = readNumber(m_root + QLatin1Char('/') + m_device + QStringLiteral("/max_brightness"));
    if (!max || *max <= 0)
        return false;
    // Never 0: some panels switch off there, and a black screen is not a level anyone chose.
    const auto raw = quint32(std::clamp<qint64>(std::llround(std::clamp(level, 0.0, 1.0) * double(*max)), 1, *max));
    if (m_sending) {
        m_next = raw;
        return true;
    }
    send(raw);
    return true;
}

void SysfsBacklight::send(quint32 raw)
{
    m_sending = raw;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), m_session,
                                                       QStringLiteral("org.freedesktop.login1.Session"),
                                                       QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << m_device << raw;
    // logind answers within milliseconds; the timeout keeps a stuck bus from holding levels back.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 1000), m_context.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context.get(), [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusError error = w->error();
        if (error.isValid()) {
            if (!m_failing)
                qWarning().noquote() << QStringLiteral("Vantel: could not set the backlight: %1").arg(error.message());
            m_failing = true;
        } else {
            m_failing = false;
        }
        m_sending.reset();
        if (const auto next = m_next) {
            m_next.reset();
            send(*next);
        }
    });
}

} // namespace platform::native
