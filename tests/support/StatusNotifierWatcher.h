#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

namespace testsupport {

// A tray host as desktops offer it, as small as a test needs: the StatusNotifierWatcher on the
// session bus, with a host said to be there, that keeps the items registered with it. Apps check
// for it when they start, so it must be on the bus before the program is.
class StatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    struct Item {
        QString service;  // the bus name the item answers on
        QString path;     // its object path
    };

    explicit StatusNotifierWatcher(QDBusConnection bus = QDBusConnection::sessionBus());
    ~StatusNotifierWatcher() override;

    bool isServing() const { return m_serving; }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const;
    const QList<Item>& registered() const { return m_items; }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection m_bus;
    bool m_serving = false;
    QList<Item> m_items;
};

} // namespace testsupport
