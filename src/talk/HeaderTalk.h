#pragma once
#include "activity/SleepWindow.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "economy/Payout.h"
#include "mascot/MascotChat.h"
#include "mascot/MascotState.h"
#include "mascot/Shush.h"
#include "talk/ChatMood.h"
#include "talk/FactsSources.h"
#include "talk/WelcomeBack.h"
#include "text/Lines.h"
#include "watchers/LidWatch.h"
#include "watchers/ScreenDimmer.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Inventory;
class ComputerTalk;
class KeyHistory;
class KeyStore;
class MascotFeelings;
class MascotMemory;
class MascotNews;
class Reaction;
class SaidLately;
class TalkEngine;
class WeekdayWords;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// What the mascot of the dashboard header says: for a turn of the speaking loop or a cue, which of
// the news waiting wins, or a chat line; the answer to a tap; the noise of a silence. It takes the
// news it tells and records the lines it gives; when a line shows, for how long and how it sounds
// is the header's. One for each header; main thread only.
class HeaderTalk {
public:
    // A return to the keys after a rest, and a mute that ended, as the app hands them over.
    struct Return {
        QDateTime at;
        double seconds = 0;
        bool said = false;
    };
    struct Unmuted {
        int minutes = 0;
        int level = 0;  // the table of its length
    };

    // The app's state of the moment and its news, from the model's parts (app/HeaderWiring); each
    // `take` hands a piece over once.
    class Model {
    public:
        virtual ~Model() = default;
        virtual MascotState state(const QDateTime& at) const = 0;
        virtual std::optional<QDateTime> mutedUntil() const = 0;
        virtual bool onCall() const = 0;
        virtual std::optional<Return> returned() const = 0;
        virtual std::optional<Return> takeReturn(double withinSeconds) = 0;
        virtual std::optional<Unmuted> takeUnmuted() = 0;
        virtual std::optional<SoundWatch::News> soundNews() const = 0;
        virtual std::optional<SoundWatch::News> takeSoundNews(bool call) = 0;
        virtual std::optional<LidWatch::News> lidNews() const = 0;
        virtual std::optional<LidWatch::News> takeLidNews() = 0;
        virtual bool dimNoteWaits() const = 0;
        virtual std::optional<ScreenDimmer::Report> takeDimNote() = 0;
        virtual bool flashNoteWaits() const = 0;
        virtual std::optional<int> takeFlashNote() = 0;
        virtual int sulkLevel(const QDateTime& at) const = 0;
        virtual void endSulk() = 0;
        virtual double freshness() const = 0;
        virtual std::optional<SleepWindow> sleepWindow() const = 0;
        // When the computer's newest news came.
        virtual std::optional<QDateTime> computerNewsAt() const = 0;
    };

    // The notices' wording that the bubble borrows, in the mascot's voice; `name` is the mascot's.
    class Notices {
    public:
        virtual ~Notices() = default;
        // The mascot's one sentence about how it is; `bedtime` in minutes after midnight when known.
        virtual QString status(const MascotState& state, const QString& name, const QDateTime& now,
                               std::optional<int> bedtime) = 0;
        virtual QString rested(const QString& name, int hours) = 0;
        virtual QString dimmed(const QString& name, const ScreenDimmer::Report& note) = 0;
        virtual QString softened(const QString& name, int count) = 0;
        virtual QString points(const QString& name, const Payout& payout) = 0;
    };

    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        const platform::Defaults& defaults;  // the mascot's language
        Words& words;
        const Lines::WorkdayOnly& workdayOnly;
        MascotMemory& memory;
        MascotFeelings& feelings;
        MascotNews& news;
        Inventory& inventory;
        KeyStore& store;            // its speed news
        const KeyHistory& history;  // over `store`
        const SoundWatch& sound;  // whether the call going on is recorded
        Reaction& reaction;
        TalkEngine& talk;
        const WeekdayWords& weekdays;
        SaidLately& weekdaySaid;  // the weekday lines said lately, shared by every header of a run
        ComputerTalk& computer;
        Notices& notices;
        Model& model;
        // The character shown and heard: the chosen one while it is owned, else razare.
        std::function<MascotCharacter()> character;
        // Where the chat's facts of the moment come from; without it, the stored days alone.
        std::function<Talk::Facts::Sources()> factsSources = {};
        // When the newest device news came; none without a device watcher.
        std::function<std::optional<QDateTime>()> deviceNewsAt = {};
    };

    // A line to say, with the act the mascot plays as it comes and whether the coins ring first.
    struct Line {
        Line(QString text = {}, std::optional<MascotAct> act = std::nullopt, bool coins = false)  // NOLINT: a text is a line
            : text(std::move(text)), act(act), coins(coins)
        {
        }
        QString text;
        std::optional<MascotAct> act;
        bool coins = false;
        bool operator==(const Line&) const = default;
    };

    // The moment a line is asked for.
    struct Moment {
        std::optional<QString> cue;  // none: a turn of the speaking loop
        bool chatty = false;         // the loop's periodic turns, behind the shorter silence
        bool bubbleUp = false;       // a line is showing
        bool modalUp = false;        // a card covers the window
        QDateTime lastSpoke;         // when the last line came
    };

    // When each kind of news waiting came (for the notes, whether one waits), for the header's
    // watches.
    struct Waiting {
        bool muted = false;
        std::optional<QDateTime> returned;
        bool dimNote = false;
        bool flashNote = false;
        std::optional<QDateTime> sound, lid, computer, speed, device, news;
    };

    static constexpr double tapsKept = 12;      // seconds
    static constexpr double cueCoolDown = 900;  // seconds between chat lines on one cue or lid kind
    static constexpr double returnWithin = 600;  // seconds a return waits for its welcome
    static constexpr int weekdaySaidKept = 12;   // weekday lines said lately, not said again

    explicit HeaderTalk(const Services& services);

    // The one decision point: the line of the pending news that wins, or a chat line; nothing when
    // the moment's gates hold the mascot back.
    std::optional<Line> speakUp(const Moment& moment);
    // The answer to a tap on the mascot in the state of that moment.
    Line tapped(const MascotState& state);
    // An everyday chat line; a cue prefers the status line and never takes a weekday line.
    QString chatter(const MascotState& state, bool prefersStatus);
    // The muffled noise of a mascot that was just silenced, or poked while it is.
    QString muffled() const;
    // A new character keeps its hello in the reactions' slot for the next "game" cue.
    void newCharacter(MascotCharacter character);
    // The screenshot remark, told as news.
    void snapped();
    // The dashboard became the active window: one more opening today.
    void opened();

    // The mood cue of a state, if any.
    static std::optional<QString> cue(const MascotState& state);

    MascotCharacter character() const { return s.character(); }
    MascotState stateAt(const QDateTime& now) const;
    // A return not yet greeted that came less than 600 s before `now`.
    bool justBack(const QDateTime& now) const;
    Waiting waiting(const QDateTime& now) const;

    const QHash<QString, QDateTime>& spokenCues() const { return m_spokenCues; }
    const std::optional<QDateTime>& squealedAt() const { return m_squealedAt; }
    const QList<QDateTime>& taps() const { return m_taps; }

private:
    QString name() const;
    QString chatLine(const QString& line);

    Services s;
    Shush m_shush;
    WelcomeBack m_welcome;
    MascotChat m_chat;
    QHash<QString, QDateTime> m_spokenCues;
    std::optional<QDateTime> m_squealedAt;
    QList<QDateTime> m_taps;
};
