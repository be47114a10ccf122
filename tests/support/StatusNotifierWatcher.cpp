#include "support/StatusNotifierWatcher.h"

namespace testsupport {

namespace {
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
}

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_serving = m_bus.isConnected()
                && m_bus.registerObject(watcherPath, this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                            | QDBusConnection::ExportAllSignals)
                && m_bus.registerService(watcherService);
}

StatusNotifierWatcher::~StatusNotifierWatcher()
{
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterService(watcherService);
    m_bus.unregisterObject(watcherPath);
}

QStringList StatusNotifierWatcher::items() const
{
    QStringList names;
    for (const Item& item : m_items)
        names << item.service + item.path;
    return names;
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
{
    // An item names either its bus name (then its path is the usual one) or only its path.
    Item item = service.startsWith(QLatin1Char('/')) ? Item{message.service(), service}
                                                     : Item{service, QStringLiteral("/StatusNotifierItem")};
    m_items << item;
    emit StatusNotifierItemRegistered(item.service + item.path);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString&)
{
    emit StatusNotifierHostRegistered();
}

} // namespace testsupport
