#include "activity/DayRecord.h"

#include "activity/TypingMeter.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>

void AppHours::add(const AppHours& other)
{
    for (int h = 0; h < 24; ++h) {
        presses[h] += other.presses[h];
        clicks[h] += other.clicks[h];
        seconds[h] += other.seconds[h];
    }
}

namespace {

qint64 sum(const HourSlots& cells)
{
    qint64 total = 0;
    for (qint64 v : cells)
        total += v;
    return total;
}

} // namespace

qint64 DayRecord::total() const
{
    return sum(hours);
}

qint64 DayRecord::usageSeconds() const
{
    qint64 total = 0;
    for (const UsageSpan& span : usage)
        total += span.length();
    return total;
}

HourSlots DayRecord::usageByHour() const
{
    HourSlots cells{};
    for (const UsageSpan& span : usage) {
        if (span.start >= span.end)
            continue;
        // A span outside the day (only a hand-edited file has one) is clamped so the split ends.
        qint64 pos = std::max<qint64>(span.start, 0);
        const qint64 end = std::min<qint64>(span.end, 24 * 3600);
        while (pos < end) {
            const qint64 h = std::min<qint64>(pos / 3600, 23);
            const qint64 boundary = (h + 1) * 3600;
            const qint64 next = std::min(end, boundary);
            cells[h] += next - pos;
            pos = next;
        }
    }
    return cells;
}

std::optional<double> DayRecord::averageBrightness(std::optional<int> hour) const
{
    if (hour) {
        if (*hour < 0 || *hour > 23 || brightnessSeconds[*hour] < 1)
            return std::nullopt;
        return double(brightness[*hour]) / double(brightnessSeconds[*hour]) / 100.0;
    }
    const qint64 seconds = sum(brightnessSeconds);
    if (seconds < 1)
        return std::nullopt;
    return double(sum(brightness)) / double(seconds) / 100.0;
}

std::optional<int> DayRecord::peakHour() const
{
    if (total() < 1)
        return std::nullopt;
    int best = 0;
    for (int h = 1; h < 24; ++h)
        if (hours[h] > hours[best])
            best = h;
    return best;
}

std::optional<int> DayRecord::wpm() const
{
    return Typing::wpm(sum(typedChars), sum(typedMillis), 150);
}

std::optional<double> DayRecord::accuracy() const
{
    const qint64 characters = sum(typedChars);
    if (characters < 150)
        return std::nullopt;
    return std::max(0.0, 1.0 - double(typedFixes) / double(characters));
}

// ---- JSON ----

namespace json {

void appendString(QByteArray& out, const QString& text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendInt(QByteArray& out, qint64 value)
{
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--p = '-';
    out.append(p, end - p);
}

} // namespace json

namespace {

void appendSlots(QByteArray& out, const HourSlots& cells)
{
    out += '[';
    for (int h = 0; h < 24; ++h) {
        if (h)
            out += ',';
        json::appendInt(out, cells[h]);
    }
    out += ']';
}

void appendIntMap(QByteArray& out, const QHash<qint64, qint64>& map)
{
    // Sorted, so the same record always writes the same bytes.
    QList<qint64> codes = map.keys();
    std::sort(codes.begin(), codes.end());
    out += '{';
    bool first = true;
    for (qint64 code : codes) {
        if (!first)
            out += ',';
        first = false;
        out += '"';
        json::appendInt(out, code);
        out += "\":";
        json::appendInt(out, map.value(code));
    }
    out += '}';
}

template <typename Value, typename Write>
void appendAppMap(QByteArray& out, const QHash<QString, Value>& map, Write write)
{
    QStringList apps = map.keys();
    apps.sort();
    out += '{';
    bool first = true;
    for (const QString& app : apps) {
        if (!first)
            out += ',';
        first = false;
        json::appendString(out, app);
        out += ':';
        write(map.value(app));
    }
    out += '}';
}

// Reading: strict about types, lenient about length (24-slot arrays are padded or cut here,
// the one place every record read from disk passes through).
bool readInt(const QJsonValue& value, qint64& out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.007199254740992e15)
        return false;
    out = value.toInteger();
    return true;
}

bool readSlots(const QJsonValue& value, HourSlots& out)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    out.fill(0);
    const qsizetype n = array.size();
    for (qsizetype i = 0; i < n; ++i) {
        qint64 v = 0;
        if (!readInt(array.at(i), v))
            return false;
        if (i < 24)
            out[i] = v;
    }
    return true;
}

bool readIntMap(const QJsonValue& value, QHash<qint64, qint64>& out)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    out.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool ok = false;
        const qint64 code = it.key().toLongLong(&ok);
        qint64 count = 0;
        if (!ok || !readInt(it.value(), count))
            return false;
        out.insert(code, count);
    }
    return true;
}

bool readAppCounts(const QJsonValue& value, QHash<QString, qint64>& out)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        qint64 count = 0;
        if (!readInt(it.value(), count))
            return false;
        out.insert(it.key(), count);
    }
    return true;
}

bool readAppHours(const QJsonValue& value, QHash<QString, AppHours>& out)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isObject())
            return false;
        const QJsonObject hours = it.value().toObject();
        AppHours app;
        if (!readSlots(hours.value(QLatin1String("presses")), app.presses)
            || !readSlots(hours.value(QLatin1String("clicks")), app.clicks)
            || !readSlots(hours.value(QLatin1String("seconds")), app.seconds))
            return false;
        out.insert(it.key(), app);
    }
    return true;
}

bool readUsage(const QJsonValue& value, QList<UsageSpan>& out)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& item : array) {
        if (!item.isObject())
            return false;
        const QJsonObject object = item.toObject();
        UsageSpan span;
        if (!readInt(object.value(QLatin1String("start")), span.start)
            || !readInt(object.value(QLatin1String("end")), span.end))
            return false;
        out.append(span);
    }
    return true;
}

// An optional member: absent or null keeps the empty value; anything else must read.
template <typename Reader, typename Field>
bool readOptional(const QJsonObject& object, QLatin1String name, Field& field, Reader read)
{
    const auto it = object.constFind(name);
    if (it == object.constEnd() || it.value().isNull())
        return true;
    return read(it.value(), field);
}

} // namespace

void DayRecord::writeJson(QByteArray& out) const
{
    const auto cells = [&](const char* name, const HourSlots& value) {
        out += ",\"";
        out += name;
        out += "\":";
        appendSlots(out, value);
    };
    const auto integer = [&](const char* name, qint64 value) {
        out += ",\"";
        out += name;
        out += "\":";
        json::appendInt(out, value);
    };
    out += "{\"hours\":";
    appendSlots(out, hours);
    integer("activeMinutes", activeMinutes);
    integer("peakKPM", peakKPM);
    out += ",\"keys\":";
    appendIntMap(out, keys);
    out += ",\"usage\":[";
    for (qsizetype i = 0; i < usage.size(); ++i) {
        if (i)
            out += ',';
        out += "{\"start\":";
        json::appendInt(out, usage[i].start);
        out += ",\"end\":";
        json::appendInt(out, usage[i].end);
        out += '}';
    }
    out += ']';
    cells("leftClicks", leftClicks);
    cells("rightClicks", rightClicks);
    cells("pointerSeconds", pointerSeconds);
    out += ",\"shortcuts\":";
    appendIntMap(out, shortcuts);
    const auto count = [&](qint64 v) { json::appendInt(out, v); };
    out += ",\"appPresses\":";
    appendAppMap(out, appPresses, count);
    out += ",\"appSeconds\":";
    appendAppMap(out, appSeconds, count);
    out += ",\"appHours\":";
    appendAppMap(out, appHours, [&](const AppHours& app) {
        out += "{\"presses\":";
        appendSlots(out, app.presses);
        out += ",\"clicks\":";
        appendSlots(out, app.clicks);
        out += ",\"seconds\":";
        appendSlots(out, app.seconds);
        out += '}';
    });
    cells("brightness", brightness);
    cells("brightnessSeconds", brightnessSeconds);
    cells("brightSeconds", brightSeconds);
    cells("typedChars", typedChars);
    cells("typedMillis", typedMillis);
    integer("typedFixes", typedFixes);
    integer("fastestWPM", fastestWPM);
    integer("madeUp", madeUp);
    integer("robotic", robotic);
    out += '}';
}

QByteArray DayRecord::toJson() const
{
    QByteArray out;
    out.reserve(2048);
    writeJson(out);
    return out;
}

std::optional<DayRecord> DayRecord::fromJson(const QJsonObject& o)
{
    DayRecord r;
    if (!readSlots(o.value(QLatin1String("hours")), r.hours)
        || !readInt(o.value(QLatin1String("activeMinutes")), r.activeMinutes)
        || !readInt(o.value(QLatin1String("peakKPM")), r.peakKPM))
        return std::nullopt;
    const bool ok = readOptional(o, QLatin1String("keys"), r.keys, readIntMap)
        && readOptional(o, QLatin1String("usage"), r.usage, readUsage)
        && readOptional(o, QLatin1String("leftClicks"), r.leftClicks, readSlots)
        && readOptional(o, QLatin1String("rightClicks"), r.rightClicks, readSlots)
        && readOptional(o, QLatin1String("pointerSeconds"), r.pointerSeconds, readSlots)
        && readOptional(o, QLatin1String("shortcuts"), r.shortcuts, readIntMap)
        && readOptional(o, QLatin1String("appPresses"), r.appPresses, readAppCounts)
        && readOptional(o, QLatin1String("appSeconds"), r.appSeconds, readAppCounts)
        && readOptional(o, QLatin1String("appHours"), r.appHours, readAppHours)
        && readOptional(o, QLatin1String("brightness"), r.brightness, readSlots)
        && readOptional(o, QLatin1String("brightnessSeconds"), r.brightnessSeconds, readSlots)
        && readOptional(o, QLatin1String("brightSeconds"), r.brightSeconds, readSlots)
        && readOptional(o, QLatin1String("typedChars"), r.typedChars, readSlots)
        && readOptional(o, QLatin1String("typedMillis"), r.typedMillis, readSlots)
        && readOptional(o, QLatin1String("typedFixes"), r.typedFixes, readInt)
        && readOptional(o, QLatin1String("fastestWPM"), r.fastestWPM, readInt)
        && readOptional(o, QLatin1String("madeUp"), r.madeUp, readInt)
        && readOptional(o, QLatin1String("robotic"), r.robotic, readInt);
    if (!ok)
        return std::nullopt;
    return r;
}
