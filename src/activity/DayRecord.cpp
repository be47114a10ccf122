#include "activity/DayRecord.h"

#include "activity/JsonReader.h"
#include "activity/Typing.h"
#include "activity/TypingMeter.h"

#include <QtNumeric>

#include <cmath>
#include <limits>

void AppHours::add(const AppHours& other)
{
    for (int h = 0; h < 24; ++h) {
        presses[h] = addCapped(presses[h], other.presses[h]);
        clicks[h] = addCapped(clicks[h], other.clicks[h]);
        seconds[h] = addCapped(seconds[h], other.seconds[h]);
    }
}

namespace {

qint64 sum(const HourSlots& cells)
{
    return cells.sum();
}

} // namespace

const std::shared_ptr<const DayRecord>& DayRecord::empty()
{
    static const std::shared_ptr<const DayRecord> none = std::make_shared<const DayRecord>();
    return none;
}

qint64 DayRecord::total() const
{
    return sum(hours);
}

qint64 DayRecord::usageSeconds() const
{
    // A file may list any number of spans: the sum stops at the limit rather than wrap.
    qint64 total = 0;
    for (const UsageSpan& span : usage)
        total = addCapped(total, span.length());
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

void appendIntMap(QByteArray& out, const CodeCounts& counts)
{
    out += '{';
    bool first = true;
    for (const auto& [code, count] : counts) {
        if (!first)
            out += ',';
        first = false;
        out += '"';
        json::appendInt(out, code);
        out += "\":";
        json::appendInt(out, count);
    }
    out += '}';
}

void appendAppCounts(QByteArray& out, const AppCounts& counts)
{
    out += '{';
    bool first = true;
    for (const auto& [app, count] : counts) {
        if (!first)
            out += ',';
        first = false;
        json::appendString(out, app);
        out += ':';
        json::appendInt(out, count);
    }
    out += '}';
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
    out += ",\"appPresses\":";
    appendAppCounts(out, appPresses);
    out += ",\"appSeconds\":";
    appendAppCounts(out, appSeconds);
    out += ",\"appHours\":";
    out += '{';
    bool firstApp = true;
    for (const auto& [app, counts] : appHours) {
        if (!firstApp)
            out += ',';
        firstApp = false;
        json::appendString(out, app);
        out += ":{\"presses\":";
        appendSlots(out, counts.presses);
        out += ",\"clicks\":";
        appendSlots(out, counts.clicks);
        out += ",\"seconds\":";
        appendSlots(out, counts.seconds);
        out += '}';
    }
    out += '}';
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

bool readStoredNumber(JsonReader& in, qint64& out)
{
    return in.readInteger(out);
}

namespace {

// Reading: strict about types, lenient about length. Every 24-slot array read from a file passes
// through here and is padded with zeros or cut to 24, so nothing later can index past its end.
bool readSlots(JsonReader& in, HourSlots& out)
{
    out.fill(0);
    if (!in.beginArray())
        return false;
    int i = 0;
    for (bool first = true; in.nextElement(first); first = false) {
        qint64 v = 0;
        if (!readStoredNumber(in, v))
            return false;
        if (i < 24)
            out[i] = v;
        ++i;
    }
    return !in.failed();
}

bool readIntMap(JsonReader& in, CodeCounts& result)
{
    thread_local CodeCounts out;
    out.clear();   // what a failed read left
    if (!in.beginObject())
        return false;
    std::string_view name;
    for (bool first = true; in.nextMember(first); first = false) {
        qint64 code = 0, count = 0;
        if (!in.memberName(name))
            return false;
        if (!parseDecimal(name, code))
            return in.fail(QStringLiteral("a key code that is no number"));
        if (!readStoredNumber(in, count))
            return false;
        out.insert(code, count);
    }
    result.takeFrom(out);
    return !in.failed();
}

bool readAppCounts(JsonReader& in, AppCounts& result)
{
    thread_local AppCounts out;
    out.clear();
    if (!in.beginObject())
        return false;
    std::string_view name;
    for (bool first = true; in.nextMember(first); first = false) {
        qint64 count = 0;
        if (!in.memberName(name) || !readStoredNumber(in, count))
            return false;
        out.insert(in.intern(name), count);
    }
    result.takeFrom(out);
    return !in.failed();
}

bool readAppHours(JsonReader& in, AppHoursMap& result)
{
    thread_local AppHoursMap out;
    out.clear();
    if (!in.beginObject())
        return false;
    std::string_view name, member;
    for (bool first = true; in.nextMember(first); first = false) {
        if (!in.memberName(name))
            return false;
        // Named before its members are read: an escaped member name would reuse the name's buffer.
        const QString id = in.intern(name);
        if (!in.beginObject())
            return false;
        AppHours app;
        int seen = 0;
        for (bool firstMember = true; in.nextMember(firstMember); firstMember = false) {
            if (!in.memberName(member))
                return false;
            HourSlots* slot = member == "presses" ? &app.presses
                : member == "clicks"             ? &app.clicks
                : member == "seconds"            ? &app.seconds
                                                 : nullptr;
            if (!slot) {
                if (!in.skipValue())
                    return false;
                continue;
            }
            if (!readSlots(in, *slot))
                return false;
            seen |= slot == &app.presses ? 1 : slot == &app.clicks ? 2 : 4;
        }
        if (in.failed())
            return false;
        if (seen != 7)
            return in.fail(QStringLiteral("app hours without presses, clicks or seconds"));
        out.insert(id, std::move(app));
    }
    result.takeFrom(out);
    return !in.failed();
}

bool readUsage(JsonReader& in, QList<UsageSpan>& out)
{
    if (!in.beginArray())
        return false;
    std::string_view member;
    for (bool first = true; in.nextElement(first); first = false) {
        if (!in.beginObject())
            return false;
        UsageSpan span;
        int seen = 0;
        for (bool firstMember = true; in.nextMember(firstMember); firstMember = false) {
            if (!in.memberName(member))
                return false;
            if (member == "start") {
                if (!readStoredNumber(in, span.start))
                    return false;
                seen |= 1;
            } else if (member == "end") {
                if (!readStoredNumber(in, span.end))
                    return false;
                seen |= 2;
            } else if (!in.skipValue()) {
                return false;
            }
        }
        if (in.failed())
            return false;
        if (seen != 3)
            return in.fail(QStringLiteral("a usage span without start or end"));
        out.append(span);
    }
    return !in.failed();
}

} // namespace

bool readDayRecord(JsonReader& in, DayRecord& r)
{
    r = DayRecord();
    if (!in.beginObject())
        return false;
    int required = 0;
    std::string_view name;
    for (bool first = true; in.nextMember(first); first = false) {
        if (!in.memberName(name))
            return false;
        // The member's own name for the log: `name` may not outlive the reading of its value.
        const char* field = nullptr;
        const auto is = [&](const char* literal) {
            if (name != literal)
                return false;
            field = literal;
            return true;
        };
        const auto slots24 = [&](HourSlots& cells) { return in.peekNull() || readSlots(in, cells); };
        const auto integer = [&](qint64& value) { return in.peekNull() || readStoredNumber(in, value); };
        bool ok = true;
        if (is("hours")) {
            ok = readSlots(in, r.hours);
            required |= 1;
        } else if (is("activeMinutes")) {
            ok = readStoredNumber(in, r.activeMinutes);
            required |= 2;
        } else if (is("peakKPM")) {
            ok = readStoredNumber(in, r.peakKPM);
            required |= 4;
        } else if (is("keys")) {
            ok = in.peekNull() || readIntMap(in, r.keys);
        } else if (is("usage")) {
            ok = in.peekNull() || readUsage(in, r.usage);
        } else if (is("leftClicks")) {
            ok = slots24(r.leftClicks);
        } else if (is("rightClicks")) {
            ok = slots24(r.rightClicks);
        } else if (is("pointerSeconds")) {
            ok = slots24(r.pointerSeconds);
        } else if (is("shortcuts")) {
            ok = in.peekNull() || readIntMap(in, r.shortcuts);
        } else if (is("appPresses")) {
            ok = in.peekNull() || readAppCounts(in, r.appPresses);
        } else if (is("appSeconds")) {
            ok = in.peekNull() || readAppCounts(in, r.appSeconds);
        } else if (is("appHours")) {
            ok = in.peekNull() || readAppHours(in, r.appHours);
        } else if (is("brightness")) {
            ok = slots24(r.brightness);
        } else if (is("brightnessSeconds")) {
            ok = slots24(r.brightnessSeconds);
        } else if (is("brightSeconds")) {
            ok = slots24(r.brightSeconds);
        } else if (is("typedChars")) {
            ok = slots24(r.typedChars);
        } else if (is("typedMillis")) {
            ok = slots24(r.typedMillis);
        } else if (is("typedFixes")) {
            ok = integer(r.typedFixes);
        } else if (is("fastestWPM")) {
            ok = integer(r.fastestWPM);
        } else if (is("madeUp")) {
            ok = integer(r.madeUp);
        } else if (is("robotic")) {
            ok = integer(r.robotic);
        } else {
            ok = in.skipValue();
        }
        if (!ok)
            return in.fail(field ? QStringLiteral("\"%1\" does not read").arg(QLatin1String(field))
                                 : QStringLiteral("a member does not read"));
    }
    if (in.failed())
        return false;
    if (required != 7)
        return in.fail(QStringLiteral("a day without hours, activeMinutes or peakKPM"));
    r.usage.squeeze();
    return true;
}

std::optional<DayRecord> DayRecord::fromJson(QByteArrayView json)
{
    JsonReader in(json);
    DayRecord record;
    if (!readDayRecord(in, record) || !in.atEnd())
        return std::nullopt;
    return record;
}
