#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QHash>

#include <mutex>

namespace platform {

namespace {

struct PlainKeys {
    std::mutex lock;
    QHash<QString, Defaults::Type> types;
};

PlainKeys& plainKeys()
{
    static PlainKeys keys;
    return keys;
}

} // namespace

void addPlainKey(const QString& name, Defaults::Type type)
{
    PlainKeys& keys = plainKeys();
    std::lock_guard guard(keys.lock);
    keys.types.insert(name, type);
}

std::optional<Defaults::Type> plainKeyType(const QString& name)
{
    PlainKeys& keys = plainKeys();
    std::lock_guard guard(keys.lock);
    const auto found = keys.types.constFind(name);
    return found == keys.types.cend() ? std::nullopt : std::optional(*found);
}

std::optional<Defaults::Type> Defaults::typeOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return Type::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: return Type::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return Type::Double;
    case QMetaType::QString: return Type::String;
    case QMetaType::QDateTime: return value.toDateTime().isValid() ? std::optional(Type::Date) : std::nullopt;
    case QMetaType::QByteArray: return Type::Data;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        for (const QVariant& item : value.toList())
            if (!typeOf(item))
                return std::nullopt;
        return Type::Array;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (!typeOf(it.value()))
                return std::nullopt;
        return Type::Dictionary;
    }
    default: return std::nullopt;
    }
}

bool Defaults::contains(const QString& key) const
{
    std::shared_lock guard(m_lock);
    return m_values.contains(key);
}

QVariant Defaults::value(const QString& key) const
{
    std::shared_lock guard(m_lock);
    return m_values.value(key);
}

QStringList Defaults::keys() const
{
    std::shared_lock guard(m_lock);
    return m_values.keys();
}

QVariantMap Defaults::all() const
{
    std::shared_lock guard(m_lock);
    return m_values;
}

void Defaults::replaceAll(QVariantMap values)
{
    std::unique_lock guard(m_lock);
    m_values = std::move(values);
}

bool Defaults::set(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    const auto type = typeOf(value);
    if (!type)
        return false;
    QVariant normal = value;
    if (*type == Type::Integer)
        normal = QVariant(value.toLongLong());
    else if (*type == Type::Double)
        normal = QVariant(value.toDouble());
    else if (*type == Type::Array)
        normal = QVariant(value.toList());
    {
        std::shared_lock guard(m_lock);
        const auto old = m_values.constFind(key);
        if (old != m_values.cend() && old->typeId() == normal.typeId() && *old == normal)
            return true;
    }
    // Values are written on the main thread only: nothing changes between the look and the write.
    if (!admits(key, normal))
        return false;
    {
        std::unique_lock guard(m_lock);
        m_values.insert(key, normal);
    }
    stored();
    emit changed(key);
    return true;
}

void Defaults::remove(const QString& key)
{
    {
        std::unique_lock guard(m_lock);
        if (m_values.remove(key) == 0)
            return;
    }
    stored();
    emit changed(key);
}

std::optional<bool> Defaults::boolValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> Defaults::integer(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<double> Defaults::number(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> Defaults::string(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QDateTime> Defaults::date(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return v.toDateTime();
}

std::optional<QByteArray> Defaults::data(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantList> Defaults::array(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return v.toList();
}

std::optional<QVariantMap> Defaults::dictionary(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

} // namespace platform
