#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

// Services the test itself offers on its bus, each object with its slots and properties; all are
// taken off the bus again when this ends.
class BusServices {
public:
    explicit BusServices(QDBusConnection bus = QDBusConnection::sessionBus()) : m_bus(std::move(bus)) {}
    ~BusServices() { clear(); }
    BusServices(const BusServices&) = delete;
    BusServices& operator=(const BusServices&) = delete;

    bool serve(const QString& service, const QString& path, QObject* object)
    {
        if (!m_bus.registerObject(path, object, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
            return false;
        m_paths << path;
        if (m_services.contains(service))
            return true;
        m_services << service;
        return m_bus.registerService(service);
    }
    void clear()
    {
        for (const QString& service : std::as_const(m_services))
            m_bus.unregisterService(service);
        for (const QString& path : std::as_const(m_paths))
            m_bus.unregisterObject(path);
        m_services.clear();
        m_paths.clear();
    }

private:
    QDBusConnection m_bus;
    QStringList m_services, m_paths;
};

// An object that keeps every question put to it until the test answers, so that an answer can be
// made to arrive after a signal. Serve it on a connection other than the one that asks: Qt answers
// calls between one connection's own objects at once.
class HeldObject : public QDBusVirtualObject {
public:
    QList<QDBusMessage> questions;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        message.setDelayedReply(true);
        questions << message;
        return true;
    }
};

// Delay inhibitors as logind hands them out: the write end of a pipe, whose read end sees its end
// once every holder let go.
class Inhibitors {
public:
    Inhibitors() = default;
    Inhibitors(const Inhibitors&) = delete;
    Inhibitors& operator=(const Inhibitors&) = delete;
    ~Inhibitors()
    {
        if (m_held >= 0)
            ::close(m_held);
    }
    QDBusUnixFileDescriptor take()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        ++taken;
        if (m_held >= 0)
            ::close(m_held);
        m_held = fds[0];
        ::fcntl(m_held, F_SETFL, O_NONBLOCK);
        QDBusUnixFileDescriptor inhibitor(fds[1]);
        ::close(fds[1]);
        return inhibitor;
    }
    // The last one handed out was let go by all.
    bool released() const
    {
        char byte = 0;
        return m_held >= 0 && ::read(m_held, &byte, 1) == 0;
    }
    int taken = 0;

private:
    int m_held = -1;
};

} // namespace testsupport
