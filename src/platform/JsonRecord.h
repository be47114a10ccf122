#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Reads one JSON object as a record, strictly: a required field must be there and not null; an
// optional one that is missing or null is absent; a value of the wrong type fails the record,
// optional or not, and so does a nested record that fails. Keys the record does not ask for are
// ignored. Integers are exact in 64 bits: a fraction, a value outside them or anything not a
// number fails. Each read gives a plain value to build the record from; ok() says at the end
// whether every read held.
//
//     JsonRecord r(value);
//     Thing thing{r.text("id"), r.optInteger("count")};
//     return r.ok() ? std::optional(thing) : std::nullopt;
class JsonRecord {
public:
    explicit JsonRecord(const QJsonValue& value) : m_object(value.toObject()), m_ok(value.isObject()) {}

    bool ok() const { return m_ok; }

    QString text(QStringView key) { return required(optText(key)); }
    std::optional<QString> optText(QStringView key);
    qint64 integer(QStringView key) { return required(optInteger(key)); }
    std::optional<qint64> optInteger(QStringView key);
    double number(QStringView key) { return required(optNumber(key)); }
    std::optional<double> optNumber(QStringView key);
    bool boolean(QStringView key) { return required(optBoolean(key)); }
    std::optional<bool> optBoolean(QStringView key);
    QStringList texts(QStringView key) { return required(optTexts(key)); }
    std::optional<QStringList> optTexts(QStringView key);
    // A nested object as it is, for the caller's own reader.
    std::optional<QJsonObject> optObject(QStringView key);

    // A nested record or a list of them, read by T::fromJson(const QJsonValue&).
    template <typename T>
    T record(QStringView key)
    {
        return required(optRecord<T>(key));
    }
    template <typename T>
    std::optional<T> optRecord(QStringView key)
    {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        std::optional<T> record = T::fromJson(value);
        m_ok = m_ok && record.has_value();
        return record;
    }
    template <typename T>
    QList<T> records(QStringView key)
    {
        return required(optRecords<T>(key));
    }
    template <typename T>
    std::optional<QList<T>> optRecords(QStringView key)
    {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isArray())
            return fail<QList<T>>();
        QList<T> list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue& item : array) {
            std::optional<T> record = T::fromJson(item);
            if (!record)
                return fail<QList<T>>();
            list.append(std::move(*record));
        }
        return list;
    }

    // A JSON number that is a whole number within 64 bits.
    static std::optional<qint64> exactInteger(const QJsonValue& value);

private:
    // The value under a key; undefined (absent) for a missing key and for null.
    QJsonValue present(QStringView key) const;
    template <typename T>
    std::optional<T> fail()
    {
        m_ok = false;
        return std::nullopt;
    }
    template <typename T>
    T required(std::optional<T> value)
    {
        if (!value) {
            m_ok = false;
            return T{};
        }
        return std::move(*value);
    }

    QJsonObject m_object;
    bool m_ok;
};
