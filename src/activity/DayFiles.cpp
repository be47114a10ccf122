#include "activity/DayFiles.h"

#include "activity/DayKey.h"
#include "activity/JsonReader.h"

#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace DayFiles {
namespace {

// "days.json" -> "days.corrupt-1767225600.json"; a name already taken gets "-2", "-3"...
QString asideName(const QFileInfo& file, const char* why, qint64 unixSeconds)
{
    const QString base = file.completeBaseName() + QLatin1Char('.') + QLatin1String(why)
        + QLatin1Char('-') + QString::number(unixSeconds);
    QString name = base + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(file.dir().filePath(name)) && n < 100; ++n)
        name = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".json");
    return name;
}

// Renaming needs no read of the file, so it works where a copy would fail the same way.
ReadResult setAside(const QString& path, const char* why, const QString& error, qint64 unixSeconds)
{
    const QFileInfo info(path);
    const QString name = asideName(info, why, unixSeconds);
    QFile file(path);
    ReadResult result;
    if (file.rename(info.dir().filePath(name))) {
        qWarning().noquote() << QStringLiteral("Vantel: could not read %1, moved it to %2: %3")
                                    .arg(path, name, error);
    } else {
        result.keepUntouched = true;
        qWarning().noquote()
            << QStringLiteral("Vantel: could not read %1, could not move it aside (%2), leaving it untouched: %3")
                   .arg(path, file.errorString(), error);
    }
    return result;
}

} // namespace

ReadResult read(const QString& path, qint64 unixSeconds)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return setAside(path, "unreadable", file.errorString(), unixSeconds);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return setAside(path, "unreadable", file.errorString(), unixSeconds);
    file.close();
    QString error;
    std::optional<DayMap> days = decode(data, &error);
    if (!days)
        return setAside(path, "corrupt", error, unixSeconds);
    return {std::move(days), false};
}

std::optional<DayMap> decode(const QByteArray& data, QString* error)
{
    JsonReader in(data);
    DayMap days;
    std::string name;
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
    std::string name;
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

std::optional<KeyHours> readHours(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeHours(file.readAll());
}

bool write(const QString& path, const QByteArray& data, QString* error)
{
    // Unbuffered, so a full disk fails the write itself: a small file's buffered bytes would fail
    // only in commit()'s flush, which Qt 6.4 ignores before renaming the empty file over the old.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size()
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace DayFiles
