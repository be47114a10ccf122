#include "platform/linux/NetworkReachability.h"

#include <QNetworkInformation>

namespace platform::native {
namespace {
bool reaches(QNetworkInformation::Reachability reachability)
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

NetworkReachability::NetworkReachability(QObject* parent) : Reachability(parent) {}

bool NetworkReachability::online() const
{
    if (!m_loaded)
        const_cast<NetworkReachability*>(this)->load();  // once: the answer is kept and followed
    return m_online;
}

void NetworkReachability::load()
{
    m_loaded = true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;  // no backend: online
    QNetworkInformation* information = QNetworkInformation::instance();
    m_online = reaches(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool online = reaches(reachability);
                if (online == m_online)
                    return;
                m_online = online;
                emit changed(online);
            });
}

} // namespace platform::native
