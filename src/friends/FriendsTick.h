#pragma once

// The rules of the friends client's 30-second tick, apart from the client: what one tick does,
// and how long the inbox waits between rounds. Times are seconds since the event, infinite for
// "never".
namespace friendstick {

struct Moment {
    bool hasProfile = false;
    bool liveOpen = false;  // a live socket is there
    bool isLive = false;    // and confirmed
    bool serverBacked = false;
    double sinceWalletSync = 0;
    bool quiet = false;     // own quiet hours hold now
    bool wasQuiet = false;  // ... and held at the last tick
    bool modelThere = false;
    bool away = false;
    double sincePoll = 0;
    double pollGap = 0;
};

// The steps of one tick, in the order they run.
struct Steps {
    bool join = false;
    bool keepLive = false;
    bool walletSync = false;
    bool payout = false;
    bool quietPoll = false;
    bool presence = false;
    bool presenceAway = false;
    bool poll = false;
    bool share = false;
    bool visits = false;
    bool wasQuiet = false;  // what the next tick compares with

    bool operator==(const Steps&) const = default;
};

// Without a profile the tick only joins. A socket that is opening but not confirmed leaves the
// tick unsettled: no wallet, payout or poll on it. An away user (or a model gone) is not polled
// for, sent shared numbers or shown visits.
Steps steps(const Moment& m);

struct Gap {
    bool isLive = false;
    bool appActive = false;
    bool looking = false;  // the friends screen is on show
    double sinceExchange = 0;
    bool quiet = false;
    bool hasFriends = false;
};
// Seconds between inbox rounds, by the first rule that holds.
double pollGap(const Gap& g);

} // namespace friendstick
