// The records the server sends and the client keeps: strict reading, what is derived from them.
#include "friends/FriendLook.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsReplies.h"
#include "friends/PeopleReplies.h"
#include "friends/VisitorPlace.h"
#include "friends/VisitRecord.h"
#include "friends/WalletReplies.h"
#include "platform/JsonRecord.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace friendsrecords;

QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    EXPECT_TRUE(document.isArray()) << text;
    return document.array().first();
}

const char* const ana = R"({"id":"p1","nickname":"ana","character":"classic","costumes":[]})";

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

// Which bodies read as which record: every row names a record type and whether it reads.
TEST(FriendsRecords, StrictReading)
{
    const auto person = [](const char* text) { return Person::fromJson(json(text)).has_value(); };
    const struct {
        const char* name;
        bool reads;
        bool readsAs;
    } rows[] = {
        {"a whole person", person(ana), true},
        {"unknown keys, even nested", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"x":{"y":[1]},
                                                "shared":{"keys":3,"new":"?"}})"), true},
        {"a required key missing", person(R"({"id":"p1","nickname":"a","costumes":[]})"), false},
        {"a required key null", person(R"({"id":"p1","nickname":null,"character":"c","costumes":[]})"), false},
        {"optionals null", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"online":null,"apart":null})"), true},
        {"a wrong type in an optional", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"online":"yes"})"), false},
        {"a fraction for an integer", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"apart":1.5})"), false},
        {"2^63 for an integer", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"coins":9223372036854775808})"), false},
        {"2^63-1 for an integer", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"coins":9223372036854775807})"), true},
        {"a number for a text in a list", person(R"({"id":"p1","nickname":"a","character":"c","costumes":["beanie",3]})"), false},
        {"a failing shared record", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"shared":{"keys":"3"}})"), false},
        {"a failing find", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"finds":[{"item":"x"}]})"), false},
        {"an unknown look is no look", person(R"({"id":"p1","nickname":"a","character":"c","costumes":[],"look":"radiant"})"), true},
        {"not an object", person(R"(["id","p1"])"), false},
        {"lists whole", Lists::fromJson(json(R"({"friends":[],"incoming":[],"outgoing":[]})")).has_value(), true},
        {"lists with a failing person", Lists::fromJson(json(R"({"friends":[{"id":"p1"}],"incoming":[],"outgoing":[]})")).has_value(), false},
        {"lists without outgoing", Lists::fromJson(json(R"({"friends":[],"incoming":[]})")).has_value(), false},
        {"{} as acked", Acked::fromJson(json("{}")).has_value(), true},
        {"{} as joined", Joined::fromJson(json("{}")).has_value(), false},
        {"{} as a me reply", MeReply::fromJson(json("{}")).has_value(), false},
        {"{} as lists", Lists::fromJson(json("{}")).has_value(), false},
        {"{} as an add reply", AddReply::fromJson(json("{}")).has_value(), false},
        {"{} as a delivery", Delivery::fromJson(json("{}")).has_value(), false},
        {"{} as an inbox", Inbox::fromJson(json("{}")).has_value(), false},
        {"an inbox of nothing", Inbox::fromJson(json(R"({"deliveries":[],"requests":0})")).has_value(), true},
        {"an inbox without requests", Inbox::fromJson(json(R"({"deliveries":[]})")).has_value(), false},
        {"a hello without from", Inbox::fromJson(json(R"({"deliveries":[{"id":"h","kind":"hello","sentAt":1}],"requests":0})")).has_value(), false},
        {"a receipt of an id alone", Receipt::fromJson(json(R"({"id":"s1"})")).has_value(), true},
        {"acked outcomes of texts", Acked::fromJson(json(R"({"outcomes":{"h1":"yours"}})")).has_value(), true},
        {"acked outcomes of a number", Acked::fromJson(json(R"({"outcomes":{"h1":1}})")).has_value(), false},
        {"a join without a wallet",
         Joined::fromJson(json(R"({"token":"t","me":{"id":"p","code":"C","nickname":"n","character":"c","costumes":[],"lang":"en","tz":"UTC","quietStart":0,"quietEnd":0}})")).has_value(), true},
        {"a join with a wallet its reader rejects",
         Joined::fromJson(json(R"({"token":"t","wallet":{"points":1},"me":{"id":"p","code":"C","nickname":"n","character":"c","costumes":[],"lang":"en","tz":"UTC","quietStart":0,"quietEnd":0}})")).has_value(), false},
        {"a profile without quietStart",
         Profile::fromJson(json(R"({"id":"p","code":"C","nickname":"n","character":"c","costumes":[],"lang":"en","tz":"UTC","quietEnd":0})")).has_value(), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.reads, row.readsAs) << row.name;

    const auto delivery = Delivery::fromJson(json(R"({"id":"d1","deliverAfter":1700000000000,"points":null})"));
    ASSERT_TRUE(delivery);
    EXPECT_FALSE(delivery->points);
    EXPECT_EQ(saturating::dateFromMs(delivery->deliverAfter), utc(2023, 11, 14, 22, 13, 20));
    const auto acked = Acked::fromJson(json(R"({"points":null,"owned":["note.gg"]})"));
    ASSERT_TRUE(acked);
    EXPECT_FALSE(acked->points);
    EXPECT_EQ(acked->owned, QStringList{QStringLiteral("note.gg")});
    EXPECT_EQ(JsonRecord::exactInteger(json("1e3")), 1000);
}

// A delivery of a kind this client cannot show is left out of the inbox whatever its shape, and the
// rest reads; a hello or a gift that does not read still fails the inbox, as any record does.
TEST(FriendsRecords, AnInboxLeavesOutWhatItCannotShow)
{
    const QString from = R"("from":{"id":"p2","nickname":"bo","character":"fox","costumes":[]})";
    const auto inbox = [](const QString& deliveries) {
        return Inbox::fromJson(json(QStringLiteral(R"({"deliveries":[%1],"requests":0})").arg(deliveries).toUtf8().constData()));
    };
    const struct {
        const char* name;
        QString deliveries;
        std::optional<QStringList> read;  // the ids read, or none when the inbox does not read
    } rows[] = {
        {"a postcard shaped as a hello",
         R"({"id":"h1","kind":"hello","sentAt":1,)" + from + R"(},{"id":"c1","kind":"postcard","sentAt":2,)" + from + "}",
         QStringList{"h1"}},
        {"a sticker of a shape of its own",
         R"({"id":"s1","kind":"sticker","pack":7},{"id":"g1","kind":"gift","sentAt":3,"costume":"beanie",)" + from + "}",
         QStringList{"g1"}},
        {"nothing but what it cannot show", R"({"id":"s1","kind":"sticker"})", QStringList{}},
        {"a hello that does not read", R"({"id":"s1","kind":"sticker"},{"id":"h2","kind":"hello"})", std::nullopt},
        {"a delivery of no kind", R"({"id":"x1","sentAt":1,)" + from + "}", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Inbox> read = inbox(row.deliveries);
        ASSERT_EQ(read.has_value(), row.read.has_value());
        if (!read)
            continue;
        QStringList ids;
        for (const auto& delivery : read->deliveries)
            ids.append(delivery.id);
        EXPECT_EQ(ids, *row.read);
    }
}

TEST(FriendsRecords, AddedIsFriendsOnlyForTheExactStatus)
{
    for (const auto& [status, kind] : {std::pair{"friends", Added::Kind::friends}, std::pair{"Friends", Added::Kind::requested},
                                       std::pair{"", Added::Kind::requested}, std::pair{"pending", Added::Kind::requested}}) {
        const auto reply = AddReply::fromJson(json((std::string(R"({"status":")") + status + R"(","friend":)" + ana + "}").c_str()));
        ASSERT_TRUE(reply) << status;
        EXPECT_EQ(Added::of(*reply), (Added{kind, QStringLiteral("ana"), QStringLiteral("p1")})) << status;
    }
}

TEST(FriendsRecords, WhatAPersonShows)
{
    const auto with = [](const char* extra) {
        return *Person::fromJson(json((std::string(R"({"id":"p1","nickname":"a","character":"c","costumes":["beanie","crown2","halo"])") + extra + "}").c_str()));
    };
    using Where = Person::Presence::Where;
    const struct {
        const char* extra;
        std::optional<Where> where;
        std::optional<QDateTime> lastSeen;
        std::optional<QDateTime> awaySince;
    } rows[] = {
        {R"(,"online":true)", Where::here, std::nullopt, std::nullopt},
        {R"(,"online":true,"awayAt":1700000000000)", Where::here, std::nullopt, std::nullopt},
        {R"(,"online":true,"away":true)", Where::away, std::nullopt, std::nullopt},
        {R"(,"online":true,"away":true,"awayAt":1700000000000)", Where::away, std::nullopt, utc(2023, 11, 14, 22, 13, 20)},
        {R"(,"online":false)", Where::gone, std::nullopt, std::nullopt},
        {R"(,"online":false,"seenAt":1700000000000)", Where::gone, utc(2023, 11, 14, 22, 13, 20), std::nullopt},
        {R"(,"away":true,"seenAt":1)", std::nullopt, std::nullopt, std::nullopt},
        {R"(,"online":false,"seenAt":1e300)", Where::gone, utc(9999, 12, 31, 23, 59, 59), std::nullopt},
    };
    for (const auto& row : rows) {
        const Person person = with(row.extra);
        EXPECT_EQ(person.presence().has_value(), row.where.has_value()) << row.extra;
        if (person.presence() && row.where) {
            EXPECT_EQ(person.presence()->where, *row.where) << row.extra;
            EXPECT_EQ(person.presence()->lastSeen, row.lastSeen) << row.extra;
        }
        EXPECT_EQ(person.awaySince(), row.awaySince) << row.extra;
    }
    EXPECT_EQ(with("").outfit(), (QList<Costume>{Costume::beanie, Costume::halo}));
    EXPECT_EQ(with(R"(,"lamp":"lavaLamp")").lampStyle(), Costume(Costume::lavaLamp));
    EXPECT_EQ(with(R"(,"lamp":"beanie")").lampStyle(), std::nullopt);
    EXPECT_EQ(with("").lampStyle(), std::nullopt);
    EXPECT_EQ(with(R"(,"apart":180)").theirMinute(1140), 1320);
    EXPECT_EQ(with(R"(,"apart":-9223372036854775807)").theirMinute(600), (600 + (-9223372036854775807LL % 1440) + 1440) % 1440);
}

TEST(FriendsRecords, QuietHoursEndOnTheWallClock)
{
    const struct {
        qint64 start, end;
        QDateTime at;
        std::optional<QDateTime> ends;
    } rows[] = {
        {1320, 420, utc(2026, 3, 2, 23, 30), utc(2026, 3, 3, 7, 0)},
        {1320, 420, utc(2026, 3, 3, 6, 59, 30), utc(2026, 3, 3, 7, 0)},
        {1320, 420, utc(2026, 3, 3, 7, 0, 0), std::nullopt},
        {1320, 420, utc(2026, 3, 2, 22, 0, 0), utc(2026, 3, 3, 7, 0)},
        {540, 1020, utc(2026, 3, 2, 12, 34, 56), utc(2026, 3, 2, 17, 0)},
        {540, 1020, utc(2026, 3, 2, 8, 59), std::nullopt},
        {600, 600, utc(2026, 3, 2, 10, 0), std::nullopt},
        {5000, 6000, utc(2026, 3, 2, 10, 0), std::nullopt},  // no minute of the day falls in it
    };
    for (const auto& row : rows)
        EXPECT_EQ(friendsrecords::quietEnds(row.start, row.end, row.at), row.ends) << row.at.toString(Qt::ISODate).toStdString();

    // The nights the clocks change in Berlin: 22:00 to 07:00 still ends at seven on the wall.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    for (const QDate night : {QDate(2026, 3, 28), QDate(2026, 10, 24)}) {
        const QDateTime late(night, QTime(23, 30), berlin);
        const std::optional<QDateTime> ends = friendsrecords::quietEnds(1320, 420, late);
        ASSERT_TRUE(ends);
        EXPECT_EQ(*ends, QDateTime(night.addDays(1), QTime(7, 0), berlin)) << night.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ends->toTimeZone(berlin).time(), QTime(7, 0));
    }

    const QDateTime now = utc(2026, 3, 2, 12, 0);
    const auto person = [](const std::string& extra) {
        return *Person::fromJson(json((R"({"id":"p","nickname":"a","character":"c","costumes":[])" + extra + "}").c_str()));
    };
    const double hourAhead = double(now.addSecs(3600).toMSecsSinceEpoch());
    EXPECT_EQ(person(R"(,"quietUntil":)" + std::to_string(qint64(hourAhead))).quietEnds(now), now.addSecs(3600));
    EXPECT_EQ(person(R"(,"quietUntil":1000)").quietEnds(now), std::nullopt);
    EXPECT_EQ(person(R"(,"quietStart":600,"quietEnd":600,"quietUntil":)" + std::to_string(qint64(hourAhead))).quietEnds(now),
              std::nullopt);
    EXPECT_EQ(person(R"(,"quietStart":1320,"quietEnd":480)").quietEnds(utc(2026, 3, 2, 23, 30)), utc(2026, 3, 3, 8, 0));
    EXPECT_EQ(person(R"(,"quietStart":1320,"quietEnd":480)").quietEnds(utc(2026, 3, 2, 6, 0)), utc(2026, 3, 2, 8, 0));
    EXPECT_EQ(person(R"(,"quietStart":1320,"quietEnd":480)").quietEnds(now), std::nullopt);
}

TEST(FriendsRecords, VisitsAndLooks)
{
    const QDateTime now = utc(2026, 3, 10, 12, 0);
    const auto visit = [&](const std::string& extra, QDateTime shown) {
        return *Visit::fromJson(json((R"({"nickname":"a","character":"c","move":"wave","at":)"
                                      + std::to_string(ReferenceDate::seconds(shown)) + extra + "}")
                                         .c_str()));
    };
    const auto sentAt = [&](int hoursAgo) {
        return R"(,"sentAt":)" + std::to_string(now.addSecs(-hoursAgo * 3600).toMSecsSinceEpoch());
    };
    const QDateTime justNow = now.addSecs(-60);
    EXPECT_TRUE(visit(R"(,"id":"h1")" + sentAt(47), justNow).repliesFree(now));
    EXPECT_FALSE(visit(R"(,"id":"h1")" + sentAt(48), justNow).repliesFree(now));
    EXPECT_TRUE(visit(R"(,"id":"h1")", now.addSecs(-47 * 3600)).repliesFree(now));  // counts from when it was shown
    EXPECT_FALSE(visit("", justNow).repliesFree(now));                                 // a preview's
    EXPECT_FALSE(visit(R"(,"id":"h1","replied":true)", justNow).repliesFree(now));
    EXPECT_FALSE(visit(R"(,"id":"h1","free":true)", justNow).repliesFree(now));

    Visit shown = visit("", utc(2026, 1, 1, 0, 0));
    EXPECT_EQ(shown.toJson().value(QStringLiteral("at")).toDouble(), 788918400.0);
    EXPECT_EQ(ReferenceDate::date(0), utc(2001, 1, 1, 0, 0));

    EXPECT_FALSE(look::caption(Look::calm));
    EXPECT_EQ(look::caption(Look::fried)->written(), "running on fumes");
    EXPECT_EQ(look::state(Look::fried).mood, MascotState::Mood::exhausted);
    EXPECT_EQ(look::state(Look::fried).fatigue, 1.6);
    EXPECT_EQ(look::state(Look::tired).warmth, 0.5);
    EXPECT_EQ(look::fromRawValue(QStringLiteral("Tired")), std::nullopt);
    EXPECT_EQ(giftOutcome::fromRawValue(QStringLiteral("backWithYou")), GiftOutcome::backWithYou);
    const auto hello = Hello::fromJson(json((std::string(R"({"id":"h","kind":"gift","sentAt":1,"outcome":"lost","from":)") + ana + "}").c_str()));
    ASSERT_TRUE(hello);
    EXPECT_TRUE(hello->isGift());
    EXPECT_FALSE(hello->outcome);
    // Where the visitor pops up: a place that names none, or none at all, is the bottom right.
    EXPECT_EQ(Visitor::placeOf(hello->place), Visitor::Place::bottomRight);
    EXPECT_EQ(Visitor::placeOf(QStringLiteral("topLeft")), Visitor::Place::topLeft);
    EXPECT_EQ(Visitor::placeOf(QStringLiteral("TopLeft")), Visitor::Place::bottomRight);
}

} // namespace
