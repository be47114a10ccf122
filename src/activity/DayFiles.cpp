#include "activity/DayFiles.h"

#include "activity/DayKey.h"
#include "activity/JsonReader.h"
#include "platform/Files.h"

namespace DayFiles {

ReadResult read(const QString& path, qint64 unixSeconds)
{
    platform::Files::Loaded loaded = platform::Files::load(path, unixSeconds);
    if (!loaded.data)
        return {std::nullopt, loaded.keepUntouched};
    QString error;
    std::optional<DayMap> days = decode(*loaded.data, &error);
    if (days)
        return {std::move(days), false};
    // One bad number must not hide years: the days that read whole still load, and the file is
    // kept aside as it was, the days left out with it.
    QStringList left;
    days = decodeEachDay(*loaded.data, &left);
    if (days && !days->empty()) {
        constexpr qsizetype named = 10;
        const QString names = left.mid(0, named).join(QStringLiteral(", "))
            + (left.size() > named ? QStringLiteral(" and %1 more").arg(left.size() - named) : QString());
        error = QStringLiteral("%1; left out %2, loaded the other %3 days").arg(error, names).arg(days->size());
    } else {
        days.reset();
    }
    const bool keep = !platform::Files::setAside(path, platform::Files::Fault::corrupt, error, unixSeconds);
    return {std::move(days), keep};
}

std::optional<DayMap> decodeEachDay(const QByteArray& data, QStringList* left)
{
    JsonReader in(data);
    DayMap days;
    std::string_view name;
    std::string_view value;
    if (!in.beginObject())
        return std::nullopt;
    for (bool first = true; in.nextMember(first); first = false) {
        if (!in.memberName(name))
            return std::nullopt;
        const QString key = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (!in.rawValue(value))
            return std::nullopt;
        JsonReader one(QByteArrayView(value.data(), qsizetype(value.size())));
        auto record = std::make_shared<DayRecord>();
        if (DayKey::parse(key) && readDayRecord(one, *record) && one.atEnd())
            days.insert_or_assign(key, std::move(record));
        else if (left)
            left->append(key);
    }
    if (in.failed() || !in.atEnd())
        return std::nullopt;
    return days;
}

std::optional<DayMap> decode(const QByteArray& data, QString* error)
{
    JsonReader in(data);
    DayMap days;
    std::string_view name;
    const auto fail = [&](const QString& why) -> std::optional<DayMap> {
        if (error)
            *error = in.failed() ? in.error() : why;
        return std::nullopt;
    };
    if (!in.beginObject())
        return fail(QString());
    for (bool first = true; in.nextMember(first); first = false) {
        if (!in.memberName(name))
            return fail(QString());
        const QString key = QString::fromUtf8(name.data(), qsizetype(name.size()));
        // Only real days: a stray name would hide days from the queries or lead outside "hours".
        if (!DayKey::parse(key))
            return fail(QStringLiteral("\"%1\" is not a day").arg(key));
        auto record = std::make_shared<DayRecord>();
        if (!readDayRecord(in, *record))
            return fail(QStringLiteral("the day %1 does not read: %2").arg(key, in.error()));
        days.insert_or_assign(days.end(), key, std::move(record));
    }
    if (in.failed() || !in.atEnd())
        return fail(QStringLiteral("text after the days"));
    return days;
}

void appendMember(QByteArray& out, const QString& key, const DayRecord& record)
{
    json::appendString(out, key);
    out += ':';
    record.writeJson(out);
}

QByteArray encode(const DayMap& days)
{
    QByteArray out;
    out.reserve(qsizetype(days.size()) * 3072 + 2);
    out += '{';
    bool first = true;
    for (const auto& [key, record] : days) {
        if (!first)
            out += ',';
        first = false;
        appendMember(out, key, *record);
    }
    out += '}';
    return out;
}

bool sameDays(const DayMap& a, const DayMap& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && *x.second == *y.second;
    });
}

std::optional<KeyHours> decodeHours(const QByteArray& data)
{
    JsonReader in(data);
    KeyHours hours;
    std::string_view name;
    int h = 0;
    if (!in.beginArray())
        return std::nullopt;
    for (bool first = true; in.nextElement(first); first = false, ++h) {
        if (h >= 24 || !in.beginObject())
            return std::nullopt;
        for (bool firstMember = true; in.nextMember(firstMember); firstMember = false) {
            qint64 code = 0, count = 0;
            if (!in.memberName(name) || !parseDecimal(name, code) || !readStoredNumber(in, count))
                return std::nullopt;
            hours[h].insert(code, count);
        }
        if (in.failed())
            return std::nullopt;
    }
    if (in.failed() || h != 24 || !in.atEnd())
        return std::nullopt;
    return hours;
}

QByteArray encodeHours(const KeyHours& hours)
{
    QByteArray out;
    out.reserve(1024);
    out += '[';
    for (int h = 0; h < 24; ++h) {
        if (h)
            out += ',';
        QList<qint64> codes = hours[h].keys();
        std::sort(codes.begin(), codes.end());
        out += '{';
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (i)
                out += ',';
            out += '"';
            json::appendInt(out, codes[i]);
            out += "\":";
            json::appendInt(out, hours[h].value(codes[i]));
        }
        out += '}';
    }
    out += ']';
    return out;
}

HoursResult readHours(const QString& path, qint64 unixSeconds)
{
    platform::Files::Loaded loaded = platform::Files::load(path, unixSeconds);
    if (!loaded.data)
        return {std::nullopt, loaded.keepUntouched};
    std::optional<KeyHours> hours = decodeHours(*loaded.data);
    if (!hours)
        return {std::nullopt, !platform::Files::setAside(path, platform::Files::Fault::corrupt,
                                                         QStringLiteral("not 24 hours of key counts"), unixSeconds)};
    return {std::move(hours), false};
}

} // namespace DayFiles
