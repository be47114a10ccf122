#include "friends/FriendLook.h"
#include "friends/GiftOutcome.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileRecord.h"
#include "friends/RecordArray.h"
#include "friends/SentRecord.h"
#include "friends/SharedStats.h"
#include "friends/VisitRecord.h"

#include "activity/QuietHours.h"
#include "platform/JsonRecord.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "text/Phrase.h"

#include <QJsonArray>

#include <array>

namespace friendsrecords {
namespace {

// Writing: a present value under its key, an absent one left out.
template <typename T>
void put(QJsonObject& object, QLatin1StringView key, const std::optional<T>& value)
{
    if (value)
        object.insert(key, QJsonValue(*value));
}

constexpr std::array<const char*, 5> lookNames{"calm", "tired", "exhausted", "fried", "sleeping"};
constexpr std::array<const char*, 4> outcomeNames{"yours", "backWithYou", "sentBack", "points"};

template <typename Enum, std::size_t N>
std::optional<Enum> fromName(const std::array<const char*, N>& names, const QString& raw)
{
    for (std::size_t i = 0; i < N; ++i)
        if (raw == QLatin1StringView(names[i]))
            return Enum(i);
    return std::nullopt;
}

// A look or an outcome that names nothing known reads as none and never fails the record.
template <typename Enum, std::size_t N>
std::optional<Enum> optNamed(JsonRecord& r, QStringView key, const std::array<const char*, N>& names)
{
    const std::optional<QString> raw = r.optText(key);
    return raw ? fromName<Enum>(names, *raw) : std::nullopt;
}

} // namespace

// Shared numbers ----------------------------------------------------------------------------

std::optional<SharedStats> SharedStats::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    SharedStats stats{.keys = r.optInteger(u"keys"),
                      .active = r.optInteger(u"active"),
                      .streak = r.optInteger(u"streak"),
                      .week = r.optInteger(u"week"),
                      .peak = r.optInteger(u"peak"),
                      .wpm = r.optInteger(u"wpm"),
                      .wpmBest = r.optInteger(u"wpmBest"),
                      .wpmUsual = r.optInteger(u"wpmUsual"),
                      .wpmTop = r.optInteger(u"wpmTop"),
                      .app = r.optText(u"app"),
                      .words = r.optInteger(u"words"),
                      .found = r.optInteger(u"found"),
                      .total = r.optInteger(u"total"),
                      .at = r.optNumber(u"at")};
    return r.ok() ? std::optional(std::move(stats)) : std::nullopt;
}

QJsonObject SharedStats::toJson() const
{
    QJsonObject o;
    put(o, QLatin1StringView("keys"), keys);
    put(o, QLatin1StringView("active"), active);
    put(o, QLatin1StringView("streak"), streak);
    put(o, QLatin1StringView("week"), week);
    put(o, QLatin1StringView("peak"), peak);
    put(o, QLatin1StringView("wpm"), wpm);
    put(o, QLatin1StringView("wpmBest"), wpmBest);
    put(o, QLatin1StringView("wpmUsual"), wpmUsual);
    put(o, QLatin1StringView("wpmTop"), wpmTop);
    put(o, QLatin1StringView("app"), app);
    put(o, QLatin1StringView("words"), words);
    put(o, QLatin1StringView("found"), found);
    put(o, QLatin1StringView("total"), total);
    put(o, QLatin1StringView("at"), at);
    return o;
}

// Looks and gift outcomes -------------------------------------------------------------------

QString look::rawValue(Look look)
{
    return QString::fromLatin1(lookNames[std::size_t(look)]);
}

std::optional<Look> look::fromRawValue(const QString& raw)
{
    return fromName<Look>(lookNames, raw);
}

std::optional<Phrase> look::caption(Look look)
{
    switch (look) {
    case Look::calm: return std::nullopt;
    case Look::tired: return Phrase("a little tired");
    case Look::exhausted: return Phrase("worn out");
    case Look::fried: return Phrase("running on fumes");
    case Look::sleeping: return Phrase("asleep");
    }
    return std::nullopt;
}

MascotState look::state(Look look)
{
    MascotState state;
    switch (look) {
    case Look::calm: break;
    case Look::tired: state.mood = MascotState::Mood::tired; state.fatigue = 0.8; break;
    case Look::exhausted: state.mood = MascotState::Mood::exhausted; state.fatigue = 1.1; break;
    case Look::fried: state.mood = MascotState::Mood::exhausted; state.fatigue = 1.6; break;
    case Look::sleeping: state.mood = MascotState::Mood::sleeping; break;
    }
    return state;
}

QString giftOutcome::rawValue(GiftOutcome outcome)
{
    return QString::fromLatin1(outcomeNames[std::size_t(outcome)]);
}

std::optional<GiftOutcome> giftOutcome::fromRawValue(const QString& raw)
{
    return fromName<GiftOutcome>(outcomeNames, raw);
}

// People -------------------------------------------------------------------------------------

std::optional<Person::Find> Person::Find::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Find find{.item = r.text(u"item"), .at = r.number(u"at")};
    return r.ok() ? std::optional(std::move(find)) : std::nullopt;
}

QJsonObject Person::Find::toJson() const
{
    return {{QStringLiteral("item"), item}, {QStringLiteral("at"), at}};
}

std::optional<Person> Person::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Person person{.id = r.text(u"id"),
                  .nickname = r.text(u"nickname"),
                  .character = r.text(u"character"),
                  .costumes = r.texts(u"costumes"),
                  .since = r.optNumber(u"since"),
                  .quietUntil = r.optNumber(u"quietUntil"),
                  .quietStart = r.optInteger(u"quietStart"),
                  .quietEnd = r.optInteger(u"quietEnd"),
                  .apart = r.optInteger(u"apart"),
                  .shared = r.optRecord<SharedStats>(u"shared"),
                  .finds = r.optRecords<Find>(u"finds"),
                  .online = r.optBoolean(u"online"),
                  .away = r.optBoolean(u"away"),
                  .seenAt = r.optNumber(u"seenAt"),
                  .awayAt = r.optNumber(u"awayAt"),
                  .look = optNamed<Look>(r, u"look", lookNames),
                  .coins = r.optInteger(u"coins"),
                  .version = r.optText(u"version"),
                  .lamp = r.optText(u"lamp"),
                  .favorite = r.optText(u"favorite")};
    return r.ok() ? std::optional(std::move(person)) : std::nullopt;
}

QJsonObject Person::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("nickname"), nickname},
                  {QStringLiteral("character"), character},
                  {QStringLiteral("costumes"), QJsonArray::fromStringList(costumes)}};
    put(o, QLatin1StringView("since"), since);
    put(o, QLatin1StringView("quietUntil"), quietUntil);
    put(o, QLatin1StringView("quietStart"), quietStart);
    put(o, QLatin1StringView("quietEnd"), quietEnd);
    put(o, QLatin1StringView("apart"), apart);
    if (shared)
        o.insert(QLatin1StringView("shared"), shared->toJson());
    if (finds)
        o.insert(QLatin1StringView("finds"), jsonArray(*finds));
    put(o, QLatin1StringView("online"), online);
    put(o, QLatin1StringView("away"), away);
    put(o, QLatin1StringView("seenAt"), seenAt);
    put(o, QLatin1StringView("awayAt"), awayAt);
    if (look)
        o.insert(QLatin1StringView("look"), look::rawValue(*look));
    put(o, QLatin1StringView("coins"), coins);
    put(o, QLatin1StringView("version"), version);
    put(o, QLatin1StringView("lamp"), lamp);
    put(o, QLatin1StringView("favorite"), favorite);
    return o;
}

std::optional<Person::Presence> Person::presence() const
{
    if (!online)
        return std::nullopt;
    if (*online)
        return Presence{away.value_or(false) ? Presence::Where::away : Presence::Where::here, std::nullopt};
    return Presence{Presence::Where::gone,
                    seenAt ? std::optional(saturating::dateFromMs(*seenAt)) : std::nullopt};
}

std::optional<QDateTime> Person::awaySince() const
{
    const std::optional<Presence> where = presence();
    if (!where || where->where != Presence::Where::away || !awayAt)
        return std::nullopt;
    return saturating::dateFromMs(*awayAt);
}

QList<Costume> Person::outfit() const
{
    QList<Costume> worn;
    for (const QString& name : costumes)
        if (const auto costume = Costume::fromRawValue(name))
            worn.append(*costume);
    return worn;
}

std::optional<Costume> Person::lampStyle() const
{
    if (!lamp)
        return std::nullopt;
    const std::optional<Costume> costume = Costume::fromRawValue(*lamp);
    if (!costume || costume->slot() != Costume::Slot::lamp)
        return std::nullopt;
    return costume;
}

std::optional<QDateTime> Person::quietEnds(const QDateTime& now) const
{
    if (quietStart && quietEnd)
        return friendsrecords::quietEnds(*quietStart, *quietEnd, now);
    if (quietUntil) {
        const QDateTime until = saturating::dateFromMs(*quietUntil);
        if (until > now)
            return until;
    }
    return std::nullopt;
}

int Person::theirMinute(int minute) const
{
    const qint64 shift = apart.value_or(0) % 1440;  // a remainder first: no sum can overflow
    return int(((minute + shift) % 1440 + 1440) % 1440);
}

std::optional<QDateTime> quietEnds(qint64 start, qint64 end, const QDateTime& at)
{
    return QuietHours::ends(saturating::clampInt(start), saturating::clampInt(end), at);
}

// Own profile --------------------------------------------------------------------------------

std::optional<Profile> Profile::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Profile profile{.id = r.text(u"id"),
                    .code = r.text(u"code"),
                    .nickname = r.text(u"nickname"),
                    .character = r.text(u"character"),
                    .costumes = r.texts(u"costumes"),
                    .lang = r.text(u"lang"),
                    .tz = r.text(u"tz"),
                    .quietStart = r.integer(u"quietStart"),
                    .quietEnd = r.integer(u"quietEnd"),
                    .lamp = r.optText(u"lamp"),
                    .favorite = r.optText(u"favorite"),
                    .hidden = r.optBoolean(u"hidden"),
                    .wordsAt = r.optNumber(u"wordsAt")};
    return r.ok() ? std::optional(std::move(profile)) : std::nullopt;
}

QJsonObject Profile::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("code"), code},
                  {QStringLiteral("nickname"), nickname},
                  {QStringLiteral("character"), character},
                  {QStringLiteral("costumes"), QJsonArray::fromStringList(costumes)},
                  {QStringLiteral("lang"), lang},
                  {QStringLiteral("tz"), tz},
                  {QStringLiteral("quietStart"), quietStart},
                  {QStringLiteral("quietEnd"), quietEnd}};
    put(o, QLatin1StringView("lamp"), lamp);
    put(o, QLatin1StringView("favorite"), favorite);
    put(o, QLatin1StringView("hidden"), hidden);
    put(o, QLatin1StringView("wordsAt"), wordsAt);
    return o;
}

// Exchanges ----------------------------------------------------------------------------------

std::optional<Hello> Hello::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Hello hello{.id = r.text(u"id"),
                .kind = r.text(u"kind"),
                .sentAt = r.number(u"sentAt"),
                .move = r.optText(u"move"),
                .costume = r.optText(u"costume"),
                .note = r.optText(u"note"),
                .from = r.record<Person>(u"from"),
                .returned = r.optBoolean(u"returned"),
                .deliverAfter = r.optNumber(u"deliverAfter"),
                .outcome = optNamed<GiftOutcome>(r, u"outcome", outcomeNames),
                .place = r.optText(u"place"),
                .entrance = r.optText(u"entrance"),
                .free = r.optBoolean(u"free")};
    return r.ok() ? std::optional(std::move(hello)) : std::nullopt;
}

QJsonObject Hello::toJson() const
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("kind"), kind},
                  {QStringLiteral("sentAt"), sentAt},
                  {QStringLiteral("from"), from.toJson()}};
    put(o, QLatin1StringView("move"), move);
    put(o, QLatin1StringView("costume"), costume);
    put(o, QLatin1StringView("note"), note);
    put(o, QLatin1StringView("returned"), returned);
    put(o, QLatin1StringView("deliverAfter"), deliverAfter);
    if (outcome)
        o.insert(QLatin1StringView("outcome"), giftOutcome::rawValue(*outcome));
    put(o, QLatin1StringView("place"), place);
    put(o, QLatin1StringView("entrance"), entrance);
    put(o, QLatin1StringView("free"), free);
    return o;
}

std::optional<Visit> Visit::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Visit visit{.nickname = r.text(u"nickname"),
                .character = r.text(u"character"),
                .move = r.text(u"move"),
                .at = r.number(u"at"),
                .from = r.optText(u"from"),
                .costume = r.optText(u"costume"),
                .note = r.optText(u"note"),
                .id = r.optText(u"id"),
                .replied = r.optBoolean(u"replied"),
                .entrance = r.optText(u"entrance"),
                .sentAt = r.optNumber(u"sentAt"),
                .free = r.optBoolean(u"free")};
    return r.ok() ? std::optional(std::move(visit)) : std::nullopt;
}

QJsonObject Visit::toJson() const
{
    QJsonObject o{{QStringLiteral("nickname"), nickname},
                  {QStringLiteral("character"), character},
                  {QStringLiteral("move"), move},
                  {QStringLiteral("at"), at}};
    put(o, QLatin1StringView("from"), from);
    put(o, QLatin1StringView("costume"), costume);
    put(o, QLatin1StringView("note"), note);
    put(o, QLatin1StringView("id"), id);
    put(o, QLatin1StringView("replied"), replied);
    put(o, QLatin1StringView("entrance"), entrance);
    put(o, QLatin1StringView("sentAt"), sentAt);
    put(o, QLatin1StringView("free"), free);
    return o;
}

bool Visit::repliesFree(const QDateTime& now) const
{
    if (!id || replied.value_or(false) || free.value_or(false))
        return false;
    const QDateTime reference = sentAt ? saturating::dateFromMs(*sentAt) : ReferenceDate::date(at);
    return reference.msecsTo(now) < 172200LL * 1000;
}

std::optional<Sent> Sent::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Sent sent{.to = r.text(u"to"),
              .move = r.text(u"move"),
              .at = r.number(u"at"),
              .costume = r.optText(u"costume"),
              .note = r.optText(u"note"),
              .id = r.optText(u"id"),
              .deliveredAt = r.optNumber(u"deliveredAt"),
              .seenAt = r.optNumber(u"seenAt"),
              .attempt = r.optText(u"attempt")};
    return r.ok() ? std::optional(std::move(sent)) : std::nullopt;
}

QJsonObject Sent::toJson() const
{
    QJsonObject o{{QStringLiteral("to"), to}, {QStringLiteral("move"), move}, {QStringLiteral("at"), at}};
    put(o, QLatin1StringView("costume"), costume);
    put(o, QLatin1StringView("note"), note);
    put(o, QLatin1StringView("id"), id);
    put(o, QLatin1StringView("deliveredAt"), deliveredAt);
    put(o, QLatin1StringView("seenAt"), seenAt);
    put(o, QLatin1StringView("attempt"), attempt);
    return o;
}

} // namespace friendsrecords
