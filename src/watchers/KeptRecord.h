#pragma once
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// What the night and update watchers share: a record kept as JSON data under one key of the user
// defaults, and delayed work on the main thread.
namespace KeptRecord {

using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

// The stored record, or the empty one when there is none or it does not read as a whole.
template <typename Saved>
Saved restore(const platform::Defaults* defaults, const platform::DefaultsKey<QByteArray>& key)
{
    if (defaults) {
        if (const auto data = defaults->find(key)) {
            if (std::optional<Saved> saved = Saved::decode(*data))
                return std::move(*saved);
        }
    }
    return Saved{};
}

// A record that could not be written leaves the last good one in place.
inline void store(platform::Defaults* defaults, const platform::DefaultsKey<QByteArray>& key, const QByteArray& data)
{
    if (defaults && !data.isEmpty())
        defaults->set(key, data);
}

// `later` as given, or a main-thread timer that goes with `context`.
inline Later orTimer(Later later, QObject* context)
{
    if (later)
        return later;
    return [context](std::chrono::milliseconds delay, std::function<void()> work) {
        QTimer::singleShot(delay, context, std::move(work));
    };
}

} // namespace KeptRecord
