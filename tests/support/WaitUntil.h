#pragma once
#include <chrono>
#include <functional>

namespace testsupport {

// Polls `done` until it holds, running the Qt events of this thread in between (signals queued to
// the test arrive meanwhile). False when `limit` passed first: the caller asserts on that, so a slow
// machine only makes a test slower, never wrong.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Whether the suite runs in CI, where a missing test prerequisite (Xvfb, a session bus) is a
// failure rather than a reason to skip.
bool inCi();

} // namespace testsupport
