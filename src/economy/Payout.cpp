#include "economy/Payout.h"

#include "platform/JsonRecord.h"
#include "platform/Saturating.h"

std::optional<Payout> Payout::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    const auto small = [](std::optional<qint64> v) { return v ? std::optional(saturating::clampInt(*v)) : std::nullopt; };
    Payout payout{.amount = saturating::clampInt(r.integer(u"amount")),
                  .keys = saturating::clampInt(r.integer(u"keys")),
                  .isWelcome = r.boolean(u"isWelcome"),
                  .interest = small(r.optInteger(u"interest")),
                  .bonus = small(r.optInteger(u"bonus")),
                  .days = small(r.optInteger(u"days")),
                  .flagged = small(r.optInteger(u"flagged"))};
    return r.ok() ? std::optional(payout) : std::nullopt;
}

QJsonObject Payout::toJson() const
{
    QJsonObject object{{QStringLiteral("amount"), amount}, {QStringLiteral("keys"), keys},
                       {QStringLiteral("isWelcome"), isWelcome}};
    const std::pair<const char*, const std::optional<int>*> extras[] = {
        {"interest", &interest}, {"bonus", &bonus}, {"days", &days}, {"flagged", &flagged}};
    for (const auto& [key, value] : extras)
        if (*value)
            object.insert(QLatin1String(key), **value);
    return object;
}
