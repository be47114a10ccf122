#include "friends/FriendsReplies.h"

#include "friends/PeopleReplies.h"
#include "friends/WalletReplies.h"
#include "platform/JsonRecord.h"

namespace friendsrecords {

std::optional<Joined> Joined::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Joined joined{.token = r.text(u"token"),
                  .me = r.record<Profile>(u"me"),
                  .wallet = r.optRecord<walletrecords::Wallet>(u"wallet"),
                  .payout = r.optRecord<walletrecords::Paid>(u"payout")};
    return r.ok() ? std::optional(std::move(joined)) : std::nullopt;
}

std::optional<MeReply> MeReply::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    MeReply reply{r.record<Profile>(u"me")};
    return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
}

std::optional<Recovered> Recovered::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Recovered reply{r.text(u"token"), r.record<Profile>(u"me")};
    return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
}

std::optional<Lists> Lists::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Lists lists{.friends = r.records<Person>(u"friends"),
                .incoming = r.records<Person>(u"incoming"),
                .outgoing = r.records<Person>(u"outgoing")};
    return r.ok() ? std::optional(std::move(lists)) : std::nullopt;
}

std::optional<AddReply> AddReply::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    AddReply reply{.status = r.text(u"status"), .friendPerson = r.record<Person>(u"friend")};
    return r.ok() ? std::optional(std::move(reply)) : std::nullopt;
}

Added Added::of(const AddReply& reply)
{
    const bool friendsNow = reply.status == QLatin1StringView("friends");  // exactly
    return {friendsNow ? Kind::friends : Kind::requested, reply.friendPerson.nickname, reply.friendPerson.id};
}

std::optional<Delivery> Delivery::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Delivery delivery{.id = r.text(u"id"), .deliverAfter = r.number(u"deliverAfter"), .points = r.optInteger(u"points")};
    return r.ok() ? std::optional(std::move(delivery)) : std::nullopt;
}

std::optional<Receipt> Receipt::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Receipt receipt{.id = r.text(u"id"), .deliveredAt = r.optNumber(u"deliveredAt"), .seenAt = r.optNumber(u"seenAt")};
    return r.ok() ? std::optional(std::move(receipt)) : std::nullopt;
}

std::optional<Inbox> Inbox::fromJson(const QJsonValue& value)
{
    QJsonObject object = value.toObject();
    if (const QJsonValue deliveries = object.value(QLatin1StringView("deliveries")); deliveries.isArray()) {
        QJsonArray shown;
        for (const QJsonValue& delivery : deliveries.toArray()) {
            const QJsonValue kind = delivery.toObject().value(QLatin1StringView("kind"));
            if (kind.isString() && kind != QLatin1StringView("hello") && kind != QLatin1StringView("gift"))
                continue;
            shown.append(delivery);
        }
        object.insert(QLatin1StringView("deliveries"), shown);
    }
    JsonRecord r(value.isObject() ? QJsonValue(object) : value);
    Inbox inbox{.deliveries = r.records<Hello>(u"deliveries"),
                .requests = r.integer(u"requests"),
                .friends = r.optInteger(u"friends"),
                .receipts = r.optRecords<Receipt>(u"receipts")};
    return r.ok() ? std::optional(std::move(inbox)) : std::nullopt;
}

std::optional<Acked> Acked::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Acked acked{.outcomes = std::nullopt, .points = r.optInteger(u"points"), .owned = r.optTexts(u"owned")};
    if (const std::optional<QJsonObject> outcomes = r.optObject(u"outcomes")) {
        QHash<QString, QString> map;
        for (auto it = outcomes->begin(); it != outcomes->end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            map.insert(it.key(), it.value().toString());
        }
        acked.outcomes = std::move(map);
    }
    return r.ok() ? std::optional(std::move(acked)) : std::nullopt;
}

std::optional<Found> Found::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Found found{.wallet = {.points = r.optInteger(u"points"), .owned = r.optTexts(u"owned")}, .paid = r.integer(u"paid")};
    return r.ok() ? std::optional(std::move(found)) : std::nullopt;
}

} // namespace friendsrecords
