#pragma once
#include <functional>

// The duels with friends, fetched again when the friend lists change; games implements it.
class DuelsRefresh {
public:
    virtual ~DuelsRefresh() = default;
    // Fetches the duels again; `done` runs once they are in (or could not be).
    virtual void refreshDuels(std::function<void()> done) = 0;
};
