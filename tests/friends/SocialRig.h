#pragma once
// Two profiles on one test server: "ana" on this computer, signed in and joined, and "bo", whom
// the server plays. What bo sends, acknowledges and sees is done on the server's side.
#include "friends/ClientRig.h"
#include "friends/HelloRecord.h"
#include "friends/ProfileRecord.h"

#include <QJsonArray>

namespace friendstest {

struct SocialRig : ClientRig {
    explicit SocialRig(Kept kept = Kept::inMemory) : ClientRig(kept) {}
    QByteArray anaToken = server.add(QStringLiteral("ana"));
    QByteArray boToken = server.add(QStringLiteral("bo"));
    QString ana = social.idOf(anaToken);
    QString bo = social.idOf(boToken);

    // The client, signed in as ana with the profile the server holds; the lists not fetched yet.
    FriendsClients& joined(bool withModel = false)
    {
        holdToken(anaToken);
        FriendsClients& client = make();
        client.state.setMe(friendsrecords::Profile::fromJson(server.profile(anaToken)));
        if (withModel)
            client.upkeep.start(&model);
        return client;
    }
    // One inbox round, to its end.
    void poll()
    {
        friends->inbox.poll();
        settle();
    }
    // The ids of a request's {"ids": [...]} body.
    static QStringList ids(const QJsonObject& body)
    {
        QStringList ids;
        for (const QJsonValue& id : body.value(QStringLiteral("ids")).toArray())
            ids.append(id.toString());
        return ids;
    }
    QStringList waitingIds() const
    {
        QStringList ids;
        for (const friendsrecords::Hello& hello : friends->state.waiting())
            ids.append(hello.id);
        return ids;
    }
};

} // namespace friendstest
