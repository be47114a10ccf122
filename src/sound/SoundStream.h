#pragma once
#include "platform/AudioOut.h"
#include "sound/SoundQueue.h"

#include <QObject>

#include <atomic>
#include <functional>

class SoundWatch;

// A player's stream, opened on demand and closed after a quiet spell: `running` is set just before it
// opens and cleared when it closes or cannot open, and the sound watcher is told on the main thread
// each time it closes, so it re-reads the output device without our own sound.
class SoundStream {
public:
    SoundStream(platform::AudioOut& out, SoundQueue& queue, QObject& mainThread, SoundWatch* watch, int voices,
                double idleSeconds)
        : m_out(out), m_queue(queue), m_main(mainThread), m_watch(watch), m_voices(voices), m_idle(idleSeconds) {}

    bool running() const { return m_running.load(std::memory_order_acquire); }  // any thread

    // Sound thread from here on.
    // Open and healthy, opening it again when it is closed or failed; false when the device refuses.
    bool awake();
    // Closes it `idleSeconds` after `busyFor` seconds from now, unless used again before.
    void rest(double busyFor = 0);
    void shutDown();
    // Shuts it for good: the player is going, and nothing still queued may open it again.
    void end()
    {
        m_ended = true;
        shutDown();
    }
    platform::AudioOut& out() { return m_out; }
    std::function<void()> closed;  // after each close, on the sound thread

private:
    void closeIn(double seconds);

    platform::AudioOut& m_out;
    SoundQueue& m_queue;
    QObject& m_main;
    SoundWatch* m_watch;
    const int m_voices;
    const double m_idle;
    std::atomic<bool> m_running{false};
    bool m_open = false;
    bool m_ended = false;
    unsigned m_letGo = 0;  // the idle stop that still counts
    bool m_closing = false;  // that stop's timer is waiting
    double m_timerAt = 0;    // when it comes, on the queue's clock
    double m_closeAt = 0;    // when the stream closes unless used again
};
