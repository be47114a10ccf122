// The deck's records as JSON: the kept deck (inside deck.sealed) and the server's deal.
#include "text/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>

namespace {

// Seconds since 2001-01-01 00:00:00 UTC, the epoch the stored dates keep.
const QDateTime& reference()
{
    static const QDateTime at(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return at;
}

double secondsOf(const QDateTime& date)
{
    return static_cast<double>(reference().msecsTo(date)) / 1000.0;
}

std::optional<QDateTime> dateOf(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    const double seconds = value.toDouble();
    // Past what a date can hold is no date; the distant past itself is well inside.
    if (std::fabs(seconds) > 1e11)
        return std::nullopt;
    return reference().addMSecs(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

// Absent and null both read as absent, as for any optional key.
bool absent(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isNull() || value.isUndefined();
}

// A list whose every item reads; nothing when one of them does not.
template <typename Item, typename Read>
std::optional<QList<Item>> listOf(const QJsonValue& value, Read read)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<Item> out;
    out.reserve(array.size());
    for (const QJsonValue& item : array) {
        std::optional<Item> one = read(item);
        if (!one)
            return std::nullopt;
        out.append(std::move(*one));
    }
    return out;
}

std::optional<QStringList> strings(const QJsonValue& value)
{
    return listOf<QString>(value, [](const QJsonValue& item) {
        return item.isString() ? std::optional(item.toString()) : std::nullopt;
    });
}

std::optional<QList<int>> integers(const QJsonValue& value)
{
    return listOf<int>(value, [](const QJsonValue& item) -> std::optional<int> {
        const double number = item.toDouble(0.5);
        if (!item.isDouble() || number != std::floor(number) || std::fabs(number) > 2e9)
            return std::nullopt;
        return static_cast<int>(number);
    });
}

// Buckets from the server or the kept file: anything that is not a whole number from 0 to 255 is
// dropped on its own, so one odd entry costs only itself.
std::optional<QSet<int>> buckets(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QSet<int> out;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isDouble())
            continue;
        const double number = item.toDouble();
        if (number >= 0 && number <= 255 && number == std::floor(number))
            out.insert(static_cast<int>(number));
    }
    return out;
}

std::optional<QHash<QString, QString>> textMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    QHash<QString, QString> out;
    out.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isString())
            return std::nullopt;
        out.insert(it.key(), it->toString());
    }
    return out;
}

std::optional<Words::Pool> poolOf(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Words::Pool pool;
    auto en = strings(object.value(QLatin1StringView("en")));
    auto tr = strings(object.value(QLatin1StringView("tr")));
    if (!en || !tr)
        return std::nullopt;
    pool.en = std::move(*en);
    pool.tr = std::move(*tr);
    if (!absent(object, QLatin1StringView("twist"))) {
        pool.twist = integers(object.value(QLatin1StringView("twist")));
        if (!pool.twist)
            return std::nullopt;
    }
    if (!absent(object, QLatin1StringView("more"))) {
        pool.more = strings(object.value(QLatin1StringView("more")));
        if (!pool.more)
            return std::nullopt;
    }
    return pool;
}

std::optional<QHash<QString, Words::Pool>> poolsOf(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    QHash<QString, Words::Pool> out;
    out.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto pool = poolOf(*it);
        if (!pool)
            return std::nullopt;
        out.insert(it.key(), std::move(*pool));
    }
    return out;
}

QJsonArray arrayOf(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

QJsonObject objectOf(const QHash<QString, QString>& map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), *it);
    return object;
}

QJsonObject objectOf(const Words::Pool& pool)
{
    QJsonObject object{{QStringLiteral("en"), arrayOf(pool.en)}, {QStringLiteral("tr"), arrayOf(pool.tr)}};
    if (pool.twist) {
        QJsonArray twist;
        for (int index : *pool.twist)
            twist.append(index);
        object.insert(QStringLiteral("twist"), twist);
    }
    if (pool.more)
        object.insert(QStringLiteral("more"), arrayOf(*pool.more));
    return object;
}

// The optional keys both records share; false when one of them is there with another type.
template <typename Record>
bool readOptionals(const QJsonObject& object, Record& record)
{
    if (!absent(object, QLatin1StringView("language"))) {
        if (!object.value(QLatin1StringView("language")).isString())
            return false;
        record.language = object.value(QLatin1StringView("language")).toString();
    }
    if (!absent(object, QLatin1StringView("phrases"))) {
        record.phrases = textMap(object.value(QLatin1StringView("phrases")));
        if (!record.phrases)
            return false;
    }
    if (!absent(object, QLatin1StringView("said"))) {
        record.said = textMap(object.value(QLatin1StringView("said")));
        if (!record.said)
            return false;
    }
    if (!absent(object, QLatin1StringView("saidIn"))) {
        if (!object.value(QLatin1StringView("saidIn")).isString())
            return false;
        record.saidIn = object.value(QLatin1StringView("saidIn")).toString();
    }
    return true;
}

std::optional<QJsonObject> objectIn(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QString> textAt(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QDateTime Words::distantPast()
{
    // The earliest date the stored decks know, 0001-01-01 00:00:00 UTC.
    static const QDateTime at = reference().addSecs(-63114076800LL);
    return at;
}

QByteArray Words::Deck::toJson() const
{
    QJsonObject pools;
    for (auto it = this->pools.cbegin(); it != this->pools.cend(); ++it)
        pools.insert(it.key(), objectOf(*it));
    QList<int> sorted(buckets.cbegin(), buckets.cend());
    std::sort(sorted.begin(), sorted.end());
    QJsonArray bucketArray;
    for (int bucket : sorted)
        bucketArray.append(bucket);
    QJsonObject object{{QStringLiteral("version"), version},
                       {QStringLiteral("appsVersion"), appsVersion},
                       {QStringLiteral("dealt"), secondsOf(dealt)},
                       {QStringLiteral("buckets"), bucketArray},
                       {QStringLiteral("pools"), pools},
                       {QStringLiteral("build"), build}};
    if (language)
        object.insert(QStringLiteral("language"), *language);
    if (phrases)
        object.insert(QStringLiteral("phrases"), objectOf(*phrases));
    if (said)
        object.insert(QStringLiteral("said"), objectOf(*said));
    if (saidIn)
        object.insert(QStringLiteral("saidIn"), *saidIn);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Words::Deck> Words::Deck::fromJson(QByteArrayView json)
{
    const auto object = objectIn(json);
    if (!object)
        return std::nullopt;
    Deck deck;
    auto version = textAt(*object, QLatin1StringView("version"));
    auto appsVersion = textAt(*object, QLatin1StringView("appsVersion"));
    auto build = textAt(*object, QLatin1StringView("build"));
    auto dealt = dateOf(object->value(QLatin1StringView("dealt")));
    auto kept = ::buckets(object->value(QLatin1StringView("buckets")));
    auto pools = poolsOf(object->value(QLatin1StringView("pools")));
    if (!version || !appsVersion || !build || !dealt || !kept || !pools)
        return std::nullopt;
    deck.version = std::move(*version);
    deck.appsVersion = std::move(*appsVersion);
    deck.build = std::move(*build);
    deck.dealt = *dealt;
    deck.buckets = std::move(*kept);
    deck.pools = std::move(*pools);
    if (!readOptionals(*object, deck))
        return std::nullopt;
    return deck;
}

std::optional<Words::Dealt> Words::Dealt::fromJson(QByteArrayView json)
{
    const auto object = objectIn(json);
    if (!object)
        return std::nullopt;
    Dealt dealt;
    auto version = textAt(*object, QLatin1StringView("version"));
    auto appsVersion = textAt(*object, QLatin1StringView("appsVersion"));
    const QJsonValue made = object->value(QLatin1StringView("made"));
    const QJsonValue general = object->value(QLatin1StringView("general"));
    auto carried = ::buckets(object->value(QLatin1StringView("buckets")));
    auto pools = poolsOf(object->value(QLatin1StringView("pools")));
    if (!version || !appsVersion || !made.isDouble() || !general.isBool() || !carried || !pools)
        return std::nullopt;
    dealt.version = std::move(*version);
    dealt.appsVersion = std::move(*appsVersion);
    dealt.made = made.toDouble();
    dealt.general = general.toBool();
    dealt.buckets = std::move(*carried);
    dealt.pools = std::move(*pools);
    if (!readOptionals(*object, dealt))
        return std::nullopt;
    return dealt;
}
