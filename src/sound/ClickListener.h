#pragma once
#include "platform/InputTap.h"

namespace platform {
class Defaults;
}
class TypingSounds;

// Hears left and right clicks anywhere, through the capture's own tap, and asks the typing sounds for
// their click. It keeps no thread of its own: clicks arrive on the capture thread, and ending the
// subscription waits out a click in flight.
class ClickListener final : private platform::InputTap::Listener {
public:
    ClickListener(platform::InputTap& tap, TypingSounds& sounds, const platform::Defaults& defaults)
        : m_tap(tap), m_sounds(sounds), m_defaults(defaults) {}
    ~ClickListener() override { stop(); }

    // Main thread.
    void start();  // nothing when listening already or when input cannot be read
    void stop();
    void sync();   // listening exactly while "clickSounds" and the typing sounds are on
    bool listening() const { return bool(m_subscription); }

private:
    void keyEvent(const platform::InputTap::KeyEvent&) override {}
    void buttonDown(platform::InputTap::Button button, bool madeUp) override;

    platform::InputTap& m_tap;
    TypingSounds& m_sounds;
    const platform::Defaults& m_defaults;
    platform::InputTap::Subscription m_subscription;
};
