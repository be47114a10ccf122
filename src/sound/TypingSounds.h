#pragma once
#include "activity/PressObserver.h"
#include "platform/AudioOut.h"
#include "sound/Pcm.h"
#include "sound/SoundQueue.h"
#include "sound/SoundStream.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class SoundWatch;

namespace platform {
class Clock;
class Defaults;
class Random;
}

// Key-press and click sounds, shaped from our key recordings in one of five styles. pressed() and
// clicked() come from the capture thread and never wait there: they read a snapshot of the settings
// and the quiet state from atomics and hand the sound to the sound thread through a lock-free queue.
// The stream opens with the first sound and closes 4.2 s after the last.
class TypingSounds : public QObject, public PressObserver {
    Q_OBJECT
public:
    enum class Kind : std::uint8_t { classic, thock, creamy, clicky, typewriter };
    static constexpr int kindCount = 5;
    static QString rawValue(Kind kind);
    static Kind kindFrom(const QString& raw);  // anything else reads as classic
    static QString detail(Kind kind);         // English; translated where shown

    struct Services {
        platform::AudioOut& out;
        std::unique_ptr<SoundQueue> queue;
        const platform::Clock& clock;
        platform::Defaults& defaults;
        platform::Random& random;            // the demo's rhythm
        SoundWatch* soundWatch = nullptr;    // told when the stream closes
        // A recording by name ("a"..."z", "space", "backspace"); our resources unless tests give others.
        std::function<std::optional<Pcm>(const QString&)> recording;
    };

    explicit TypingSounds(QObject* parent = nullptr);  // no stream: silent
    explicit TypingSounds(Services services, QObject* parent = nullptr);
    ~TypingSounds() override;

    // Settings, read fresh (main thread).
    static bool enabled(const platform::Defaults& defaults);  // off when "typingSounds" holds false
    static Kind kind(const platform::Defaults& defaults);
    static double level(const platform::Defaults& defaults);

    // Any thread: load, shape and open ahead, at once or after a pause. A sound asked for before
    // then loads what it needs itself.
    void prepare(std::chrono::milliseconds after = std::chrono::milliseconds(0));
    void pressed(int keyCode) override;               // any thread; returns at once
    void clicked();                                   // any thread
    void demo(Kind kind);                             // main thread
    void shush(std::optional<QDateTime> until);       // quiet until then (nothing: not shushed)
    void setCall(bool onCall);

    struct Quiet {
        bool call = false;
        std::optional<QDateTime> shushedUntil;
    };
    Quiet quiet() const;
    bool running() const { return m_stream && m_stream->running(); }

    static constexpr int voices = 6;
    // The recording a key plays: "space" and "backspace" for their keys, else nothing (a random letter).
    static std::optional<QString> named(int keyCode);
    static std::optional<int> keyCodeOf(QChar letter);  // the letter key's code

    // Names by index: the letters, then "space", "backspace", "bell", "click".
    static constexpr int space = 26, backspace = 27, bell = 28, click = 29, soundCount = 30;
    static QString name(int index);

private:
    struct HandOff;
    using Buffer = platform::AudioOut::Buffer;

    void refresh();
    bool quietNow() const;
    void send(int sound, bool withBell);
    // Sound thread.
    void drain();
    void play(int sound);
    bool load();

    std::optional<Services> m_s;
    std::unique_ptr<SoundStream> m_stream;
    std::shared_ptr<HandOff> m_handOff;

    // The settings as the capture thread sees them, refreshed on every change of the defaults.
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_clickSounds{false};
    std::atomic<std::uint8_t> m_kind{0};
    std::atomic<float> m_level{0.55f};
    // The quiet state: a call, and the end of a mute in ms since 1970 (none: no mute).
    static constexpr qint64 notShushed = std::numeric_limits<qint64>::min();
    std::atomic<bool> m_call{false};
    std::atomic<qint64> m_shushedUntil{notShushed};

    // Sound thread only.
    std::array<std::optional<Pcm>, backspace + 1> m_recorded;
    bool m_loaded = false;
    std::optional<Pcm> m_format;             // the first recording's format (no samples)
    std::optional<Kind> m_madeAs;
    std::array<Buffer, soundCount> m_sounds;
    int m_nextVoice = 0;
};
