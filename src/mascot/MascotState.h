#pragma once
#include <QString>

#include <optional>

namespace platform {
class Defaults;
}
class Phrase;
class Translations;
class Words;

// How the mascot is doing at one moment: a plain value, built afresh wherever it is needed. States
// built directly (a friend's mascot, most notification pictures) start from these neutral values.
struct MascotState {
    enum class Mood { calm, typing, tired, exhausted, sleeping, celebrating };

    Mood mood = Mood::calm;
    int minutes = 0;       // the tiredness in minutes of work
    int streak = 0;        // days
    double fatigue = 0;    // 0 fresh, 0.75 tired, 1.0 a break is due; may pass 1.5
    bool glare = false;    // the screen is too bright for the hour
    bool dim = false;      // ... or too dark
    bool resting = false;  // idle for a few seconds
    bool lateNight = false;
    bool wakingUp = false;
    bool flagging = false;  // today's typing slower or sloppier than usual
    bool muted = false;
    int sulking = 0;        // 0 when not sulking
    double hurt = 0;        // 0 to 1
    double warmth = 0.5;    // 0 to 1
    bool forgaveLately = false;
    bool onCall = false;
    bool eyesShut = false;  // counting with its eyes closed, as in a game of hide and seek

    bool operator==(const MascotState&) const = default;

    // The one sentence about how the mascot is doing, starting with `name` as given; none when
    // there is nothing worth saying. Built in English, its key holding {0}, {1} for the values.
    std::optional<Phrase> status(const QString& name) const;
    // The same in the interface language, found anew at every call.
    std::optional<QString> line(const QString& name, const platform::Defaults& defaults, Translations& translations,
                                Words& words) const;
    // A short label of the mood ("watching you type", "tired, 83%") in the interface language.
    QString description(const platform::Defaults& defaults, Translations& translations, Words& words) const;
};
