#pragma once
#include "activity/DayRecord.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

// Per local hour, the presses of each key code.
using KeyHours = std::array<QHash<qint64, qint64>, 24>;
// The stored days; each record is shared with the day points handed out (see DayPoint).
using DayMap = std::map<QString, std::shared_ptr<const DayRecord>>;


// The JSON of the day files and the safe reading and writing of them.
namespace DayFiles {

// Equal keys and equal records (not the same shared records).
bool sameDays(const DayMap& a, const DayMap& b);

struct ReadResult {
    std::optional<DayMap> days;  // nothing when the file is missing or could not be used
    bool keepUntouched = false;  // unusable and could not be set aside: never overwrite it
};

// Reads days.json or today.json. An unreadable or undecodable file is renamed aside
// ("<base>.unreadable-<unix>.json" or "<base>.corrupt-<unix>.json") and logged. When only some
// of its days do not decode (a number beyond 64 bits, say) and the text around them is sound, every
// other day still loads; the log line names the days left out, and the copy aside keeps them.
// Every day file is saved through platform::Files::save.
ReadResult read(const QString& path, qint64 unixSeconds);

// Every member name must be a real "yyyy-MM-dd" date and every record must decode.
std::optional<DayMap> decode(const QByteArray& data, QString* error = nullptr);
// The days of a file that decode() refuses: each member that is a real date and decodes whole;
// the names of the others go to `left`. Nothing when the text is no JSON object at all.
std::optional<DayMap> decodeEachDay(const QByteArray& data, QStringList* left);
QByteArray encode(const DayMap& days);
void appendMember(QByteArray& out, const QString& key, const DayRecord& record);

std::optional<KeyHours> decodeHours(const QByteArray& data);
QByteArray encodeHours(const KeyHours& hours);

struct HoursResult {
    std::optional<KeyHours> hours;  // nothing when the file is missing or could not be used
    bool keepUntouched = false;     // unusable and could not be set aside: never overwrite it
};

// Reads hours/<day>.json; one that cannot be read or is not 24 hours of counts is set aside like
// the day files, so the next save for that day cannot overwrite what it held.
HoursResult readHours(const QString& path, qint64 unixSeconds);

} // namespace DayFiles
