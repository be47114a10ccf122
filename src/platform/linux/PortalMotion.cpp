#include "platform/linux/PortalMotion.h"

#include "platform/linux/PortalValue.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>

namespace platform::native {
namespace {
const QString& service = portalService;
const QString& path = portalPath;
const QString& interface = portalSettings;
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");

} // namespace

PortalMotion::PortalMotion(QDBusConnection bus, QObject* parent) : Motion(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    QDBusMetaType::typeToSignature(QMetaType::fromType<QDBusVariant>());
    if (!m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                       SLOT(settingChanged(QString,QString,QDBusVariant))))
        qWarning("Vantel: could not follow the desktop's animation setting");
    read(gnomeGroup, gnomeKey);
    read(kdeGroup, kdeKey);
}

void PortalMotion::read(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const quint64 askedAt = m_told.now();
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [=, this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;  // no portal, or no such setting on this desktop
        if (!m_told.stale(group, askedAt))
            said(group, key, portalValue(reply.arguments().constFirst()));
    });
}

std::optional<bool> PortalMotion::reducedBy(const QString& group, const QString& key, const QVariant& value)
{
    if (group == gnomeGroup && key == gnomeKey && value.metaType() == QMetaType::fromType<bool>())
        return !value.toBool();
    if (group == kdeGroup && key == kdeKey) {
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (ok && value.metaType().id() != QMetaType::QString)
            return factor == 0;
    }
    return std::nullopt;
}

void PortalMotion::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (said(group, key, portalValue(value.variant())))
        m_told.told(group);
}

bool PortalMotion::said(const QString& group, const QString& key, const QVariant& value)
{
    const std::optional<bool> off = reducedBy(group, key, value);
    if (!off)
        return false;
    const bool before = reduced();
    (group == gnomeGroup ? m_gnomeOff : m_kdeOff) = *off;
    if (reduced() != before)
        emit changed(reduced());
    return true;
}

} // namespace platform::native
