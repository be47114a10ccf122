#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// The sound output, its volume and the calls going on. The model reads it every minute and
// takes its events; what it watches comes with the sound watcher.
class SoundWatch : public QObject {
    Q_OBJECT
public:
    struct Call {
        QDateTime start;
        bool recording = false;  // the microphone is held by a recorder, not a call
        int minutes = 0;         // whole minutes from its start to when it was last seen
        bool operator==(const Call&) const = default;
    };
    struct Output {
        std::optional<double> volume;  // 0...1
        bool muted = false;
        bool playing = false;
        bool inEars = false;           // headphones or earbuds
    };
    struct News {
        enum class What { callEnded, callStarted, headphonesIn, headphonesOut, loud };
        What what = What::callEnded;
        QDateTime at;
        std::optional<Call> call;  // with callEnded: the call that ended
        bool operator==(const News&) const = default;
    };
    struct Hearing {
        int minutes = 0;
        int percent = 0;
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

signals:
    void callChanged();               // main thread
    void heard(const SoundWatch::News& news);

protected:
    std::optional<Call> m_call;
    std::optional<Output> m_output;

private:
    std::unique_ptr<QTimer> m_reading;
    QElapsedTimer m_firstChange;  // valid while a reading waits
};
