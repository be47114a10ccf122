#include "friends/ProfileFile.h"

#include "friends/ProfileKey.h"
#include "text/Fmt.h"
#include "text/Phrase.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

// Mixed into the check; the same on every computer, and unlike the key hash's prefix.
constexpr char checkPrefix[] = "vantel-profile-file:";
static_assert(sizeof(checkPrefix) - 1 == 20);

} // namespace

QString ProfileFile::checkOf(const QString& keyText)
{
    return ProfileKey::sha256(QByteArray(checkPrefix) + keyText.toUtf8()).left(8);
}

Phrase ProfileFile::notePhrase()
{
    return Phrase("This file moves your Vantel profile to another computer: Settings › You › Move your profile › "
                  "Import. Whoever has it can take your profile, so keep it to yourself.");
}

ProfileFile ProfileFile::make(const QByteArray& key, const QString& name, const QDateTime& saved, const QString& note)
{
    const QString text = ProfileKey::hex(key);
    return {marker, 1, name, saved.toUTC().date().toString(Qt::ISODate), text, checkOf(text), note};
}

std::optional<QByteArray> ProfileFile::encoded() const
{
    // QJsonObject keeps its members sorted by key; "/" is never escaped.
    const QJsonObject object{
        {QStringLiteral("vantel"), vantel}, {QStringLiteral("version"), version}, {QStringLiteral("name"), name},
        {QStringLiteral("saved"), saved},   {QStringLiteral("key"), key},         {QStringLiteral("check"), check},
        {QStringLiteral("note"), note},
    };
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<ProfileFile> ProfileFile::read(const QByteArray& data)
{
    if (data.size() > largest)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ProfileFile file;
    for (const auto& [field, out] : {std::pair{u"vantel", &file.vantel}, {u"name", &file.name}, {u"saved", &file.saved},
                                     {u"key", &file.key}, {u"check", &file.check}, {u"note", &file.note}}) {
        const QJsonValue value = object.value(QStringView(field));
        if (!value.isString())
            return std::nullopt;
        *out = value.toString();
    }
    // An integer, written as one: 1.0 or "1" is not.
    const QJsonValue version = object.value(u"version");
    if (!version.isDouble() || version.toDouble() != 1.0 || version.toInteger(-1) != 1)
        return std::nullopt;
    if (file.vantel != marker)
        return std::nullopt;
    if (file.check != checkOf(file.key))
        return std::nullopt;
    if (!ProfileKey::bytes(file.key))
        return std::nullopt;
    return file;
}

QString ProfileFile::fileName(const QString& nickname)
{
    // Letters and numbers of any script, also those outside the basic plane (a surrogate pair).
    const QString lower = nickname.toLower();
    QString kept;
    for (qsizetype i = 0; i < lower.size();) {
        const bool pair = lower.at(i).isHighSurrogate() && i + 1 < lower.size() && lower.at(i + 1).isLowSurrogate();
        const char32_t point = pair ? QChar::surrogateToUcs4(lower.at(i), lower.at(i + 1)) : lower.at(i).unicode();
        const qsizetype width = pair ? 2 : 1;
        kept += QChar::isLetterOrNumber(point) ? lower.mid(i, width) : QStringLiteral("-");
        i += width;
    }
    const QString joined = kept.split(u'-', Qt::SkipEmptyParts).join(u'-');
    return QStringLiteral("vantel-") + (joined.isEmpty() ? QStringLiteral("profile") : joined)
        + QStringLiteral(".profile");
}

QString ProfileFile::savedDay(const Fmt& fmt) const
{
    const QDate day = QDate::fromString(saved, Qt::ISODate);
    if (!day.isValid() || saved.size() != 10)
        return saved;
    // The day as saved, in UTC, shown as that same day wherever the reader is.
    return fmt.day(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
}

namespace ProfileMove {

QString withOneExtension(const QString& path)
{
    const auto endsInProfile = [](const QString& p) {
        return QFileInfo(p).suffix().compare(QLatin1StringView("profile"), Qt::CaseInsensitive) == 0;
    };
    QString location = path;
    while (endsInProfile(location) && endsInProfile(location.left(location.size() - 8)))
        location.chop(8);
    return endsInProfile(location) ? location : location + QStringLiteral(".profile");
}

} // namespace ProfileMove
