#pragma once
#include "friends/FriendsReplies.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"

#include <QList>

// The server's answers that carry people or hellos, read as the other replies are.
namespace friendsrecords {

// The three friend lists.
struct Lists {
    QList<Person> friends;
    QList<Person> incoming;
    QList<Person> outgoing;
    static std::optional<Lists> fromJson(const QJsonValue& value);
};

// To adding a friend by code.
struct AddReply {
    QString status;  // "friends" when they are friends now; anything else: a request went out
    Person friendPerson;
    static std::optional<AddReply> fromJson(const QJsonValue& value);
};

// To fetching the inbox.
struct Inbox {
    // The hellos and gifts, in the order they came. A delivery of a kind this client cannot show
    // is left out whatever its shape, so it is neither shown nor acknowledged: it stays on the
    // server for a client that can.
    QList<Hello> deliveries;
    qint64 requests = 0;
    std::optional<qint64> friends;
    std::optional<QList<Receipt>> receipts;
    static std::optional<Inbox> fromJson(const QJsonValue& value);
};

} // namespace friendsrecords
