#pragma once
#include "activity/SleepWindow.h"
#include "mascot/MascotFeelings.h"
#include "talk/ComputerTalk.h"
#include "talk/SenseLines.h"
#include "talk/Senses.h"
#include "text/Language.h"
#include "text/Lines.h"
#include "watchers/DeviceWatch.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppInfo;
class KeyHistory;
class MascotMemory;
class Phrase;
class Words;
struct MascotState;
namespace platform {
class AppCategories;
class Clock;
class Defaults;
class Random;
class Workspace;
}

// What the mascot senses of the computer and its one line about a device event: a camera coming
// on or going off, the charger, a low, full or held battery, heat and power saving. Every line is a
// keyed line of the data tables; the builders only offer lines, the pool draws one. Main thread.
class SenseTalk {
public:
    using Senses = talk::Senses;
    using Heavy = talk::Heavy;
    using Pool = ComputerTalk::Pool;
    using What = DeviceWatch::News::What;

    // What the snapshot reads of the app model.
    struct Model {
        double fatigue = 0;
        std::optional<double> brightness;
        std::optional<QDateTime> sessionStart;
        bool resting = false;
        std::optional<SleepWindow> sleepWindow;
    };
    enum class Touch { battery, charger, camera, heat };

    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        const platform::Defaults& defaults;  // the mascot's language
        Words& words;
        MascotMemory& memory;
        const Lines::WorkdayOnly& workdayOnly;
        DeviceWatch* device = nullptr;
        const SoundWatch* sound = nullptr;
        const platform::Workspace* workspace = nullptr;
        platform::AppCategories* categories = nullptr;  // an unaliased app's kind
        const AppInfo* appInfo = nullptr;                // the app's display name; none: its id
        std::function<std::optional<Model>()> model = {};
        std::function<bool()> tracksApps;            // whether apps are counted
        std::function<MascotCharacter()> character;  // the user's mascot
    };

    explicit SenseTalk(Services services) : s(std::move(services)) {}

    // The snapshot of now; every source that is missing leaves its fields at their defaults.
    Senses gather(const KeyHistory& history, const QDateTime& now) const;
    // The waiting device event, taken once, answered with one line recorded as said; nothing when
    // no fresh event waits or no line fits (the event is gone either way).
    std::optional<QString> sensed(const KeyHistory& history, const MascotState& state, const QDateTime& now);
    // The minutes of use and the battery lost during a camera session that just ended; nothing for a
    // session that began on an earlier day.
    void stretchOf(const CameraUse& use, const KeyHistory& history, const QDateTime& now, Senses& senses) const;
    // One line for an event, seen with the mascot's own tiredness.
    std::optional<QString> reaction(const What& what, const Senses& senses, const MascotState& state);

    // ---- The builders; each only appends to the pool, in table order
    void cameraOn(const CameraUse& use, const Senses& senses, const MascotState& state, Pool& pool) const;
    void cameraOff(const CameraUse& use, const std::optional<CameraUse>& before, const Senses& senses,
                   Pool& pool) const;
    void cameraFlicker(int times, const Senses& senses, Pool& pool) const;
    void pluggedIn(const PowerState& power, std::optional<int> watts, std::optional<double> onBattery,
                   const Senses& senses, const MascotState& state, Pool& pool) const;
    void unplugged(const PowerState& power, std::optional<double> charged, bool wasHeld, const Senses& senses,
                   Pool& pool) const;
    void low(int level, int percent, const Senses& senses, const MascotState& state, Pool& pool) const;
    void full(std::optional<int> from, std::optional<double> after, const Senses& senses, const MascotState& state,
              Pool& pool) const;
    void held(int percent, const Senses& senses, Pool& pool) const;
    void weakCharger(std::optional<int> watts, const Senses& senses, Pool& pool) const;
    void hot(int celsius, const Senses& senses, Pool& pool) const;
    void thermal(DeviceWatch::Thermal state, const Senses& senses, const MascotState& mascot, Pool& pool) const;
    void lowPower(bool on, const Senses& senses, const MascotState& state, Pool& pool) const;

    // ---- What the mascot noticed; each builder appends its lines to the list, in table order
    // The day's camera sessions against yesterday's and the week's.
    void noticedCamera(const Senses& senses, QStringList& lines) const;
    // The battery's health, cycles and temperature, the heat and power saving.
    void noticedBattery(const Senses& senses, QStringList& lines) const;
    // How long the charger has been in or out, the drain and what the battery will last.
    void noticedPower(const Senses& senses, QStringList& lines) const;
    // The character's touch for the moment: the camera, the heat, the charger or a low battery.
    std::optional<QString> noticedTouch(const Senses& senses) const;
    // Up to four of all these lines, none said lately, in random order. Records nothing.
    QStringList noticed(const Senses& senses) const;

    // The character's own line for a situation, not said lately; nothing when none is left.
    std::optional<QString> touch(Touch situation, const Senses& senses) const;
    // Lines about what the computer sensed during a call just ended, each offered through `fits`
    // with its Turkish text, in order; nothing for a call shorter than a minute.
    using Offer = std::function<void(const Phrase& english, const QString& turkish)>;
    void afterCall(const SoundWatch::Call& call, const MascotState& state, const Offer& fits) const;
    // Half the times it is asked while the camera runs, a line to whisper; not recorded as said.
    std::optional<QString> cameraWhisper() const;
    // The line for a stage of making up; nothing when none of the stage's lines has a text.
    std::optional<QString> makingUp(const MascotFeelings::MakingUp& stage) const;
    // The time together in words ("for over a year"); never nothing, perhaps empty.
    QString together(int days) const;

    // The condition ids a builder's groups may name, each with whether it holds; for the builders
    // and for the tests that hold the tables to them.
    using When = QHash<QString, bool>;
    using Value = std::function<std::optional<QString>(const QString&)>;

    Language language() const;

private:
    // Every line of every group whose condition holds, in order; a line the language has no text for,
    // or whose value is unknown, is left out.
    void offer(const QString& table, const When& when, const Value& value, Pool& pool) const;
    // The same onto a list of lines.
    void note(const QString& table, const When& when, const Value& value, QStringList& lines) const;
    // The same, each line handed over with its values for the English and the Turkish text.
    using Sink = std::function<void(const SenseLines::Group&, const SenseLines::Line&, const QStringList& values,
                                    const QStringList& turkishValues)>;
    void each(const QString& table, const When& when, const Value& value, const Sink& sink) const;
    // A line of a table in the mascot's language, filled with its values.
    std::optional<QString> say(const SenseLines::Line& line, const QStringList& values,
                               const QStringList& turkishValues) const;
    // The values every builder may name: the clock time, the screen, the tiredness, the app...
    std::optional<QString> common(const QString& id, const Senses& senses) const;
    QString spoken(int minutes) const;
    // One of the lines, drawn uniformly; nothing for none.
    std::optional<QString> drawOne(const QStringList& lines) const;
    void addTouch(Touch situation, const Senses& senses, Pool& pool) const;

    Services s;
};
