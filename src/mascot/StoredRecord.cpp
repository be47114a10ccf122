#include "mascot/StoredRecord.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/JsonRecord.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace StoredRecord {

std::optional<QJsonObject> read(platform::Defaults& defaults, const QString& key, const platform::Clock& clock)
{
    if (!defaults.contains(key))
        return std::nullopt;
    QString error;
    if (const auto bytes = defaults.data(key)) {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parse);
        if (parse.error != QJsonParseError::NoError)
            error = parse.errorString();
        else if (!document.isObject())
            error = QStringLiteral("not a JSON object");
        else
            return document.object();
    } else {
        error = QStringLiteral("not a data value");
    }
    setAside(defaults, key, clock, error);
    return std::nullopt;
}

void setAside(platform::Defaults& defaults, const QString& key, const platform::Clock& clock, const QString& why)
{
    const QVariant stored = defaults.value(key);
    // The same value kept aside at an earlier start is not kept, nor told of, twice.
    const QString prefix = key + QStringLiteral(".unreadable-");
    for (const QString& other : defaults.keys())
        if (other.startsWith(prefix) && defaults.value(other) == stored)
            return;
    defaults.set(prefix + QString::number(clock.now().toSecsSinceEpoch()), stored);
    qWarning().noquote() << QStringLiteral("Vantel: could not read %1, kept it aside: %2").arg(key, why);
}

void write(platform::Defaults& defaults, const QString& key, const QJsonObject& object)
{
    defaults.set(key, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<qint64> integer(const QJsonValue& value)
{
    return JsonRecord::exactInteger(value);
}

std::optional<double> seconds(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

} // namespace StoredRecord
