#pragma once
#include <chrono>
#include <functional>
#include <memory>

// The one thread a player does its sound work on: rendering, loading, the stream. Tasks run in the
// order posted. wake() is the capture thread's door: no lock, no allocation, it only nudges the
// thread to run what setWoken() gave it.
class SoundQueue {
public:
    using Task = std::function<void()>;
    virtual ~SoundQueue() = default;

    virtual void post(Task task) = 0;                                 // any thread
    virtual void after(std::chrono::milliseconds delay, Task task) = 0;  // any thread
    virtual void wake() = 0;                                          // any thread, never blocks
    virtual void setWoken(Task task) = 0;                             // before the first wake()
    virtual double now() const = 0;  // seconds on the queue's own steady clock
    // Runs what was posted so far, then ends the thread; later tasks and timers are dropped.
    virtual void finish() = 0;
};

// The real queue: a thread with its own event loop, woken through an eventfd.
std::unique_ptr<SoundQueue> makeSoundThread(const char* name);
