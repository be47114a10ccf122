#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <QHash>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class MascotMemory;
namespace platform {
class AppCategories;
class AudioDevices;
class Clock;
class Defaults;
}

// The output device sound goes to now, as the sound system names it.
struct SoundOutput {
    enum class Kind { speakers, wired, airpods, headphones, bluetooth, speaker, display, airplay, interface, virtual_, other };

    QString name;                  // outside text: whoever named the device chose it
    Kind kind = Kind::other;
    std::optional<double> volume;  // 0...1; nothing without a volume control
    bool muted = false;
    bool playing = false;

    // Worn: wired, earbuds, headphones or any bluetooth device.
    bool inEars() const
    {
        return kind == Kind::wired || kind == Kind::airpods || kind == Kind::headphones || kind == Kind::bluetooth;
    }
    // Heard by the whole room.
    bool outLoud() const
    {
        return kind == Kind::speakers || kind == Kind::speaker || kind == Kind::display || kind == Kind::airplay;
    }
    // The volume in whole percent, a half going up.
    std::optional<int> percent() const;

    std::uint32_t device = 0;  // the sound system's id of the device

    bool operator==(const SoundOutput&) const = default;

    // The kind from the connection's four-character code (0: unknown), the jack in use where the
    // device says, and the device's name.
    static Kind kindOf(std::uint32_t transport, std::optional<std::uint32_t> source, const QString& name);
    // The stored name of a kind ("speakers", "airpods" ...), and back; nothing for a name unknown.
    static QString kindName(Kind kind);
    static std::optional<Kind> kindNamed(const QString& name);
};

// The sound output, its volume and the calls going on. The model reads it every minute and
// takes its events; what it watches comes with the sound watcher.
class SoundWatch : public QObject {
    Q_OBJECT
public:
    struct Call {
        QDateTime start;
        bool recording = false;  // the microphone is held by a recorder, not a call
        QDateTime lastSeen{};    // the microphone last seen held
        int activeMinutes = 0;   // minutes of it with the user at the computer
        std::optional<QString> app{};             // short id of the app on the call ("zoom", "browser")
        std::optional<SoundOutput::Kind> heardOn{};  // what the call came out of

        // Whole minutes from start to last seen, never below 0.
        int minutes() const;
        bool operator==(const Call&) const = default;
    };
    using Output = SoundOutput;
    // One day's listening, as the per-minute sample logs it.
    struct Day {
        QString day{};  // the day key
        QList<Call> calls{};  // of a minute or more, in the order they ended
        int volumeChanges = 0;
        int switches = 0;
        int playingMinutes = 0;
        int earMinutes = 0;
        int loudEarMinutes = 0;
        int mutedMinutes = 0;
        int awayPlayingMinutes = 0;
        std::map<int, int> volumeMinutes{};  // volume percent -> minutes played at it
        int lateLoudMinutes = 0;  // out loud and loud from 23:00 to 04:59
        int loudest = 0;          // the highest percent heard, calls left out
        std::map<QString, int> kindMinutes{};  // kind name -> minutes heard through it, calls left out
        bool hearingNoted = false;  // the long loud stretch in the ears was noted today

        // Minutes on calls, recordings left out.
        int callMinutes() const;
        // The percent with the most minutes, the higher on a tie; nothing under 30 minutes logged.
        std::optional<int> usualVolume() const;
        bool operator==(const Day&) const = default;
    };
    struct News {
        enum class What {
            callEnded, callStarted, headphonesIn, headphonesOut, loud,
            switched, maxed, setTo, fiddled, hushed, leftPlaying
        };
        What what = What::callEnded;
        QDateTime at;
        std::optional<Call> call;  // with callEnded: the call that ended
        // The payloads of the other news: the output switched to, maxed, set or hushed (and the one
        // switched from); the percent set; the changes and minutes of a fiddle; the minutes left playing.
        std::optional<Call> before{};  // with callEnded: the call before it, when there was one
        std::optional<SoundOutput> output{};
        std::optional<SoundOutput> from{};
        int percent = 0;
        int times = 0;
        int minutes = 0;
        bool operator==(const News&) const = default;
    };
    struct Hearing {
        int minutes = 0;
        int percent = 0;
        bool operator==(const Hearing&) const = default;
    };
    // One program that holds the microphone: its short app word from the call-app table ("other"
    // for any app not in it) and whether it records rather than calls.
    struct Holder {
        QString app;
        bool recording = false;
        bool operator==(const Holder&) const = default;
    };
    // The stored log: today and at most seven finished days, oldest first.
    struct Saved {
        Day today;
        QList<Day> days;
        QByteArray encode() const;
        // Nothing, with the reason, when the data is not a whole log.
        static std::optional<Saved> decode(const QByteArray& data, QString* why = nullptr);
    };

    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    // What the watcher reads and keeps things in; without an audio source it decides nothing of its
    // own and only holds what is set on it.
    struct Services {
        const platform::Clock* clock = nullptr;
        platform::Defaults* defaults = nullptr;       // none: nothing restored or stored
        platform::AudioDevices* audio = nullptr;
        platform::AppCategories* categories = nullptr;  // tells a browser by its Categories
        MascotMemory* memory = nullptr;
        std::function<bool()> ownSoundRunning = {};   // our chimes or typing sounds play
        std::function<bool()> tracksApps = {};        // per-app tracking; on when not given
        qint64 ownPid = 0;                            // 0: this process
        QString ownAppId = {};
        Later later = {};                             // main-thread timer by default
    };

    SoundWatch();
    explicit SoundWatch(Services services, QObject* parent = nullptr);
    // Takes the services and restores the stored log; for a watcher made before its services.
    void attach(Services services);

    bool started = false;

    // Reads the output, the input and the streams again and decides what changed.
    void refresh(const QDateTime& now);
    // Main thread: the app's own sound started or stopped, so the output device's state is read again
    // 0.35 s from now; further calls push that back, but never past 2 s after the first one waiting.
    void changed();
    int changes = 0;  // readings asked for by changed(), for the sound players' tests
    // A new day's log when the day key of `now` differs from today's.
    void rollOver(const QDateTime& now);
    // Stores the log when it changed.
    void persist();
    // Every 60 s: a hearing report when loud listening calls for one.
    virtual std::optional<Hearing> sample(const QDateTime& now, double idle);
    ~SoundWatch() override;

    // The output decisions: a new reading (none: no output), the settle of a switch, a volume move.
    void update(const std::optional<Output>& next, const QDateTime& now);
    void switched(const std::optional<Output>& from, const QDateTime& now);
    void volumeMoved(double from, double to, const Output& on, const QDateTime& now);
    // The call: opened, extended or given its hang-up wait; ended once that wait ran out.
    void update(const QList<Holder>& holders, const QDateTime& now);
    void endCall();
    // Who holds the microphone, callers first, then unknown holders, then recorders.
    QList<Holder> micHolders() const;
    // The call-app table's word for an app id (after the alias table), with its recording flag.
    static Holder holderOf(const QString& appId, platform::AppCategories* categories);
    // Level meters of volume applets: they read the microphone without anyone speaking.
    static bool isMeter(const QString& appIdOrProgram);
    // Whole seconds since the local midnight of `at`.
    int secondOfDay(const QDateTime& at) const;

    static const QList<int>& funny();

    const std::optional<Call>& call() const { return m_call; }
    const std::optional<Output>& output() const { return m_output; }
    // The log of the watcher's own current day (its key may lag the store's) and the finished days
    // it ran on, oldest first, at most seven.
    const Day& today() const { return m_today; }
    const QList<Day>& days() const { return m_days; }
    const std::optional<QDateTime>& playingSince() const { return m_playingSince; }
    const std::optional<QDateTime>& silentSince() const { return m_silentSince; }
    const std::optional<QDateTime>& mutedSince() const { return m_mutedSince; }
    // The current stretch of loud listening: its minutes and its peak percent.
    const std::optional<Hearing>& loudNow() const { return m_loudNow; }

    // What the watcher has seen, set as a whole by whoever reads the sound system.
    void setCall(std::optional<Call> call) { m_call = std::move(call); }
    void setOutput(std::optional<Output> output) { m_output = std::move(output); }
    void setToday(Day today) { m_today = std::move(today); }
    void setDays(QList<Day> days) { m_days = std::move(days); }
    void setPlayingSince(std::optional<QDateTime> at) { m_playingSince = std::move(at); }
    void setSilentSince(std::optional<QDateTime> at) { m_silentSince = std::move(at); }
    void setMutedSince(std::optional<QDateTime> at) { m_mutedSince = std::move(at); }
    void setLoudNow(std::optional<Hearing> loud) { m_loudNow = loud; }

signals:
    void callChanged();               // main thread
    void heard(const SoundWatch::News& news);

protected:
    std::optional<Call> m_call;
    std::optional<Output> m_output;
    Day m_today;
    QList<Day> m_days;
    std::optional<QDateTime> m_playingSince;
    std::optional<QDateTime> m_silentSince;
    std::optional<QDateTime> m_mutedSince;
    std::optional<Hearing> m_loudNow;

private:
    void restore();
    QDateTime now() const;
    QString dayKey(const QDateTime& at) const;
    qint64 monotonicMs() const;
    std::optional<Output> read(std::uint32_t previousId);
    // Offers an event under its cooldown key; a cooldown of none holds it back only while the key's
    // last time lies in the future.
    void offer(News news, const QString& key, std::optional<double> coolDown, const QDateTime& at);
    bool tracksApps() const;
    void markDirty() { m_dirty = true; }

    Services m_services;
    QElapsedTimer m_started;           // the time without a clock
    quint64 m_readingDue = 0;          // the coalesced re-read that may still run
    std::optional<qint64> m_pendingSince;  // monotonic ms of the first change of the burst
    quint64 m_hangUpDue = 0;           // the hang-up wait that may still run
    bool m_hangUpPending = false;
    quint64 m_switchDue = 0;
    bool m_switching = false;
    std::optional<Output> m_switchFrom;
    QList<QDateTime> m_recentChanges;
    QHash<QString, QDateTime> m_told;
    std::optional<QDateTime> m_loudLast;  // the latest loud minute of the loud stretch
    int m_awayPlaying = 0;
    bool m_dirty = false;
    bool m_hadOutput = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
