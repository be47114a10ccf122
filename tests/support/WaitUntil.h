#pragma once
#include <chrono>
#include <functional>

namespace testsupport {

// Polls `done` until it holds, running the Qt events of this thread in between (signals queued to
// the test arrive meanwhile). False when `limit` passed first: the caller asserts on that, so a slow
// machine only makes a test slower, never wrong. The default leaves room for the instrumented app
// to start on a machine busy with the rest of the suite; a wait meant to run out names its own.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs the events of this thread until everything posted to it so far has been delivered: one turn
// of the loop, the calls queued by the last one included. What those queue in turn may wait for the
// next turn. False only when the turn did not come within `limit`.
bool runQueued(std::chrono::milliseconds limit = std::chrono::seconds(5));

// Whether the suite runs in CI, where a missing test prerequisite (Xvfb, a session bus) is a
// failure rather than a reason to skip.
bool inCi();

} // namespace testsupport
