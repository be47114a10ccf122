#pragma once
// A desktop's notification server, org.freedesktop.Notifications, served by the test itself on its
// session bus (run the program under dbus-run-session). It records every Notify call and can
// answer one with an error. List this header among the test program's sources, for moc.
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace testsupport {

class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        uint replaces = 0;
        QString summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("actions")};
    QString specVersion;  // empty: the server does not answer GetServerInformation
    bool refuseNext = false;
    uint next = 41;

    // Offers the server on the session bus; false when the bus or the name is not ours.
    bool serve()
    {
        auto bus = QDBusConnection::sessionBus();
        return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this, QDBusConnection::ExportAllSlots)
               && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    void stop()
    {
        auto bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    // A picture sent as "image-data" or "image_data": the raw rows read back into an image.
    static QImage picture(const QVariant& hint)
    {
        const QDBusArgument image = hint.value<QDBusArgument>();
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray data;
        image.beginStructure();
        image >> width >> height >> stride >> alpha >> bits >> channels >> data;
        image.endStructure();
        if (bits != 8 || channels != 4 || width <= 0 || height <= 0 || data.size() < qsizetype(stride) * height)
            return {};
        return QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, QImage::Format_RGBA8888)
            .copy();
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        if (specVersion.isEmpty()) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("not here"));
            return {};
        }
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        spec = specVersion;
        return QStringLiteral("test notifications");
    }
    uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        if (refuseNext) {
            refuseNext = false;
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        }
        calls.append({replaces, summary, body, actions, hints});
        return replaces ? replaces : ++next;
    }
    void invoke(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        QDBusConnection::sessionBus().send(signal);
    }
};

} // namespace testsupport
