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
        QString appName, appIcon;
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

    // The raw fields of a picture sent as "image-data" or "image_data".
    struct ImageHint {
        int width = 0, height = 0, rowStride = 0;
        bool hasAlpha = false;
        int bitsPerSample = 0, channels = 0;
        QByteArray data;
    };
    static ImageHint imageHint(const QVariant& hint)
    {
        const QDBusArgument image = hint.value<QDBusArgument>();
        ImageHint read;
        image.beginStructure();
        image >> read.width >> read.height >> read.rowStride >> read.hasAlpha >> read.bitsPerSample >> read.channels
            >> read.data;
        image.endStructure();
        return read;
    }
    // The same read back into an image; none when the fields do not make one.
    static QImage picture(const QVariant& hint)
    {
        const ImageHint h = imageHint(hint);
        if (h.bitsPerSample != 8 || h.channels != 4 || h.width <= 0 || h.height <= 0
            || h.data.size() < qsizetype(h.rowStride) * h.height)
            return {};
        return QImage(reinterpret_cast<const uchar*>(h.data.constData()), h.width, h.height, h.rowStride,
                      QImage::Format_RGBA8888)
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
    uint Notify(const QString& appName, uint replaces, const QString& appIcon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        if (refuseNext) {
            refuseNext = false;
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        }
        calls.append({replaces, summary, body, actions, hints, appName, appIcon});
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
