#pragma once
#include <QDateTime>

#include <optional>

namespace platform {
class Defaults;
}

// The user's own quiet hours, as the friends layer keeps them.
class Friends {
public:
    // Minutes after local midnight, stored under "friendsQuietStart" and "friendsQuietEnd" (0 when absent).
    static int quietStart(const platform::Defaults& defaults);
    static int quietEnd(const platform::Defaults& defaults);

    // When the quiet span holding `at` ends; nothing when start equals end or `at` lies outside the
    // span [start, end), which runs past midnight when start is after end.
    static std::optional<QDateTime> quietEnds(int start, int end, const QDateTime& at);
};
