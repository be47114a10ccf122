#pragma once
#include "mascot/MascotState.h"

#include <QDateTime>

#include <functional>
#include <optional>

class QObject;

// What the header row reads of the app's model and asks of it, beside its mind; filled by the
// composition root.
struct HeaderSources {
    std::function<MascotState(const QDateTime& at)> state;  // the mascot's state at a moment
    std::function<std::optional<QDateTime>()> mutedUntil;
    std::function<void()> endMute;
    // Calls `again` on every change of the model, while `context` lives.
    std::function<void(QObject* context, std::function<void()> again)> changes;
};
