#pragma once
#include "platform/AppUpdates.h"

class QNetworkAccessManager;

namespace platform::native {

// The release feed over HTTPS with the system's certificate checks: one small JSON object,
// {"version": "2.10", "page": "https://…/releases/2.10"}. Anything but https, a redirect to another
// site, an answer over 64 KiB or a body that is not such an object is a failed check.
class FeedAppUpdates final : public AppUpdates {
public:
    explicit FeedAppUpdates(QObject* parent = nullptr);
    void fetch(const QUrl& feed, Done done) override;

    // The release a feed's body announces; none when it is no feed.
    static std::optional<Release> parse(const QByteArray& body);
    static constexpr qint64 largestFeed = 64 * 1024;

private:
    QNetworkAccessManager* m_network;
};

} // namespace platform::native
