#pragma once
// The server's side of a caught visitor, answered by the test: each catch is counted and its
// answer kept until the test gives it.
#include "friends/VisitorStage.h"

#include <functional>

namespace gamestest {

struct CatchStandIn final : VisitorCatch {
    int reports = 0;
    std::function<void(bool)> answer;
    // Also told of each catch, when set.
    std::function<void(const friendsrecords::Hello&)> told;

    void caught(const friendsrecords::Hello& hello, std::function<void(bool)> done) override
    {
        ++reports;
        answer = std::move(done);
        if (told)
            told(hello);
    }
};

} // namespace gamestest
