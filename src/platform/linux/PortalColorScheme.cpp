#include "platform/linux/PortalColorScheme.h"

#include "platform/linux/PortalValue.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace platform {
namespace {
const QString& service = native::portalService;
const QString& path = native::portalPath;
const QString& interface = native::portalSettings;
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");

// The portal's number, peeled of its wrappings; none for anything else.
std::optional<uint> unwrap(const QVariant& wrapped)
{
    const QVariant value = native::portalValue(wrapped);
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok || value.metaType().id() == QMetaType::QString)
        return std::nullopt;
    return number;
}
} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent)
    : ColorScheme(parent), m_bus(std::move(bus))
{
    m_scheme = fromApplicationPalette();
    if (qApp)
        qApp->installEventFilter(this);
    if (!m_bus.isConnected())
        return;
    // QtDBus sets up its own types lazily; until then a slot taking a QDBusVariant cannot be
    // connected and the connect fails quietly, so wake them first.
    QDBusMetaType::typeToSignature(QMetaType::fromType<QDBusVariant>());
    if (!m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                       SLOT(settingChanged(QString,QString,QDBusVariant))))
        qWarning("Vantel: could not follow the desktop's colour scheme");
    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    read << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() || m_portalHeard)
            return;  // no portal, or an old one without this key: the palette decides
        if (const auto value = unwrap(reply.arguments().constFirst()))
            portalSaid(fromPortalValue(*value));
    });
}

ColorScheme::Scheme PortalColorScheme::fromPortalValue(uint value)
{
    switch (value) {
    case 1: return Scheme::dark;
    case 2: return Scheme::light;
    default: return Scheme::noPreference;
    }
}

void PortalColorScheme::settingChanged(const QString& changedGroup, const QString& changedKey,
                                       const QDBusVariant& value)
{
    if (changedGroup != group || changedKey != key)
        return;
    if (const auto number = unwrap(value.variant())) {
        m_portalHeard = true;
        portalSaid(fromPortalValue(*number));
    }
}

bool PortalColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return false;
}

void PortalColorScheme::portalSaid(Scheme scheme)
{
    m_portal = scheme;
    update();
}

void PortalColorScheme::update()
{
    const Scheme next = m_portal != Scheme::noPreference ? m_portal : fromApplicationPalette();
    if (next == m_scheme)
        return;
    m_scheme = next;
    emit schemeChanged(next);
}

ColorScheme::Scheme PortalColorScheme::fromApplicationPalette()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Scheme::light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? Scheme::dark : Scheme::light;
}

} // namespace platform
