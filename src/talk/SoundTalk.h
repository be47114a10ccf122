#pragma once
#include "talk/Talk.h"

#include <QString>

#include <optional>

class SoundWatch;
namespace platform {
class AppCategories;
}

// What the sound lines read besides the day records and the mascot's state, as it is at the call.
struct Talk::Hearing {
    const SoundWatch& watch;
    QString userName;                  // the settings' name of the user
    bool tracksApps = true;            // false: the app in front is not looked at
    std::optional<double> brightness;  // the display's, 0...1; nothing without a backlight
    std::optional<QString> frontApp;   // the desktop-file id of the app in front, when knowable
    platform::AppCategories& categories;
};
