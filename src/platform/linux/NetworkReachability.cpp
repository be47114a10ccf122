#include "platform/linux/NetworkReachability.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QNetworkInformation>

namespace platform::native {
namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmObjectPath = QStringLiteral("/org/freedesktop/NetworkManager");

// How long the first question to NetworkManager may take before the Qt backends are asked instead.
constexpr int nmAskMilliseconds = 1000;

bool reachesBeyondSite(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site: return false;
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown: return true;
    }
    return true;
}

} // namespace

NetworkReachability::NetworkReachability(QObject* parent)
    : NetworkReachability(QDBusConnection::systemBus(), parent)
{
}

NetworkReachability::NetworkReachability(const QDBusConnection& system, QObject* parent)
    : Reachability(parent), m_system(system)
{
}

void NetworkReachability::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (!followNetworkManager(m_system))
        followQtBackends();
}

bool NetworkReachability::onlineInState(uint state)
{
    switch (state) {
    case 20:  // disconnected
    case 30:  // disconnecting
    case 50:  // connected to the local link only
    case 60:  // connected to the site only
        return false;
    default:  // unknown, asleep, connecting, connected globally, or a state newer than these
        return true;
    }
}

bool NetworkReachability::followNetworkManager(QDBusConnection system)
{
    if (!system.isConnected())
        return false;
    // Followed before it is asked, so that no change between the answer and the following is missed.
    const QString changed = QStringLiteral("StateChanged");
    if (!system.connect(nmService, nmObjectPath, nmService, changed, this, SLOT(networkManagerState(uint))))
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(nmService, nmObjectPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << nmService << QStringLiteral("State");
    ask.setAutoStartService(false);  // never started for us: not running, it is not there
    const QDBusMessage reply = system.call(ask, QDBus::Block, nmAskMilliseconds);
    bool isNumber = false;
    const uint state = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        ? qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toUInt(&isNumber)
        : 0;
    if (!isNumber) {
        system.disconnect(nmService, nmObjectPath, nmService, changed, this, SLOT(networkManagerState(uint)));
        return false;
    }
    m_byNetworkManager = true;
    m_online = onlineInState(state);
    return true;
}

void NetworkReachability::networkManagerState(uint state)
{
    if (m_byNetworkManager)
        take(onlineInState(state));
}

void NetworkReachability::followQtBackends()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;  // no backend: online
    QNetworkInformation* information = QNetworkInformation::instance();
    m_online = reachesBeyondSite(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { take(reachesBeyondSite(reachability)); });
}

void NetworkReachability::take(bool online)
{
    if (online == m_online)
        return;
    m_online = online;
    emit changed(online);
}

} // namespace platform::native
