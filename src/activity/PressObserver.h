#pragma once

// Hears every key a person presses down as it happens, on the capture thread: the typing sounds and
// the tray's press mark answer at once instead of at the next heartbeat. Never told of auto-repeats,
// modifier keys or presses another program posted. It must return at once and take only its own locks.
class PressObserver {
public:
    virtual ~PressObserver() = default;
    virtual void pressed(int keyCode) = 0;
};
