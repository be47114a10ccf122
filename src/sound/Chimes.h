#pragma once
#include "catalog/MascotCharacter.h"
#include "platform/AudioOut.h"
#include "platform/DefaultsKey.h"
#include "sound/Chime.h"
#include "sound/SoundQueue.h"
#include "sound/SoundStream.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class SoundWatch;

namespace platform {
class Clock;
}

// The one player of the interface sounds, the mascot's babble and the prize wheel's clapper. Whether
// a sound may play is decided when it is due (after any delay): the sound setting, a mute (as the
// model stores it), a call younger than five hours and the user's own quiet hours silence it, and it
// is heard only while the app is in front or the given window is on screen. Refused sounds are
// dropped. The stream is opened on demand and closed three seconds after the last sound ends.
class Chimes : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::AudioOut& out;
        std::unique_ptr<SoundQueue> queue;   // the sound thread
        const platform::Clock& clock;
        const platform::Defaults& defaults;
        SoundWatch* soundWatch = nullptr;    // for the current call; told when the stream closes
        std::function<bool()> inFront;       // the app is active or our tray panel shows
        // Runs the task on the main thread after the delay (a main-queue timer unless tests script it).
        std::function<void(std::chrono::milliseconds, std::function<void()>)> later;
    };
    // What the gate weighs at the moment a sound is due.
    struct Conditions {
        bool enabled = true;
        std::optional<QDateTime> mutedUntil;
        std::optional<QDateTime> callStart;
        int quietStart = 0;
        int quietEnd = 0;
    };

    explicit Chimes(QObject* parent = nullptr);  // no stream: silent
    explicit Chimes(Services services, QObject* parent = nullptr);
    ~Chimes() override;

    // What the buttons play their press sounds through: these chimes while they last; nothing
    // (silence) without any.
    static std::function<void(Chime)> pressPlayer(Chimes* chimes);

    // "sounds", on unless it holds false. Any thread.
    static bool enabled(const platform::Defaults& defaults)
    {
        return defaults.get(platform::keys::sounds);
    }
    static bool allowed(const Conditions& conditions, const QDateTime& now);

    // Main thread.
    void play(Chime chime, double after = 0);
    void play(Chime chime, double after, QWindow* over);
    void bubble(const QString& text, MascotCharacter by, double after = 0);
    void bubble(const QString& text, MascotCharacter by, double after, QWindow* over);
    void clapper(const std::vector<chime::Hit>& hits);
    void stopClapper();
    void warm();
    // Plays ready samples at once, ungated: the caller has decided (a named event sound).
    void ring(std::vector<float> samples);

    // Any thread: the stream is open (set just before it opens, cleared when it closes or fails).
    bool running() const { return m_stream && m_stream->running(); }

    static constexpr int voices = 4;
    static constexpr int maxBabbles = 48;
    static QString babbleKey(MascotCharacter by, const std::vector<int>& tune);

private:
    using Buffer = platform::AudioOut::Buffer;

    bool allowedNow() const;
    bool inFront() const;
    void whenDue(double after, std::function<void()> action);
    void over(QWindow* window, double after, std::function<void()> action);
    // Sound thread.
    Buffer buffer(Chime chime);
    Buffer buffer(const QString& text, MascotCharacter by);
    void sound(const Buffer& buffer, int voice = -1);
    void rest();

    std::optional<Services> m_s;
    std::unique_ptr<SoundStream> m_stream;

    // Sound thread only.
    std::map<Chime, Buffer> m_made;
    QHash<QString, Buffer> m_tunes;
    std::array<double, voices> m_busyUntil{};
};
