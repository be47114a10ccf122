#pragma once
#include "platform/Notifications.h"
#include "text/Phrase.h"

#include <QList>

namespace platform {
class Defaults;
}

// What is still missing of the grants and settings the app depends on.
struct MissingPermissions {
    bool keyboard = false;
    bool notifications = false;
    bool launchAtLogin = false;
    bool perApp = false;
    bool dimming = false;
    bool screenRecording = false;
    int count() const
    {
        return int(keyboard) + int(notifications) + int(launchAtLogin) + int(perApp) + int(dimming)
               + int(screenRecording);
    }
    bool operator==(const MissingPermissions&) const = default;

    // What the desktop allows the app, as the model last read it.
    struct Facts {
        bool hasPermission = false;  // keys can be read
        platform::Notifications::Authorization notifications = platform::Notifications::Authorization::notDetermined;
        bool launchesAtLogin = false;
        bool brightnessKnown = false;  // the display's brightness can be set
        bool screenRecordingAllowed = false;
        bool operator==(const Facts&) const = default;
    };

    // The settings card, its warning and the gear's badge all judge by this one rule.
    static MissingPermissions of(const platform::Defaults& defaults, const Facts& facts);
    // Any of the reminders that reach the user as notifications is on.
    static bool remindersOn(const platform::Defaults& defaults);

    // The warning card's title and its sentences, each rendered on its own and joined with spaces.
    Phrase title() const;
    QList<Phrase> detail() const;
};
