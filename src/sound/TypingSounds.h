#pragma once
#include "activity/PressObserver.h"

#include <QDateTime>

#include <mutex>
#include <optional>

namespace platform {
class Defaults;
}

// Key-press sounds. Called from the key-capture thread, so everything here takes its own lock.
// Silent until the sound layer is built.
class TypingSounds : public PressObserver {
public:
    static bool enabled(const platform::Defaults& defaults);  // off when "typingSounds" holds false

    void prepare() {}
    void pressed(int keyCode) override;             // any thread; returns at once
    void shush(std::optional<QDateTime> until);     // quiet until then (nothing: not shushed)
    void setCall(bool onCall);

    struct Quiet {
        bool call = false;
        std::optional<QDateTime> shushedUntil;
    };
    Quiet quiet() const;

private:
    mutable std::mutex m_lock;
    Quiet m_quiet;
};
