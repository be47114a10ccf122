#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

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

    bool operator==(const SoundOutput&) const = default;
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
        QList<Call> calls{};  // in the order they began
        int volumeChanges = 0;
        int switches = 0;
        int playingMinutes = 0;
        int earMinutes = 0;
        int loudEarMinutes = 0;
        int mutedMinutes = 0;
        int awayPlayingMinutes = 0;
        std::map<int, int> volumeMinutes{};  // volume percent -> minutes played at it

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

    bool started = false;

    void refresh(const QDateTime&) {}
    // Main thread: the app's own sound started or stopped, so the output device's state is read again
    // 0.35 s from now; further calls push that back, but never past 2 s after the first one waiting.
    void changed();
    int changes = 0;  // readings asked for by changed(), for the sound players' tests
    void rollOver(const QDateTime&) {}
    // Every 60 s: a hearing report when loud listening calls for one.
    virtual std::optional<Hearing> sample(const QDateTime&, double) { return std::nullopt; }
    ~SoundWatch() override = default;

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
    std::unique_ptr<QTimer> m_reading;
    QElapsedTimer m_firstChange;  // valid while a reading waits
};
