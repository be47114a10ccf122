#include "platform/linux/FileDefaults.h"

#include "platform/DefaultsKey.h"
#include "platform/Files.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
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

std::optional<QVariant> wholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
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

// A value written by hand without its type, read as the type the key table gives the key.
std::optional<QVariant> decodePlain(const QString& key, const QJsonValue& v)
{
    const std::optional<Defaults::Type> type = plainKeyType(key);
    if (!type)
        return std::nullopt;
    switch (*type) {
    case Defaults::Type::Bool: return v.isBool() ? std::optional(QVariant(v.toBool())) : std::nullopt;
    case Defaults::Type::Integer: return wholeNumber(v);
    case Defaults::Type::Double: return v.isDouble() ? std::optional(QVariant(v.toDouble())) : std::nullopt;
    case Defaults::Type::String: return v.isString() ? std::optional(QVariant(v.toString())) : std::nullopt;
    default: return std::nullopt;
    }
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
    if (tag == QLatin1String("integer"))
        return wholeNumber(v);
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

std::optional<QVariant> decodeMember(const QString& key, const QJsonValue& value)
{
    if (auto typed = decodeValue(value))
        return typed;
    return decodePlain(key, value);
}

// The members of a valid JSON object's text, each as written: from its name's opening quote to the
// end of its value.
QList<QByteArrayView> memberTexts(QByteArrayView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    const auto skipString = [&] {
        for (++i; i < n && text[i] != '"'; ++i)
            if (text[i] == '\\')
                ++i;
        ++i;
    };
    const auto skipValue = [&] {
        skipSpace();
        if (i < n && text[i] == '"') {
            skipString();
        } else if (i < n && (text[i] == '{' || text[i] == '[')) {
            int depth = 0;
            while (i < n) {
                const char c = text[i];
                if (c == '"') {
                    skipString();
                    continue;
                }
                ++i;
                if (c == '{' || c == '[')
                    ++depth;
                else if ((c == '}' || c == ']') && --depth == 0)
                    break;
            }
        } else {
            while (i < n && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != ' ' && text[i] != '\t'
                   && text[i] != '\n' && text[i] != '\r')
                ++i;
        }
    };
    QList<QByteArrayView> members;
    i = text.indexOf('{') + 1;  // past the object's opening brace, and anything before it
    skipSpace();
    while (i < n && text[i] == '"') {
        const qsizetype start = i;
        skipString();
        skipSpace();
        ++i;  // the colon
        skipValue();
        members.append(text.sliced(start, std::min(i, n) - start));
        skipSpace();
        if (i >= n || text[i] != ',')
            break;
        ++i;
        skipSpace();
    }
    return members;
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
        // One odd member is left out rather than losing every other setting with it.
        if (auto decoded = decodeMember(it.key(), it.value()))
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
            keepMembers(*loaded.data);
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

void FileDefaults::keepMembers(const QByteArray& file)
{
    for (const QByteArrayView text : memberTexts(file)) {
        const QJsonObject member = QJsonDocument::fromJson('{' + text.toByteArray() + '}').object();
        if (member.size() != 1)
            continue;
        const QString key = member.begin().key();
        std::optional<QVariant> value = decodeMember(key, member.begin().value());
        if (!value)
            qWarning().noquote() << QStringLiteral("Vantel: could not read \"%1\" in %2, keeping it in the file as it is")
                                        .arg(key, m_path);
        m_kept.insert(key, Kept{text.toByteArray(), std::move(value)});
    }
}

QByteArray FileDefaults::memberText(const QString& key, const QVariant& value, bool compact) const
{
    const auto kept = m_kept.constFind(key);
    if (kept != m_kept.cend() && kept->value && kept->value->typeId() == value.typeId() && *kept->value == value)
        return kept->text;
    const QByteArray alone = QJsonDocument(QJsonObject{{key, encodeValue(value)}})
                                 .toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    // The member as a whole file holds it: without the braces around it, nor the first indent.
    return compact ? alone.mid(1, alone.size() - 2) : alone.mid(6, alone.size() - 9);
}

qsizetype FileDefaults::memberSize(const QString& key, const QVariant& value)
{
    if (const auto known = m_sizes.constFind(key); known != m_sizes.cend())
        return *known;
    const qsizetype size = memberText(key, value, true).size();
    m_sizes.insert(key, size);
    return size;
}

QByteArray FileDefaults::fileText() const
{
    const QVariantMap values = all();
    const auto members = [&](bool compact) {
        QList<QByteArray> texts;
        texts.reserve(values.size() + m_kept.size());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            texts.append(memberText(it.key(), it.value(), compact));
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it)
            if (!it->value && !values.contains(it.key()))
                texts.append(it->text);
        return texts;
    };
    if (values.isEmpty() && m_kept.isEmpty())
        return QByteArrayLiteral("{\n}\n");
    // Indented as the app writes it, or with no space at all when that is what keeps it within
    // what the next start reads.
    QByteArray text = "{\n    " + members(false).join(",\n    ") + "\n}\n";
    if (text.size() > largestFile)
        text = '{' + members(true).join(',') + '}';
    return text;
}

bool FileDefaults::admits(const QString& key, const QVariant& value)
{
    // The least the file could then take: every member once, nothing between them but commas.
    qsizetype size = 2;
    qsizetype count = 0;
    const auto add = [&](qsizetype length) { size += length + (count++ > 0 ? 1 : 0); };
    const QVariantMap values = all();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key() != key)
            add(memberSize(it.key(), it.value()));
    for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it)
        if (!it->value && it.key() != key && !values.contains(it.key()))
            add(it->text.size());
    const qsizetype member = memberText(key, value, true).size();
    add(member);
    if (size > largestFile) {
        // Stored, the change could never be saved, and the next start would set the file aside
        // with every other setting in it: the key keeps its old value.
        if (!m_toldTooLarge.contains(key))
            qWarning().noquote() << QStringLiteral("Vantel: could not save \"%1\" in %2: the file would grow to %3 bytes, "
                                                   "more than the %4 a settings file may hold; it keeps its old value")
                                        .arg(key, m_path)
                                        .arg(size)
                                        .arg(largestFile);
        m_toldTooLarge.insert(key);
        return false;
    }
    m_sizes.insert(key, member);
    return true;
}

bool FileDefaults::sync()
{
    if (!m_dirty || m_readOnly)
        return !m_dirty;
    // A full disk fails every write until room is made: one line for the whole run of failures.
    QString error;
    const QByteArray text = fileText();
    const bool fits = text.size() <= largestFile;
    if (!fits)
        error = QStringLiteral("%1 bytes, more than the %2 a settings file may hold").arg(text.size()).arg(largestFile);
    if (!fits || !Files::save(m_path, text, &error)) {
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
