#pragma once
#include "talk/Talk.h"

#include <QString>

#include <functional>
#include <optional>

class LidWatch;
namespace platform {
class PowerSource;
class SystemFacts;
}

// Where the facts of the moment come from besides the day store. A source left out keeps its
// facts at their defaults.
struct Talk::Facts::Sources {
    Language language = Language::english;  // the mascot's
    QString zoneId;                          // the clock's time zone, such as "Europe/Istanbul"
    QString ownAppId;                        // never the top app
    // A desktop entry's Name; none: the id stands for the name.
    std::function<std::optional<QString>(const QString& appId)> appName;
    const platform::PowerSource* power = nullptr;
    const platform::SystemFacts* system = nullptr;
    const LidWatch* lid = nullptr;
    bool darkMode = false;                   // the app's own shade
    std::function<Sensed()> senses;          // what the mascot senses now
    std::function<ComputerTalk::Facts()> mac;     // the computer's news facts
    // What the talk about the computer noticed, judged at the gathered moment.
    std::function<QStringList(const ComputerTalk::Facts&, const ComputerTalk::Moment&, const QDateTime&)> computerNoticed;

    // Lower-cased the Turkish way when the text holds one of İıŞşĞğ, else the English way.
    static QString lowerName(const QString& name);
    // The first source with a whole current charge and a full charge of at least 1: percent by
    // integer division, charging while on the charger. None without one.
    static std::optional<Facts::Battery> battery(const platform::PowerSource& power);
};
