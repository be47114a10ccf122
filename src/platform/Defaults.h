#pragma once
#include <QDateTime>
#include <QObject>
#include <QVariant>

#include <optional>
#include <shared_mutex>
#include <type_traits>

namespace platform {

template <typename T>
struct DefaultsKey;

// The user-defaults store: small values under lowerCamelCase keys that keep their type, so that
// a value of the wrong type can read as absent. This class keeps them in memory (tests use it as
// it is); the Linux backend adds the file behind it. Values are written on the main thread and may
// be read from any thread (texts are rendered from any thread in the interface language).
class Defaults : public QObject {
    Q_OBJECT
public:
    enum class Type { Bool, Integer, Double, String, Date, Data, Array, Dictionary };

    using QObject::QObject;

    bool contains(const QString& key) const;
    QVariant value(const QString& key) const;  // invalid when absent
    QStringList keys() const;

    // Stores a value of one of the types above (arrays and dictionaries of them too); an invalid
    // QVariant removes the key. Returns false, storing nothing, for a value of any other type or
    // one the backend cannot keep.
    bool set(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Typed reads: nothing when the key is absent or holds another type.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> number(const QString& key) const;  // a double, or an integer as a double
    std::optional<QString> string(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;

    // Typed reads and writes through the key table (platform/DefaultsKey.h): `find` gives nothing
    // when the key is absent or holds another type, `get` the key's default then.
    template <typename T>
    std::optional<T> find(const DefaultsKey<T>& key) const;
    template <typename T>
    T get(const DefaultsKey<T>& key) const;
    template <typename T>
    bool set(const DefaultsKey<T>& key, const std::type_identity_t<T>& value);
    template <typename T>
    void remove(const DefaultsKey<T>& key);

    static std::optional<Type> typeOf(const QVariant& value);

signals:
    void changed(const QString& key);

protected:
    virtual void stored() {}  // after every change; a backend schedules its save here
    // Whether a change may be stored; a backend that cannot keep it refuses it (and says why).
    virtual bool admits(const QString& /*key*/, const QVariant& /*value*/) { return true; }
    void replaceAll(QVariantMap values);
    QVariantMap all() const;

private:
    mutable std::shared_mutex m_lock;
    QVariantMap m_values;
};

} // namespace platform
