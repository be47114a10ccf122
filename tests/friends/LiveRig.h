#pragma once
// The friends client joined under a profile of the account server, with its live channel to the
// same test server.
#include "friends/ClientRig.h"

namespace friendstest {

struct LiveRig : ClientRig {
    using Live = testsupport::TestServer::Live;

    LiveRig()
    {
        holdToken(server.add(QStringLiteral("ana")));
        primary.route("PUT", QStringLiteral("/v1/presence"),
                      [](const testsupport::TestServer::Request&) { return testsupport::TestServer::Response(204); });
        walletOnline = true;
    }

    // Started, with the profile found again behind its token at the first tick (5 s).
    FriendsClients& joined()
    {
        started();
        advance(5s);
        EXPECT_TRUE(friends->state.me());
        return *friends;
    }
    // Runs the events until the channel is confirmed.
    bool confirmed() { return testsupport::waitUntil([this] { return friends->link.isLive(); }, 10s); }
    // Joined and the channel confirmed at the next tick (30 s), the catch-up that follows settled.
    FriendsClients& live()
    {
        joined();
        alarms.advance(25s);
        EXPECT_TRUE(confirmed());
        settle();
        return *friends;
    }
    // Runs the events until the client has read every frame the server sent it so far: a word that
    // no client acts on, sent after them on the same channel, has been heard. What they started is
    // for settle().
    void heardAll()
    {
        const QString mark = QStringLiteral("mark %1").arg(++marks);
        bool heard = false;
        QObject listening;
        QObject::connect(&friends->link, &ServerLink::heard, &listening,
                         [&](const QString& news) { heard = heard || news == mark; });
        primary.sendLive(mark);
        EXPECT_TRUE(testsupport::waitUntil([&] { return heard; }, 10s)) << "the channel did not carry " << mark.toStdString();
    }
    int marks = 0;

    int upgrades() const { return sent(QStringLiteral("/v1/live")); }
    int pings() const { return int(primary.liveFrames().count(QStringLiteral("ping"))); }
    // The frames of requests the channel carried, in order.
    QList<QJsonObject> askFrames() const
    {
        QList<QJsonObject> frames;
        for (const QString& text : primary.liveFrames())
            if (text.startsWith(u'{'))
                frames.append(QJsonDocument::fromJson(text.toUtf8()).object());
        return frames;
    }
    // Which requests for a path came by HTTPS.
    int overHttps(const QString& path) const
    {
        const auto requests = primary.requests(path);
        return int(std::count_if(requests.cbegin(), requests.cend(), [](const auto& r) { return !r.live; }));
    }
};

} // namespace friendstest
