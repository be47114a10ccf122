#pragma once
#include "sound/Chime.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
}

// The silence menu's content and what each entry does: end a running silence, silence everything
// for a chosen time, or switch the typing sounds or the notifications alone. Built afresh at every
// opening; keeps nothing between them.
class ShushMenuModel {
public:
    // The app's silence: when it ends, starting one and ending it.
    struct Silence {
        std::function<std::optional<QDateTime>()> until;
        // For so many minutes; nothing: the rest of the day.
        std::function<void(std::optional<int> minutes)> start;
        std::function<void()> end;
    };

    struct Services {
        Silence silence;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        std::function<void(Chime)> play;  // an interface sound, now
    };

    enum class Action { letTalk, timed, typingSounds, notifications };

    struct Entry {
        enum class Kind { button, text, separator, heading };
        Kind kind = Kind::button;
        Phrase title{""};
        Action action = Action::letTalk;
        int choice = -1;  // the timed entry's place in Shush::choices()
    };

    ShushMenuModel(const Services& services, QString name) : s(services), m_name(std::move(name)) {}

    // Top to bottom; `endTime` writes the silence's end in the menu's locale.
    QList<Entry> entries(const std::function<QString(const QDateTime&)>& endTime) const;
    void perform(const Entry& entry) const;

private:
    Services s;
    QString m_name;
};
