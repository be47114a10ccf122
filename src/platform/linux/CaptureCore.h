#pragma once
#include "platform/InputTap.h"
#include "platform/linux/LinuxKeys.h"

#include <atomic>

namespace platform::native {

// What every capture backend does with what it read, on its capture thread: key codes through the
// translator to the listeners, clicks into the counters, and the times of the last input and motion.
class CaptureCore {
public:
    class Output {
    public:
        virtual ~Output() = default;
        virtual void keyEvent(const InputTap::KeyEvent& event) = 0;
        virtual void buttonDown(InputTap::Button button, bool madeUp) = 0;
    };

    explicit CaptureCore(Output& output) : m_output(output) {}

    // `device` tells the sending device apart: each keeps its own modifiers (see KeyTranslator).
    // `agoMs`: how long before this call the key went (a source that reads a burst at once); the
    // event carries that time.
    void key(int device, int linuxCode, KeyTranslator::Action action, bool madeUp, bool iso, qint64 agoMs = 0);
    void button(InputTap::Button button, bool madeUp);  // a button went down
    void motion();                                      // the pointer moved
    void input();                                       // any other input (a wheel, a release)
    void lost() { m_translator.reset(); }               // events were dropped or the source changed
    void lost(int device) { m_translator.forget(device); }  // one device dropped events or left

    // Any thread.
    InputTap::Clicks clicks() const;
    qint64 lastInputMs() const { return m_lastInput.load(std::memory_order_relaxed); }  // 0: none yet
    qint64 lastMotionMs() const { return m_lastMotion.load(std::memory_order_relaxed); }

    // Milliseconds on the clock the times above are on; it runs on through suspend, as idle time must.
    static qint64 nowMs();

private:
    Output& m_output;
    KeyTranslator m_translator;
    std::atomic<quint32> m_left{0}, m_right{0};
    std::atomic<qint64> m_lastInput{0}, m_lastMotion{0};
};

} // namespace platform::native
