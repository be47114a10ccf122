#include "activity/DayFiles.h"

#include "activity/DayKey.h"

#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    const auto fail = [&](const QString& why) -> std::optional<DayMap> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(parse.errorString());
    if (!document.isObject())
        return fail(QStringLiteral("not an object of days"));
    const QJsonObject object = document.object();
    DayMap days;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        if (!DayKey::parse(key))
            return fail(QStringLiteral("\"%1\" is not a day").arg(key));
        if (!it.value().isObject())
            return fail(QStringLiteral("the day %1 is not an object").arg(key));
        std::optional<DayRecord> record = DayRecord::fromJson(it.value().toObject());
        if (!record)
            return fail(QStringLiteral("the day %1 does not decode").arg(key));
        days.emplace_hint(days.end(), key, std::move(*record));
    }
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
        appendMember(out, key, record);
    }
    out += '}';
    return out;
}

std::optional<KeyHours> decodeHours(const QByteArray& data)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    if (array.size() != 24)
        return std::nullopt;
    KeyHours hours;
    for (int h = 0; h < 24; ++h) {
        const QJsonValue hour = array.at(h);
        if (!hour.isObject())
            return std::nullopt;
        const QJsonObject object = hour.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            bool ok = false;
            const qint64 code = it.key().toLongLong(&ok);
            const double count = it.value().toDouble(-1);
            if (!ok || !it.value().isDouble() || count != double(qint64(count)))
                return std::nullopt;
            hours[h].insert(code, qint64(count));
        }
    }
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace DayFiles
