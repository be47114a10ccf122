#include "platform/linux/FileDefaults.h"

#include "platform/Files.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace platform::native {
namespace {

QJsonValue encodeValue(const QVariant& value)
{
    const auto type = Defaults::typeOf(value);
    if (!type)
        return {};
    switch (*type) {
    case Defaults::Type::Bool: return QJsonObject{{QStringLiteral("bool"), value.toBool()}};
    case Defaults::Type::Integer: return QJsonObject{{QStringLiteral("integer"), value.toLongLong()}};
    case Defaults::Type::Double: return QJsonObject{{QStringLiteral("double"), value.toDouble()}};
    case Defaults::Type::String: return QJsonObject{{QStringLiteral("string"), value.toString()}};
    case Defaults::Type::Date:
        return QJsonObject{{QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case Defaults::Type::Data:
        return QJsonObject{{QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64())}};
    case Defaults::Type::Array: {
        QJsonArray items;
        for (const QVariant& item : value.toList())
            items.append(encodeValue(item));
        return QJsonObject{{QStringLiteral("array"), items}};
    }
    case Defaults::Type::Dictionary: {
        QJsonObject members;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            members.insert(it.key(), encodeValue(it.value()));
        return QJsonObject{{QStringLiteral("dictionary"), members}};
    }
    }
    return {};
}

std::optional<QVariant> decodeValue(const QJsonValue& json)
{
    if (!json.isObject() || json.toObject().size() != 1)
        return std::nullopt;
    const QJsonObject tagged = json.toObject();
    const QString tag = tagged.begin().key();
    const QJsonValue v = tagged.begin().value();
    if (tag == QLatin1String("bool") && v.isBool())
        return QVariant(v.toBool());
    if (tag == QLatin1String("integer") && v.isDouble()) {
        const double d = v.toDouble();
        if (d != std::floor(d))
            return std::nullopt;
        // toInteger() gives its fallback for a number out of the 64-bit range (1e19): two
        // different fallbacks tell that apart from a stored value, which then reads as absent.
        const qint64 value = v.toInteger(0);
        if (value != v.toInteger(1))
            return std::nullopt;
        return QVariant(value);
    }
    if (tag == QLatin1String("double") && v.isDouble())
        return QVariant(v.toDouble());
    if (tag == QLatin1String("string") && v.isString())
        return QVariant(v.toString());
    if (tag == QLatin1String("date") && v.isString()) {
        const QDateTime at = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!at.isValid())
            return std::nullopt;
        return QVariant(at);
    }
    if (tag == QLatin1String("data") && v.isString())
        return QVariant(QByteArray::fromBase64(v.toString().toLatin1()));
    if (tag == QLatin1String("array") && v.isArray()) {
        QVariantList items;
        for (const QJsonValue& item : v.toArray()) {
            auto decoded = decodeValue(item);
            if (!decoded)
                return std::nullopt;
            items.append(*decoded);
        }
        return QVariant(items);
    }
    if (tag == QLatin1String("dictionary") && v.isObject()) {
        QVariantMap map;
        const QJsonObject members = v.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            auto decoded = decodeValue(it.value());
            if (!decoded)
                return std::nullopt;
            map.insert(it.key(), *decoded);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

} // namespace

FileDefaults::FileDefaults(QString path, QObject* parent)
    : Defaults(parent), m_path(std::move(path))
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // A folder made by an older run or by hand may still be open to others, as may its files.
    Files::tighten(folder, 0);
    Files::removeLeftovers(folder, 0);
    load();
}

FileDefaults::~FileDefaults()
{
    sync();
}

QString FileDefaults::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vantel/defaults.json");
}

QJsonObject FileDefaults::encode(const QVariantMap& values)
{
    QJsonObject file;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QJsonValue encoded = encodeValue(it.value());
        if (!encoded.isUndefined())
            file.insert(it.key(), encoded);
    }
    return file;
}

std::optional<QVariantMap> FileDefaults::decode(const QJsonObject& file)
{
    QVariantMap values;
    for (auto it = file.begin(); it != file.end(); ++it) {
        // One odd member is dropped rather than losing every other setting with it.
        if (auto decoded = decodeValue(it.value()))
            values.insert(it.key(), *decoded);
    }
    return values;
}

void FileDefaults::load()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Read, decoded and written back whole: a file far beyond what the app writes would hold up
    // every start and every quit, so it is set aside unread.
    const QFileInfo info(m_path);
    if (info.isFile() && info.size() > largestFile) {
        const QString why = QStringLiteral("%1 bytes, more than the %2 a settings file may hold")
                                .arg(info.size())
                                .arg(largestFile);
        m_readOnly = !Files::setAside(m_path, Files::Fault::corrupt, why, now);
        return;
    }
    Files::Loaded loaded = Files::load(m_path, now);
    m_readOnly = loaded.keepUntouched;
    if (!loaded.data)
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*loaded.data, &error);
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        if (auto values = decode(doc.object())) {
            replaceAll(*values);
            return;
        }
    }
    const QString why = error.error != QJsonParseError::NoError ? error.errorString()
                                                                : QStringLiteral("not an object of settings");
    // Set aside rather than overwritten: the user may want the old settings back by hand.
    m_readOnly = !Files::setAside(m_path, Files::Fault::corrupt, why, now);
}

void FileDefaults::stored()
{
    m_dirty = true;
    if (m_saveScheduled)
        return;
    m_saveScheduled = true;
    // Coalesce a burst of changes into one write on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] {
        m_saveScheduled = false;
        sync();
    });
}

bool FileDefaults::sync()
{
    if (!m_dirty || m_readOnly)
        return !m_dirty;
    // A full disk fails every write until room is made: one line for the whole run of failures.
    QString error;
    if (!Files::save(m_path, QJsonDocument(encode(all())).toJson(QJsonDocument::Indented), &error)) {
        if (!m_saveFailing)
            qWarning().noquote() << QStringLiteral("Vantel: could not save %1: %2").arg(m_path, error);
        m_saveFailing = true;
        return false;
    }
    m_dirty = false;
    m_saveFailing = false;
    return true;
}

} // namespace platform::native
