#include "platform/linux/DBusNotifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusMetaType>
#include <QTimer>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// The "image-data" hint: raw RGBA rows.
struct ImageData {
    int width = 0, height = 0, rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8, channels = 4;
    QByteArray data;
};

QDBusArgument& operator<<(QDBusArgument& arg, const ImageData& image)
{
    arg.beginStructure();
    arg << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.data;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, ImageData& image)
{
    arg.beginStructure();
    arg >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample
        >> image.channels >> image.data;
    arg.endStructure();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(ImageData)

namespace platform::native {

DBusNotifications::DBusNotifications(QObject* parent) : Notifications(parent)
{
    qDBusRegisterMetaType<ImageData>();
    auto bus = QDBusConnection::sessionBus();
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

QString DBusNotifications::bodyText(const QString& body, bool serviceReadsMarkup)
{
    return serviceReadsMarkup ? body.toHtmlEscaped() : body;
}

QString DBusNotifications::imageHint(const QString& specVersion)
{
    return specVersion == QLatin1String("1.1") ? QStringLiteral("image_data") : QStringLiteral("image-data");
}

void DBusNotifications::authorization(std::function<void(Authorization)> done)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, this, [done] { done(Authorization::denied); });
        return;
    }
    // A service that is running, or that the bus can start on demand, is the permission.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    auto* owner = new QDBusPendingCallWatcher(bus.interface()->asyncCall(QStringLiteral("NameHasOwner"), service), this);
    connect(owner, &QDBusPendingCallWatcher::finished, this, [this, bus, call, done](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        if (!reply.isError() && reply.value()) {
            done(Authorization::authorized);
            return;
        }
        auto* activatable = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(activatable, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher* a) {
            a->deleteLater();
            const QDBusPendingReply<QStringList> names = *a;
            done(!names.isError() && names.value().contains(service) ? Authorization::authorized
                                                                     : Authorization::denied);
        });
    });
}

void DBusNotifications::requestAuthorization(std::function<void(bool)> done)
{
    authorization([done](Authorization a) { done(a == Authorization::authorized); });
}

void DBusNotifications::post(const Notification& notification, std::function<void(Outcome)> done)
{
    authorization([this, notification, done](Authorization a) {
        if (a != Authorization::authorized) {
            if (done)
                done(Outcome::denied);
            return;
        }
        if (m_capabilitiesKnown) {
            send(notification, done);
            return;
        }
        const QDBusMessage call = QDBusMessage::createMethodCall(service, path, service,
                                                                 QStringLiteral("GetCapabilities"));
        auto* w = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
        connect(w, &QDBusPendingCallWatcher::finished, this, [this, notification, done](QDBusPendingCallWatcher* c) {
            c->deleteLater();
            const QDBusPendingReply<QStringList> caps = *c;
            m_capabilitiesKnown = !caps.isError();
            m_markup = !caps.isError() && caps.value().contains(QStringLiteral("body-markup"));
            // Servers of version 1.1 of the protocol know the picture's hint by its older name.
            const QDBusMessage info = QDBusMessage::createMethodCall(service, path, service,
                                                                     QStringLiteral("GetServerInformation"));
            auto* i = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(info), this);
            connect(i, &QDBusPendingCallWatcher::finished, this, [this, notification, done](QDBusPendingCallWatcher* r) {
                r->deleteLater();
                const QDBusPendingReply<QString, QString, QString, QString> reply = *r;
                m_imageHint = imageHint(reply.isError() ? QString() : reply.argumentAt<3>());
                send(notification, done);
            });
        });
    });
}

void DBusNotifications::send(const Notification& n, std::function<void(Outcome)> done)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("vantel"));
    if (!n.sound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    if (!n.picture.isNull()) {
        const QImage rgba = n.picture.convertToFormat(QImage::Format_RGBA8888);
        ImageData image;
        image.width = rgba.width();
        image.height = rgba.height();
        image.rowStride = int(rgba.bytesPerLine());
        image.data = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
        hints.insert(m_imageHint, QVariant::fromValue(image));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The icon by its name in the theme, the one the desktop entry names: a picture, when there
    // is one, still goes in the hint above.
    call << QStringLiteral("Vantel") << m_ids.value(n.identifier, 0u) << QStringLiteral("vantel") << n.title
         << bodyText(n.body, m_markup) << QStringList{QStringLiteral("default"), QStringLiteral("Open")}
         << hints << int(-1);
    auto* w = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    const QString identifier = n.identifier;
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, identifier, done](QDBusPendingCallWatcher* sent) {
        sent->deleteLater();
        const QDBusPendingReply<uint> reply = *sent;
        if (reply.isError()) {
            if (done)
                done(Outcome::failed);
            return;
        }
        m_ids.insert(identifier, reply.value());
        m_identifiers.insert(reply.value(), identifier);
        if (done)
            done(Outcome::sent);
    });
}

void DBusNotifications::onActionInvoked(uint id, const QString& action)
{
    Q_UNUSED(action);  // any click on any of our notifications means the same
    const auto it = m_identifiers.constFind(id);
    if (it != m_identifiers.cend())
        emit activated(*it);
}

void DBusNotifications::onClosed(uint id, uint)
{
    const QString identifier = m_identifiers.take(id);
    if (!identifier.isEmpty() && m_ids.value(identifier) == id)
        m_ids.remove(identifier);
}

} // namespace platform::native
