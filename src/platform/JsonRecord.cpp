#include "platform/JsonRecord.h"

#include <cmath>

QJsonValue JsonRecord::present(QStringView key) const
{
    const QJsonValue value = m_object.value(key);
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

std::optional<QString> JsonRecord::optText(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        return fail<QString>();
    return value.toString();
}

std::optional<qint64> JsonRecord::exactInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // A whole number written as an integer reads exactly (toInteger gives its default otherwise).
    if (const qint64 exact = value.toInteger(0); exact == value.toInteger(1))
        return exact;
    const double d = value.toDouble();
    // 2^63 itself is out of range; every double below it in magnitude converts exactly.
    if (!std::isfinite(d) || std::trunc(d) != d || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        return std::nullopt;
    return qint64(d);
}

std::optional<qint64> JsonRecord::optInteger(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    const std::optional<qint64> integer = exactInteger(value);
    if (!integer)
        return fail<qint64>();
    return integer;
}

std::optional<double> JsonRecord::optNumber(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fail<double>();
    return value.toDouble();
}

std::optional<bool> JsonRecord::optBoolean(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isBool())
        return fail<bool>();
    return value.toBool();
}

std::optional<QStringList> JsonRecord::optTexts(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isArray())
        return fail<QStringList>();
    QStringList texts;
    const QJsonArray array = value.toArray();
    texts.reserve(array.size());
    for (const QJsonValue& item : array) {
        if (!item.isString())
            return fail<QStringList>();
        texts.append(item.toString());
    }
    return texts;
}

std::optional<QJsonObject> JsonRecord::optObject(QStringView key)
{
    const QJsonValue value = present(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isObject())
        return fail<QJsonObject>();
    return value.toObject();
}
