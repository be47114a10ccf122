#include "economy/Gift.h"

#include "platform/JsonRecord.h"
#include "platform/ReferenceDate.h"

#include <QJsonArray>

std::optional<Gift> Gift::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Gift gift{.from = r.text(u"from"),
              .nickname = r.text(u"nickname"),
              .character = r.text(u"character"),
              .costumes = r.texts(u"costumes"),
              .at = ReferenceDate::date(r.number(u"at"))};
    return r.ok() ? std::optional(std::move(gift)) : std::nullopt;
}

QJsonObject Gift::toJson() const
{
    return {{QStringLiteral("from"), from},
            {QStringLiteral("nickname"), nickname},
            {QStringLiteral("character"), character},
            {QStringLiteral("costumes"), QJsonArray::fromStringList(costumes)},
            {QStringLiteral("at"), ReferenceDate::seconds(at)}};
}
