#pragma once
#include "mascot/MascotCharacter.h"
#include "text/Language.h"
#include "text/Lines.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Random;
}
class Words;

// The talk engine: picks and words the mascot's chat lines.
class Talk {
public:
    class AppKind;  // talk/AppKind.h
    struct Today;   // talk/Today.h

    // The tone of the moment, drawn from the mascot's state.
    enum class Tone { fresh, busy, tired, wrecked, party, late };

    // The facts of the moment the rule tables read; each starts at its default until gathered.
    struct Facts {
        struct Battery {
            int percent = 0;
            bool charging = false;
            bool operator==(const Battery&) const = default;
        };
        int hour = 0;
        int minute = 0;
        int weekday = 1;  // 1 Sunday ... 7 Saturday
        std::optional<Battery> battery;
        int upDays = 0;   // whole days since start-up; 0 when unknown
        int openApps = 0;
        std::optional<qint64> freeGB;
        std::optional<QString> macName;  // the computer's name, lower-cased
        bool darkMode = false;
        std::optional<int> lidAngle;
        std::optional<int> lidUsual;
        int lidStill = 0;
    };

    // A character's voice: one source for any moment and one for each of three moods.
    struct Persona {
        Lines any;
        std::optional<Lines> tired;  // tired and wrecked
        std::optional<Lines> late;
        std::optional<Lines> party;
    };
    using Personas = std::array<std::optional<Persona>, Mascot::characterCount>;

    // A duration as the mascot says it: under an hour "{0} minutes" (every count below 60 takes the
    // plural), else the nearest whole hour, a half going up: "an hour" or "{0} hours"; in Turkish the
    // number and " dakika" or " saat". Plain digits in every language; the English text whenever
    // the language gives nothing.
    static QString spoken(int minutes, Language language, Words& words);

    // Every character's voice, all of them named pools of the deck ("persona.razare.late").
    static const Personas& personas();
    // The source a character speaks from in a tone: in a mood, its mood pool seven times in ten
    // and its general pool otherwise; fresh and busy never draw. Nothing for a character without
    // a voice. The mood pool is chosen before it is resolved: when it has no lines, that turn is silent.
    static std::optional<Lines> persona(MascotCharacter character, Tone tone, platform::Random& random,
                                        const Personas& table = personas());
};
