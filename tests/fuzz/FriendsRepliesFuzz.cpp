// The server's friends replies and the records inside them: any bytes either fail to read or give
// records whose derived values are safe to take and that read back equal once written.
#include "friends/PeopleReplies.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"
#include "friends/WalletReplies.h"
#include "FuzzCheck.h"

#include "friends/FriendsReplies.h"

#include <QJsonDocument>
#include <QTimeZone>

namespace {

template <typename T>
void roundTrip(const T& record, const char* what)
{
    const std::optional<T> again = T::fromJson(record.toJson());
    FUZZ_CHECK(again && *again == record, QStringLiteral("a %1 does not read back").arg(QLatin1StringView(what)));
}

void derive(const friendsrecords::Person& person)
{
    const QDateTime now(QDate(2026, 3, 29), QTime(1, 30), QTimeZone("Europe/Berlin"));
    (void)person.presence();
    (void)person.awaySince();
    (void)person.outfit();
    (void)person.lampStyle();
    (void)person.quietEnds(now);
    const int minute = person.theirMinute(1439);
    FUZZ_CHECK(minute >= 0 && minute < 1440, QStringLiteral("a minute outside the day: %1").arg(minute));
    roundTrip(person, "person");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace friendsrecords;
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    const QJsonValue value = document.object();
    if (const auto person = Person::fromJson(value))
        derive(*person);
    if (const auto profile = Profile::fromJson(value))
        roundTrip(*profile, "profile");
    if (const auto hello = Hello::fromJson(value)) {
        roundTrip(*hello, "hello");
        derive(hello->from);
    }
    if (const auto lists = Lists::fromJson(value))
        for (const Person& person : lists->friends + lists->incoming + lists->outgoing)
            derive(person);
    if (const auto inbox = Inbox::fromJson(value))
        for (const Hello& hello : inbox->deliveries)
            roundTrip(hello, "delivered hello");
    if (const auto reply = AddReply::fromJson(value))
        (void)Added::of(*reply);
    (void)Joined::fromJson(value);
    (void)MeReply::fromJson(value);
    (void)Delivery::fromJson(value);
    (void)Acked::fromJson(value);
    if (const auto visit = Visit::fromJson(value)) {
        roundTrip(*visit, "visit");
        (void)visit->repliesFree(QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()));
    }
    if (const auto sent = Sent::fromJson(value))
        roundTrip(*sent, "sent entry");
    return 0;
}
