#pragma once
#include <QDateTime>
#include <QObject>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

// A piece of the central model's published state. A field notifies through `changed()` only
// when the new value differs from the stored one, so the once-a-second heartbeat can assign freely.
class ModelPart : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // How a view that may not know the parts follows some of them: `changed` is connected, for
    // the receiver's life, to each part's own change.
    using Follow = std::function<void(QObject* receiver, std::function<void()> changed)>;
    static Follow follow(std::vector<const ModelPart*> parts)
    {
        return [parts = std::move(parts)](QObject* receiver, const std::function<void()>& changed) {
            for (const ModelPart* part : parts)
                QObject::connect(part, &ModelPart::changed, receiver, changed);
        };
    }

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
    // Empties an optional without building an empty one to compare with (g++ warns on that copy).
    template <typename T>
    void clear(std::optional<T>& field)
    {
        if (!field)
            return;
        field.reset();
        emit changed();
    }
};
