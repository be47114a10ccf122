#pragma once
#include <QString>

#include <functional>

namespace platform {

// Asks the desktop to confirm that the computer's owner is the one at it (their password or
// fingerprint, as the desktop offers), before something that hands the user's identity away.
// Fails closed: only a plain "confirmed" answers true; no service, no agent to ask, an error, a
// dismissed prompt or no answer all answer false. Main thread; `done` runs once, later.
class OwnerCheck {
public:
    virtual ~OwnerCheck() = default;
    // `reason` is shown where the desktop can show it.
    virtual void confirm(const QString& reason, std::function<void(bool confirmed)> done) = 0;

    // Why the last check answered false, where the desktop said.
    enum class Refusal {
        unknown,    // an error, no answer in time, or a plain no
        dismissed,  // the prompt was closed without an answer
        noAgent,    // nothing in the session can ask for the password
        noBus,      // no system bus to ask over
    };
    virtual Refusal lastRefusal() const { return Refusal::unknown; }
};

} // namespace platform
