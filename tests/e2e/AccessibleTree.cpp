#include "e2e/AccessibleTree.h"

#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>

namespace e2e {

namespace atspi {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
constexpr int showingState = 25;  // AT-SPI's state bit: on the screen, not merely visible
constexpr int deepest = 60;

QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

QVariant first(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply.arguments().first()
                                                                                      : QVariant();
}

QString property(const QDBusConnection& bus, const QString& service, const QString& path, const QString& name)
{
    const QVariant value = first(call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                      QStringLiteral("Get"), {accessibleInterface, name}));
    return value.value<QDBusVariant>().variant().toString();
}

QStringList children(const QDBusConnection& bus, const QString& service, const QString& path)
{
    QStringList paths;
    const QVariant value = first(call(bus, service, path, accessibleInterface, QStringLiteral("GetChildren")));
    if (!value.canConvert<QDBusArgument>())
        return paths;
    const QDBusArgument list = value.value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString owner;
        QDBusObjectPath child;
        list.beginStructure();
        list >> owner >> child;
        list.endStructure();
        paths << child.path();
    }
    list.endArray();
    return paths;
}

} // namespace atspi

using namespace atspi;

QString AccessibilityBus::launcher()
{
    for (const char* path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    return {};
}

AccessibilityBus::AccessibilityBus(const QProcessEnvironment& environment)
{
    m_launcher.setProcessEnvironment(environment);
    m_launcher.setStandardErrorFile(QProcess::nullDevice());
    testsupport::endWithThisProcess(m_launcher);
    m_launcher.start(launcher(), {});
    if (!m_launcher.waitForStarted(5000))
        return;
    QString address;
    testsupport::waitUntil(
        [&] {
            const QDBusMessage reply = QDBusConnection::sessionBus().call(
                QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                               QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                QDBus::Block, 2000);
            address = first(reply).toString();
            return !address.isEmpty() || m_launcher.state() != QProcess::Running;
        },
        std::chrono::seconds(10));
    if (!address.isEmpty())
        m_bus = QDBusConnection::connectToBus(address, QStringLiteral("vantel-test-a11y"));
}

AccessibilityBus::~AccessibilityBus()
{
    if (m_bus)
        QDBusConnection::disconnectFromBus(m_bus->name());
    // Ended gently, the launcher takes its bus and the registry with it.
    if (m_launcher.state() != QProcess::NotRunning) {
        m_launcher.terminate();
        if (!m_launcher.waitForFinished(3000))
            m_launcher.kill();
    }
}

void AccessibilityBus::publishFrom(QProcessEnvironment& environment)
{
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

AccessibleTree::AccessibleTree(const QDBusConnection& bus, qint64 pid) : m_bus(bus)
{
    // The program may hold several connections (a toolkit's own bridge among them): the one whose
    // application has a window is Qt's.
    const QStringList names = bus.interface() ? bus.interface()->registeredServiceNames().value() : QStringList();
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1Char(':')) || bus.interface()->servicePid(name).value() != uint(pid))
            continue;
        const QStringList windows = children(bus, name, rootPath);
        if (windows.isEmpty())
            continue;
        m_service = name;
        m_nodes.append({rootPath, QStringLiteral("application"), property(bus, name, rootPath, QStringLiteral("Name")),
                        {}, true, -1});
        for (const QString& window : windows)
            read(window, 0, 1);
        return;
    }
}

void AccessibleTree::read(const QString& path, int parent, int depth)
{
    Node node;
    node.path = path;
    node.parent = parent;
    node.role = first(call(m_bus, m_service, path, accessibleInterface, QStringLiteral("GetRoleName"))).toString();
    node.name = property(m_bus, m_service, path, QStringLiteral("Name"));
    node.description = property(m_bus, m_service, path, QStringLiteral("Description"));
    const QVariant state = first(call(m_bus, m_service, path, accessibleInterface, QStringLiteral("GetState")));
    const QList<uint> states = state.userType() == qMetaTypeId<QDBusArgument>()
                                   ? qdbus_cast<QList<uint>>(state.value<QDBusArgument>())
                                   : state.value<QList<uint>>();
    node.showing = !states.isEmpty() && (states.first() & (1u << showingState));
    const int index = int(m_nodes.size());
    m_nodes.append(node);
    if (depth < deepest)
        for (const QString& child : children(m_bus, m_service, path))
            read(child, index, depth + 1);
}

int AccessibleTree::find(const std::function<bool(const Node&)>& match, int from) const
{
    for (int i = std::max(0, from); i < m_nodes.size(); ++i)
        if (match(m_nodes[i]))
            return i;
    return -1;
}

int AccessibleTree::named(const QString& name, int from) const
{
    return find([&](const Node& node) { return node.name == name; }, from);
}

int AccessibleTree::enclosing(int node, const QString& role) const
{
    for (int at = node; at >= 0; at = m_nodes[at].parent)
        if (m_nodes[at].role == role)
            return at;
    return -1;
}

QString AccessibleTree::text() const
{
    QString text;
    for (const Node& node : m_nodes) {
        int depth = 0;
        for (int at = node.parent; at >= 0; at = m_nodes[at].parent)
            ++depth;
        text += QString(depth, QLatin1Char(' ')) + node.role + QStringLiteral(" \"") + node.name + QLatin1Char('"')
              + (node.showing ? QString() : QStringLiteral(" (hidden)")) + QLatin1Char('\n');
    }
    return text;
}

QRect AccessibleTree::extents(int node) const
{
    if (node < 0)
        return {};
    const QVariant value = first(call(m_bus, m_service, m_nodes[node].path, QStringLiteral("org.a11y.atspi.Component"),
                                      QStringLiteral("GetExtents"), {0u}));  // screen coordinates
    if (!value.canConvert<QDBusArgument>())
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    const QDBusArgument box = value.value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return {x, y, width, height};
}

} // namespace e2e
