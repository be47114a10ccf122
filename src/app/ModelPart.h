#pragma once
#include <QDateTime>
#include <QObject>

#include <limits>

// A piece of the central model's published state. A field notifies through `changed()` only
// when the new value differs from the stored one, so the once-a-second heartbeat can assign freely.
class ModelPart : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Seconds from `from` to `to`; an invalid `from` is the distant past.
    static double since(const QDateTime& from, const QDateTime& to)
    {
        if (!from.isValid())
            return std::numeric_limits<double>::infinity();
        return double(from.msecsTo(to)) / 1000.0;
    }

signals:
    void changed();

protected:
    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }
};
