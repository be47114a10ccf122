#pragma once
#include <QHash>
#include <QString>
#include <QVariantMap>

namespace platform::native {

// A service's properties as its change signals told them, for reads that cross them: a read is
// asked for at a moment (`now()`), and its answer is stale for every property a signal told after
// that moment. The answer may arrive after such a signal, and must not put back the older value.
class ToldProperties {
public:
    quint64 now() const { return m_clock; }

    void told(const QString& name) { m_lastTold.insert(name, ++m_clock); }
    void told(const QVariantMap& changed)
    {
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            told(it.key());
    }

    bool stale(const QString& name, quint64 askedAt) const { return m_lastTold.value(name) > askedAt; }

    // The answer to a read asked for at `askedAt`, without what has gone stale since.
    QVariantMap fresh(QVariantMap answer, quint64 askedAt) const
    {
        answer.removeIf([&](const auto& property) { return stale(property.key(), askedAt); });
        return answer;
    }

private:
    quint64 m_clock = 0;
    QHash<QString, quint64> m_lastTold;
};

} // namespace platform::native
