#pragma once
#include <QDateTime>

#include <optional>

namespace platform {
class Defaults;
}

// The user's own quiet hours: no chimes, and friends' hellos wait until they end.
namespace QuietHours {

// Minutes after local midnight, stored under "friendsQuietStart" and "friendsQuietEnd" (0 when absent).
int start(const platform::Defaults& defaults);
int end(const platform::Defaults& defaults);

// When the quiet span holding `at` ends; nothing when start equals end or `at` lies outside the
// span [start, end), which runs past midnight when start is after end.
std::optional<QDateTime> ends(int start, int end, const QDateTime& at);

} // namespace QuietHours
