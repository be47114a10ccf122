#include "mascot/StoredRecord.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace StoredRecord {

std::optional<QJsonObject> read(platform::Defaults& defaults, const QString& key, const platform::Clock& clock)
{
    if (!defaults.contains(key))
        return std::nullopt;
    const QVariant stored = defaults.value(key);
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
    const QString aside = QStringLiteral("%1.unreadable-%2").arg(key).arg(clock.now().toSecsSinceEpoch());
    defaults.set(aside, stored);
    qWarning().noquote() << QStringLiteral("Vantel: could not read %1: %2").arg(key, error);
    return std::nullopt;
}

void write(platform::Defaults& defaults, const QString& key, const QJsonObject& object)
{
    defaults.set(key, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<qint64> integer(const QJsonValue& value)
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

std::optional<double> seconds(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

} // namespace StoredRecord
