#pragma once
#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class Defaults;
}

// The mascot's small records live in the defaults as UTF-8 JSON objects. One that cannot be read
// at all is set aside under "<key>.unreadable-<unix seconds>" and logged before anything can
// overwrite it, so a bad record never silently costs the user what it held.
namespace StoredRecord {

// The object under `key`; nothing when absent, or when unreadable (then kept aside and logged).
std::optional<QJsonObject> read(platform::Defaults& defaults, const QString& key, const platform::Clock& clock);
// Keeps the value under `key` as "<key>.unreadable-<unix seconds>" and logs why, once: a value
// already kept aside is not kept again.
void setAside(platform::Defaults& defaults, const QString& key, const platform::Clock& clock, const QString& why);
// Writes the object compactly under `key`.
void write(platform::Defaults& defaults, const QString& key, const QJsonObject& object);

// A JSON number that is a whole number within 64 bits.
std::optional<qint64> integer(const QJsonValue& value);
// An optional date: seconds since 2001-01-01 UTC; nothing when absent or not a number.
std::optional<double> seconds(const QJsonValue& value);

} // namespace StoredRecord
