#pragma once
#include "catalog/MascotCharacter.h"
#include "talk/ComputerNews.h"
#include "talk/KeyedLines.h"
#include "text/Language.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class KeyHistory;
class MascotMemory;
class Settings;
class Translations;
class Words;
class NightWatch;
class SoundWatch;
struct MascotState;
struct SleepWindow;
namespace platform {
class AppCategories;
class Clock;
class Defaults;
class Random;
class SystemFacts;
class Workspace;
}

// Turns the computer's news (a display plugged in, mirroring, a closed lid at a desk, a system
// update waiting or installed) into one mascot line, now and then in the character's own voice,
// and offers what it noticed of the displays and updates to the chat. Made without services it
// says nothing. Main thread.
class ComputerTalk {
public:
    // What the computer's news lines read.
    struct Facts {
        struct Typing {
            int big = 0;
            int laptop = 0;
            bool operator==(const Typing&) const = default;
        };
        int streak = 0;
        std::optional<Typing> typing;
        std::optional<int> bedtime;  // only from a sleep window of at least four nights
        bool lateNight = false;
        double fatigue = 0;
        bool onCall = false;
        int upDays = 0;
        bool operator==(const Facts&) const = default;
    };

    // The chat's moment the noticed lines are judged at.
    struct Moment {
        int hour = 12;
        int minute = 0;
        int weekday = 2;  // 1 Sunday ... 7 Saturday
    };

    // The candidate lines of one call: the ordinary ones and those that fit the very case.
    struct Pool {
        QStringList general;
        QStringList specific;
        // One line not said lately, from the specific ones seven times in ten when both have one;
        // when every line was said lately, any of them. Recorded as said. None for an empty pool.
        std::optional<QString> pick(MascotMemory& memory, platform::Random& random) const;
        // Up to `count` lines not said lately, in random order; nothing is recorded.
        QStringList unsaid(int count, const QStringList& said, platform::Random& random) const;
    };

    struct Services {
        ComputerNews& news;
        const platform::Clock& clock;
        platform::Random& random;
        const platform::Defaults& defaults;  // the mascot's language
        const Settings& settings;            // app tracking, the mascot, the evening dimming
        Words& words;
        Translations& translations;
        MascotMemory& memory;
        const DisplayWatch* displays = nullptr;
        const NightWatch* nights = nullptr;
        const SystemUpdateWatch* updates = nullptr;
        const SoundWatch* sound = nullptr;
        const platform::Workspace* workspace = nullptr;  // the app in front and the open apps
        platform::AppCategories* categories = nullptr;   // an unaliased app's kind
        const platform::SystemFacts* system = nullptr;   // the boot time
        QString osId = QStringLiteral("linux");           // the distribution's os-release ID
        // What the facts read of the user at the computer, as the model has it; each left out
        // reads as nothing known.
        std::function<std::optional<SleepWindow>()> sleepWindow = {};
        std::function<std::optional<int>(const QDateTime&)> pastBedtime = {};  // minutes past it
        std::function<double()> fatigue = {};
        std::function<bool()> onCall = {};
    };

    ComputerTalk() = default;
    explicit ComputerTalk(const Services& services);
    virtual ~ComputerTalk();

    // The line about the newest fresh news, recorded as said; none when nothing fresh waits or
    // nothing fits. The news is taken from the queue either way.
    virtual std::optional<QString> news(const KeyHistory& history, const MascotState& state, const QDateTime& now);

    Facts gather(const KeyHistory& history, const QDateTime& now) const;
    // Words a minute with an external display and on the built-in panel alone over the last two
    // weeks; none without a built-in panel or with too little typing on either side.
    std::optional<Facts::Typing> typing(const KeyHistory& history, const QDateTime& now) const;
    // At most two unsaid lines each about the displays, the nights and the updates; none during a call.
    QStringList noticed(const Facts& facts, const Moment& moment, const QDateTime& now) const;

    // ---- The values the lines carry, in the mascot's language
    static QString time(const QDateTime& at);  // "07:05"
    std::optional<QString> frontApp() const;   // the app in front's identifier, lower case
    std::optional<QString> slides() const;     // the open presentation app's name ("impress", "keynote")
    QString weekday(const QDateTime& at) const;
    QString hours(qint64 seconds) const;
    QString dayMonth(const QDateTime& at) const;
    QString monthYear(const QDateTime& at) const;
    QString displayName(const watchers::Display& display) const;
    QString updatePath() const;

    // ---- The builders; each only appends to the pool
    void displayNews(const DisplayWatch::News::What& what, const Facts& facts, const QDateTime& now, Pool& pool) const;
    // A stretch away from the computer: how it went, what kept it up, the last use before it and
    // how it stands against the week's other nights.
    void nightNews(const ComputerNight& night, const KeyHistory& history, const Facts& facts, const QDateTime& now,
                   Pool& pool) const;
    // What held the computer awake, by the first holder's name only.
    void keptUp(const ComputerNight& night, const QDateTime& now, Pool& pool) const;
    // The last use of the computer on the day it was left or the day before, against when it was left.
    void lastKey(const ComputerNight& night, const KeyHistory& history, Pool& pool) const;
    // Dark wakes, sleeping at all and length against the earlier nights of the week.
    void unusual(const ComputerNight& night, const QString& when, const QDateTime& now, Pool& pool) const;
    void updateNews(const SystemUpdateWatch::News::What& what, const Facts& facts, const QDateTime& now,
                    Pool& pool) const;
    // Four times in ten, the character's own take on a connected display, a night or a waiting update.
    void persona(MascotCharacter character, const ComputerNews::What& what, Pool& pool) const;
    void noticeDisplays(const Moment& moment, const Facts& facts, const QDateTime& now, Pool& pool) const;
    void noticeNights(const Moment& moment, const Facts& facts, const QDateTime& now, Pool& pool) const;
    void noticeUpdates(const Moment& moment, const Facts& facts, const QDateTime& now, Pool& pool) const;

    // The learned bedtime, when the sleep window rests on at least four nights.
    static std::optional<int> learnedBedtime(const std::optional<SleepWindow>& window);
    // Whether a moment is past bedtime or bedtime is at most two hours away.
    static bool bedtimeNear(std::optional<int> bedtime, const Moment& moment);
    // The major number of a version text: its first dot-separated piece as a whole number, else 0.
    static int majorOf(const QString& version);

    Language language() const;

private:
    // A keyed line in the mascot's language into `list`: the English key's text and the Turkish
    // key's text (the English phrase when it has no English key), each with its own values. Nothing
    // when the language has no text for it.
    void add(QStringList& list, const KeyedLines::Keys& keys, const QStringList& values,
             const std::optional<QStringList>& turkishValues = std::nullopt) const;
    std::optional<QString> rawFrontApp() const;
    // A phrase written in the program in the mascot's language; the English text when that gives nothing.
    QString written(const char* english, const QString& turkish) const;
    // "last night", "this morning" or "today" for a stretch away.
    QString whenWord(const ComputerNight& night) const;
    // What ended a night's sleep, with the time the user came back.
    QString woke(const ComputerNight& night, const QString& backAt) const;
    std::optional<int> frontKind() const;
    QString date(const QDateTime& at, int fields) const;
    QDateTime local(const QDateTime& at) const;
    Moment momentAt(const QDateTime& at) const;  // in the clock's time zone

    std::optional<Services> s;
};
