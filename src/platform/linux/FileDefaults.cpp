#include "platform/linux/FileDefaults.h"

#include "platform/DefaultsKey.h"
#include "platform/Files.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Every change is told; those the app made itself are the ones written over the file's.
    connect(this, &Defaults::changed, this, [this](const QString& key) {
        if (key != m_telling)
            m_mine.insert(key);
    });
    m_watcher = new QFileSystemWatcher(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleMs);
    connect(m_settle, &QTimer::timeout, this, &FileDefaults::reread);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    watch();
}

FileDefaults::~FileDefaults()
{
    // What the file holds now is still merged in, but told to no one: the app is going away.
    if (m_dirty && !m_readOnly)
        takeFromDisk(false);
    sync();
}

void FileDefaults::watch()
{
    // A file renamed over is a new file: the watch on the old one is gone and is made again.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(m_path) && QFileInfo(m_path).isFile())
        m_watcher->addPath(m_path);
}

void FileDefaults::reread()
{
    watch();
    // Changes held back while the file did not read are written once it does.
    if (!m_readOnly && takeFromDisk(true) && m_dirty)
        sync();
}

bool FileDefaults::takeFromDisk(bool tell)
{
    const QFileInfo info(m_path);
    // A file gone is no edit to take (an editor may remove it before writing it again); the next
    // save writes it anew.
    if (!info.exists())
        return true;
    const auto unusable = [&](const QString& why) {
        if (!m_heldBack)
            qWarning().noquote() << QStringLiteral("Vantel: %1 does not read as settings now (%2): keeping the settings "
                                                   "as they were, and writing nothing over it until it reads again")
                                        .arg(m_path, why);
        m_heldBack = true;
        return false;
    };
    if (info.size() > largestFile)
        return unusable(QStringLiteral("%1 bytes, more than the %2 a settings file may hold").arg(info.size()).arg(largestFile));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(file.errorString());
    const QByteArray text = file.readAll();
    if (text == m_seen) {
        m_heldBack = false;
        return true;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return unusable(error.errorString());
    if (!doc.isObject())
        return unusable(QStringLiteral("not an object of settings"));
    const QVariantMap onDisk = decode(doc.object()).value_or(QVariantMap());
    if (m_heldBack)
        qInfo().noquote() << QStringLiteral("Vantel: %1 reads again").arg(m_path);
    m_heldBack = false;

    QVariantMap values = all();
    QStringList told;
    QSet<QString> keys(onDisk.keyBegin(), onDisk.keyEnd());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        keys.insert(it.key());
    for (const QString& key : keys) {
        if (m_mine.contains(key))
            continue;
        const auto was = values.constFind(key);
        const auto now = onDisk.constFind(key);
        if (now == onDisk.cend()) {
            if (was != values.cend()) {
                values.remove(key);
                told.append(key);
            }
        } else if (was == values.cend() || was->typeId() != now->typeId() || *was != *now) {
            values.insert(key, *now);
            told.append(key);
        }
    }
    replaceAll(values);
    const QHash<QString, Kept> before = std::exchange(m_kept, {});
    m_sizes.clear();
    keepMembers(text, before);
    m_seen = text;
    // What a listener changes in answer is the app's own.
    if (tell)
        for (const QString& key : std::as_const(told)) {
            const QScopedValueRollback telling(m_telling, key);
            emit changed(key);
        }
    return true;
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
            m_seen = *loaded.data;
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

void FileDefaults::keepMembers(const QByteArray& file, const QHash<QString, Kept>& before)
{
    for (const QByteArrayView text : memberTexts(file)) {
        const QJsonObject member = QJsonDocument::fromJson('{' + text.toByteArray() + '}').object();
        if (member.size() != 1)
            continue;
        const QString key = member.begin().key();
        std::optional<QVariant> value = decodeMember(key, member.begin().value());
        const auto old = before.constFind(key);
        const bool toldBefore = old != before.cend() && !old->value && old->text == text;
        if (!value && !toldBefore)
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
    // Written over what the file holds now: an edit made on disk since it was last read is taken
    // first, and only the app's own changes go over it.
    if (!takeFromDisk(true)) {
        if (!m_saveFailing)
            qWarning().noquote() << QStringLiteral("Vantel: did not save %1 yet: it does not read as settings, and the "
                                                   "text in it is kept as it is").arg(m_path);
        m_saveFailing = true;
        return false;
    }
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
    m_mine.clear();
    m_seen = text;
    watch();
    return true;
}

} // namespace platform::native
