#include "economy/WalletRecords.h"

#include "platform/JsonRecord.h"

namespace walletrecords {

std::optional<Wallet> Wallet::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Wallet wallet{.points = r.integer(u"points"),
                  .owned = r.texts(u"owned"),
                  .spinsSinceEpic = r.integer(u"spinsSinceEpic"),
                  .paidThrough = r.text(u"paidThrough"),
                  .tossesLeft = r.integer(u"tossesLeft"),
                  .darts = r.optInteger(u"darts"),
                  .nextDartAt = r.optNumber(u"nextDartAt"),
                  .freeTosses = r.optInteger(u"freeTosses"),
                  .freeWonToday = r.optInteger(u"freeWonToday"),
                  .dartsDayLeft = r.optInteger(u"dartsDayLeft")};
    return r.ok() ? std::optional(std::move(wallet)) : std::nullopt;
}

std::optional<Paid> Paid::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Paid paid{.amount = r.integer(u"amount"),
              .keys = r.optInteger(u"keys"),
              .isWelcome = r.optBoolean(u"isWelcome"),
              .interest = r.optInteger(u"interest"),
              .bonus = r.optInteger(u"bonus"),
              .days = r.optInteger(u"days"),
              .flagged = r.optInteger(u"flagged"),
              .hourly = r.optInteger(u"hourly")};
    return r.ok() ? std::optional(paid) : std::nullopt;
}

std::optional<Brief> Brief::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Brief brief{.points = r.optInteger(u"points"), .owned = r.optTexts(u"owned")};
    return r.ok() ? std::optional(std::move(brief)) : std::nullopt;
}

std::optional<Board> Board::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Board board{.x = r.number(u"x"),
                .y = r.number(u"y"),
                .distance = r.number(u"distance"),
                .radius = r.number(u"radius"),
                .wind = r.integer(u"wind")};
    // The scene divides by the distance and lays the board out in the 350 x 370 play area: a
    // board outside these bounds cannot be drawn and makes its reply unreadable.
    const bool drawable = board.distance >= 1 && board.distance <= 20 && board.radius >= 1 && board.radius <= 200
                          && board.x >= 0 && board.x <= 350 && board.y >= 0 && board.y <= 370
                          && board.wind >= -10 && board.wind <= 10;
    return r.ok() && drawable ? std::optional(board) : std::nullopt;
}

std::optional<Thrown::Spot> Thrown::Spot::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Spot spot{.x = r.number(u"x"), .y = r.number(u"y")};
    return r.ok() ? std::optional(spot) : std::nullopt;
}

std::optional<Thrown> Thrown::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Thrown thrown{.landing = r.record<Spot>(u"landing"),
                  .won = r.integer(u"won"),
                  .points = r.integer(u"points"),
                  .tossesLeft = r.integer(u"tossesLeft"),
                  .darts = r.optInteger(u"darts"),
                  .nextDartAt = r.optNumber(u"nextDartAt"),
                  .free = r.optBoolean(u"free"),
                  .freeWon = r.optBoolean(u"freeWon"),
                  .freeTosses = r.optInteger(u"freeTosses"),
                  .freeWonToday = r.optInteger(u"freeWonToday"),
                  .dartsDayLeft = r.optInteger(u"dartsDayLeft"),
                  .heat = r.optInteger(u"heat"),
                  .next = r.record<Board>(u"next")};
    return r.ok() ? std::optional(thrown) : std::nullopt;
}

} // namespace walletrecords
