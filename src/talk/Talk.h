#pragma once
#include "catalog/MascotCharacter.h"
#include "talk/ComputerTalk.h"
#include "talk/Senses.h"
#include "text/Language.h"
#include "text/Lines.h"
#include "watchers/LidWatch.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace platform {
class Random;
}
class Fmt;
class MascotMemory;
class SenseTalk;
struct SleepWindow;
class KeyHistory;
class Words;
struct MascotState;
struct SoundOutput;

// The talk engine: picks and words the mascot's chat lines.
class Talk {
public:
    class AppKind;    // talk/AppKind.h
    struct Senses;    // talk/Today.h
    struct Today;     // talk/Today.h
    struct Calendar;  // talk/Calendar.h
    struct Hearing;   // talk/SoundTalk.h

    // The tone of the moment, drawn from the mascot's state. Every per-tone table lists its
    // values in this order.
    enum class Tone { fresh, busy, tired, wrecked, party, late };
    static constexpr int toneCount = 6;
    // What a chat line may be about, in the order of the list of all topics.
    enum class Topic {
        status, water, kindness, letGo, cosmos, noticed, musings, cheer, body, code, memory, persona, game,
        situation, occasion, trivia, insight, apps, sound, social, offline, rhythm, local,
    };
    static constexpr int topicCount = 23;

    // The tone of a state, first rule that holds: celebrating is party; fatigue of 1.5 or more
    // while awake is wrecked; tired is tired and exhausted wrecked; late night is late; typing is
    // busy; else fresh. A sleeping mascot is therefore late or fresh.
    static Tone tone(const MascotState& state);

    // What the mascot senses at the moment; the talk about the senses fills it in.
    using Sensed = talk::Senses;  // talk/Senses.h
    using Heavy = talk::Heavy;

    // The facts of the moment the rule tables read; each starts at its default until gathered.
    struct Facts {
        struct Battery {
            int percent = 0;
            bool charging = false;
            bool operator==(const Battery&) const = default;
        };
        struct TopApp {
            QString name;  // lower case
            qint64 seconds = 0;
            bool operator==(const TopApp&) const = default;
        };
        qint64 keys = 0;
        qint64 backspaces = 0;
        qint64 undos = 0;
        qint64 copies = 0;
        qint64 pastes = 0;
        qint64 saves = 0;
        qint64 switches = 0;
        qint64 peak = 0;
        qint64 clicks = 0;
        std::optional<int> wpm;
        std::optional<int> usualWPM;
        qint64 fastestWPM = 0;
        std::optional<double> accuracy;
        qint64 madeUp = 0;
        qint64 robotic = 0;
        std::optional<TopApp> topApp;
        std::optional<QString> city;  // lower case
        std::optional<Battery> battery;
        std::optional<Sensed> senses;
        int upDays = 0;   // whole days since start-up; 0 when unknown
        int openApps = 0;
        std::optional<qint64> freeGB;
        std::optional<QString> macName;  // the computer's name, lower-cased
        ComputerTalk::Facts mac;
        QStringList computerNoticed;  // the computer's noticed lines, at most two per topic
        int hour = 12;
        int minute = 0;
        int weekday = 2;  // 1 Sunday ... 7 Saturday
        bool darkMode = false;
        std::optional<int> lidAngle;
        std::optional<int> lidUsual;
        std::optional<LidWatch::Day> lidDay;  // today's lid log, when the watcher's day is today
        int lidStill = 0;

        struct Sources;  // talk/FactsSources.h
        // The day's facts from the store and the computer; every read that fails keeps its default.
        static Facts gather(const KeyHistory& history, const QDateTime& now, const Sources& sources);
        // The city of a time zone id: its last piece, "_" as spaces, lower case; in Turkish the
        // Turkish name of a few cities. None for an id with fewer than two pieces.
        static std::optional<QString> cityOf(const QString& zoneId, Language language);
    };

    // A character's voice: one source for any moment and one for each of three moods.
    struct Persona {
        Lines any;
        std::optional<Lines> tired;  // tired and wrecked
        std::optional<Lines> late;
        std::optional<Lines> party;
    };
    using Personas = std::array<std::optional<Persona>, Mascot::characterCount>;

    // A keyed line of a rule table: the rule that says it, the deck key of its English text (and of
    // its translations) and the deck key of its Turkish text.
    struct LinePair {
        const char* rule;
        const char* key;
        const char* turkish;
    };

    // How a rule table words its lines: in the mascot's language, from the deck, with the numbers
    // written the interface language's way.
    struct Voice {
        Language language;
        Words& words;
        const Fmt& fmt;
    };

    // Every remark that fits the day so far, in rule order; a line the language has no text for
    // is left out. `now` is the clock's local time; the facts are the caller's. Reads only.
    static QStringList situations(const KeyHistory& history, const QDateTime& now, const Senses& senses,
                                  const Facts& facts, const Voice& voice);
    static QStringList situations(const Today& today, const Facts& facts, const QDateTime& now, const Voice& voice);
    static std::span<const LinePair> situationLines();

    // The lines of the moment's occasions (dates, clock times, the moon, a clock change, days since
    // the first record); the chat adds the named local days (LocalTalk). `now` carries the clock's time zone;
    // `region` is Calendar::localRegion() in the app. Reads only; no chance involved.
    static QStringList occasions(const KeyHistory& history, const QDateTime& now, const QString& region,
                                 const Voice& voice);
    static QStringList occasions(const Calendar& calendar, const Voice& voice);
    static std::span<const LinePair> occasionLines();

    // Every remark about the sound output, late and early listening, a long silence, the day's
    // listening and its calls, in rule order; nothing at all during a call. Reads only.
    static QStringList sounds(const KeyHistory& history, const MascotState& state, const QDateTime& now,
                              const Hearing& hearing, const Voice& voice);
    static std::span<const LinePair> soundLines();
    // The lower-cased name of whoever the device seems to belong to ("Ayşe's AirPods"); nothing
    // when the name says no owner or names the user.
    static std::optional<QString> someoneElses(const SoundOutput& output, const QString& userName);

    // The lines about the lid's angle of the moment and today's lid log, in rule order; none
    // without a lid sensor.
    static QStringList lid(const Facts& facts, const Voice& voice);
    static std::span<const LinePair> lidLines();

    // A character's lines for a squeezed and for an opened lid.
    struct LidPersona {
        Lines squeezed;
        Lines opened;
    };
    using LidPersonas = std::array<LidPersona, Mascot::characterCount>;
    // Every character's lid lines over a deck; the Turkish texts are looked up when resolved.
    static LidPersonas lidPersonas(Words& words);
    // Their keys: "razare.squeezed", "razare.opened"...; knox's opened line has no English key.
    static std::span<const LinePair> lidPersonaLines();

    // Seconds after midnight as "07:05"; a count past a day wraps around.
    static QString clockText(qint64 secondOfDay);

    // A duration as the mascot says it: under an hour "{0} minutes" (every count below 60 takes the
    // plural), else the nearest whole hour, a half going up: "an hour" or "{0} hours"; in Turkish the
    // number and " dakika" or " saat". Plain digits in every language; the English text whenever
    // the language gives nothing.
    static QString spoken(int minutes, Language language, Words& words);

    // ---- The chat line choice and its rule lines

    // A uniform pick among the candidates not said lately, else among all; none for no candidates.
    static std::optional<QString> fresh(const QStringList& candidates, const QStringList& said,
                                        platform::Random& random);
    // A uniform pick among the candidates not said lately; none when every one was.
    static std::optional<QString> unsaid(const QStringList& candidates, const QStringList& said,
                                         platform::Random& random);

    // Whether a minute of the day lies from one hour up to just under eight after the learned
    // bedtime; true while no window of at least four nights is known.
    static bool pastYourBedtime(int minute, const std::optional<SleepWindow>& window);

    // The hurt lines for a hurt level and the fond lines; the talk about the senses words them.
    static Lines hurtLines(double hurt);
    static Lines fondLines();
    // The same, their Turkish texts read from the deck when they are resolved (talk/SenseFeelings.cpp):
    // one set above a hurt of 0.35 and another at or below it.
    static Lines hurtLines(double hurt, Words& words);
    static Lines fondLines(Words& words);
    // Up to four lines, none said lately and in random order, about what the mascot senses in the
    // facts' snapshot; none without a snapshot or without the talk about the senses.
    static QStringList sensesNoticed(const Facts& facts, const SenseTalk* senses);

    // Every line about what the mascot noticed in the day, in rule order, with the senses', the
    // computer's and the lid's noticed lines among them.
    static QStringList noticed(const Facts& facts, const Voice& voice, const SenseTalk* senses = nullptr);
    static std::span<const LinePair> noticedLines();

    // What the game lines read of the wallet and the collection.
    struct Game;  // talk/GameLines.h
    static QStringList gameLines(const Game& game, const Voice& voice);
    static std::span<const LinePair> gameLinesTable();

    // Yesterday's and earlier today's events and records; `calls` is today's count of calls,
    // `window` the learned sleep window (for the bedtime test).
    struct Recall;  // talk/Remembered.h
    static QStringList remembered(const Recall& recall, const Voice& voice);
    static std::span<const LinePair> rememberedLines();

    // The lines about typing against the sleep rhythm, with the weight of their topic.
    struct Rhythm {
        QStringList lines;
        double weight = 0;
    };
    // What they read of the app model: the typing fingers, the learned window and the last sleep.
    struct Body;  // talk/Rhythm.h
    static Rhythm rhythm(const Body* body, const QDateTime& now, const Voice& voice);
    static std::span<const LinePair> rhythmLines();

    // Every character's voice, all of them named pools of the deck ("persona.razare.late").
    static const Personas& personas();
    // The source a character speaks from in a tone: in a mood, its mood pool seven times in ten
    // and its general pool otherwise; fresh and busy never draw. Nothing for a character without
    // a voice. The mood pool is chosen before it is resolved: when it has no lines, that turn is silent.
    static std::optional<Lines> persona(MascotCharacter character, Tone tone, platform::Random& random,
                                        const Personas& table = personas());

    // Lines about what the computer sensed during a call just ended, each offered through `fits`
    // with its Turkish text; and a whisper while the camera is in use. Both say nothing until the
    // talk about calls and cameras comes (talk/CallTalk.cpp).
    using Offer = std::function<void(const Phrase& english, const QString& turkish)>;
    static void afterCall(const SoundWatch::Call& call, const MascotState& state, const Offer& fits);
    static std::optional<QString> cameraWhisper();
};
