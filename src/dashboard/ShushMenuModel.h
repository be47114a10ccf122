#pragma once
#include "sound/Chime.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class Defaults;
}

// The silence menu's content and what each entry does: end a running silence, silence everything
// for a chosen time, or switch the typing sounds or the notifications alone. Its entries are read
// afresh at every opening; starting and ending the silence are requests, answered where the menu
// is made (app/ViewSources).
class ShushMenuModel final : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<std::optional<QDateTime>()> until;  // when the app's silence ends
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

    ShushMenuModel(const Services& services, QString name, QObject* parent = nullptr)
        : QObject(parent), s(services), m_name(std::move(name))
    {
    }

    // Top to bottom; `endTime` writes the silence's end in the menu's locale.
    QList<Entry> entries(const std::function<QString(const QDateTime&)>& endTime) const;
    void perform(const Entry& entry);

signals:
    void silenceRequested(std::optional<int> minutes);  // nothing: the rest of the day
    void silenceEndRequested();

private:
    Services s;
    QString m_name;
};
