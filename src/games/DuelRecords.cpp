#include "games/DuelRecords.h"

#include "platform/JsonRecord.h"
#include "platform/Saturating.h"

#include <QJsonArray>
#include <QSet>

namespace duelrecords {

namespace {

// A list of whole numbers: points board by board.
struct PointList {
    QList<qint64> points;
    static std::optional<PointList> fromJson(const QJsonValue& value)
    {
        if (!value.isArray())
            return std::nullopt;
        PointList list;
        const QJsonArray array = value.toArray();
        list.points.reserve(array.size());
        for (const QJsonValue& item : array) {
            const std::optional<qint64> points = JsonRecord::exactInteger(item);
            if (!points)
                return std::nullopt;
            list.points.append(*points);
        }
        return list;
    }
};

} // namespace

std::optional<Duel::State> stateOf(const QString& status)
{
    using State = Duel::State;
    static const std::pair<const char*, State> names[]{
        {"asked", State::asked},         {"on", State::on},           {"done", State::done},
        {"declined", State::declined}, {"withdrawn", State::withdrawn}, {"expired", State::expired},
    };
    for (const auto& [name, state] : names)
        if (status == QLatin1StringView(name))
            return state;
    return std::nullopt;
}

std::optional<Duel::State> Duel::state() const
{
    return stateOf(status);
}

bool Duel::throwsLeft() const
{
    return is(State::on) && mine.size() < rounds;
}

bool Duel::yourMove() const
{
    return (is(State::asked) && !challenger) || throwsLeft();
}

std::optional<Duel> Duel::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Duel duel;
    duel.id = r.text(u"id");
    duel.with = r.text(u"with");
    duel.challenger = r.boolean(u"challenger");
    duel.status = r.text(u"status");
    duel.mine = r.record<PointList>(u"mine").points;
    duel.theirs = r.record<PointList>(u"theirs").points;
    const qint64 theirCount = r.integer(u"theirCount");
    const qint64 rounds = r.integer(u"throws");
    duel.board = r.optRecord<walletrecords::Board>(u"board");
    duel.aimLeft = r.optInteger(u"aimLeft");
    duel.aimFor = r.optInteger(u"aimFor");
    duel.createdAt = r.number(u"createdAt");
    duel.endedAt = r.optNumber(u"endedAt");
    duel.prize = r.optInteger(u"prize");
    // The two counts size the score grid and the darts: a count out of its range is no duel.
    if (!r.ok() || rounds < 0 || rounds > mostRounds || theirCount < 0 || theirCount > rounds)
        return std::nullopt;
    duel.rounds = int(rounds);
    duel.theirCount = int(theirCount);
    return duel;
}

std::optional<Past> Past::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Past past{.id = r.text(u"id"),
              .endedAt = r.number(u"endedAt"),
              .mine = r.record<PointList>(u"mine").points,
              .theirs = r.record<PointList>(u"theirs").points,
              .prize = r.integer(u"prize")};
    return r.ok() ? std::optional(std::move(past)) : std::nullopt;
}

qint64 Record::games() const
{
    return saturating::add(saturating::add(won, lost), drawn);
}

std::optional<Record> Record::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Record record{.won = r.integer(u"won"),
                  .lost = r.integer(u"lost"),
                  .drawn = r.integer(u"drawn"),
                  .recent = r.records<Past>(u"recent")};
    return r.ok() ? std::optional(std::move(record)) : std::nullopt;
}

std::optional<List> List::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    QList<Duel> read = r.records<Duel>(u"duels");
    if (!r.ok())
        return std::nullopt;
    // The duels are looked up by id: a repeated one would stand for two duels at once.
    List list;
    list.duels.reserve(read.size());
    QSet<QString> seen;
    bool repeated = false;
    for (Duel& duel : read) {
        if (seen.contains(duel.id)) {
            repeated = true;
            continue;
        }
        seen.insert(duel.id);
        list.duels.append(std::move(duel));
    }
    list.repeated = repeated;
    return list;
}

std::optional<One> One::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    One one{r.record<Duel>(u"duel")};
    return r.ok() ? std::optional(std::move(one)) : std::nullopt;
}

std::optional<Thrown> Thrown::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Thrown thrown{.landing = r.optRecord<walletrecords::Thrown::Spot>(u"landing"),
                  .won = r.integer(u"won"),
                  .late = r.optBoolean(u"late"),
                  .duel = r.record<Duel>(u"duel")};
    return r.ok() ? std::optional(std::move(thrown)) : std::nullopt;
}

qint64 total(const QList<qint64>& points)
{
    qint64 sum = 0;
    for (qint64 p : points)
        sum = saturating::add(sum, p);
    return sum;
}

} // namespace duelrecords
