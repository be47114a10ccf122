#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

// The strict reads of the watchers' stored logs: every required key there and of its type.
// Reading stops at the first fault, which names itself.
struct LogReader {
    QString why;
    bool ok() const { return why.isEmpty(); }
    void fail(const QString& reason)
    {
        if (why.isEmpty())
            why = reason;
    }
    QJsonValue need(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            fail(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
        return value;
    }
    int integer(const QJsonValue& value, const char* key)
    {
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::trunc(number) || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max()) {
            fail(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
            return 0;
        }
        return int(number);
    }
    QString text(const QJsonValue& value, const char* key)
    {
        if (!value.isString())
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
        return value.toString();
    }
    bool flag(const QJsonValue& value, const char* key)
    {
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
        return value.toBool();
    }
    QJsonArray array(const QJsonValue& value, const char* key)
    {
        if (!value.isArray())
            fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        return value.toArray();
    }
    QJsonObject object(const QJsonValue& value, const char* key)
    {
        if (!value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(key)));
        return value.toObject();
    }
    // An object whose keys are whole numbers in decimal digits, each with a whole number.
    std::map<int, int> numbered(const QJsonValue& value, const char* key)
    {
        std::map<int, int> out;
        const QJsonObject o = object(value, key);
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool whole = false;
            const int number = it.key().toInt(&whole);
            if (!whole)
                fail(QStringLiteral("\"%1\" has a key that is not a whole number").arg(QLatin1String(key)));
            out[number] = integer(it.value(), key);
        }
        return out;
    }
    template <typename T, typename Read>
    std::optional<T> optional(const QJsonObject& object, const char* key, Read read)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            return std::nullopt;
        return read(value, key);
    }
};
