#include "friends/FriendsTick.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using friendstick::Gap;
using friendstick::Moment;
using friendstick::Steps;

constexpr double never = std::numeric_limits<double>::infinity();

// A joined user at the keys, no socket, nothing done yet: everything is due.
Moment present()
{
    return {.hasProfile = true, .sinceWalletSync = never, .modelThere = true, .sincePoll = never, .pollGap = 1200};
}

TEST(FriendsTickTest, EachStepRunsOnlyWhenItsConditionsHold)
{
    struct Case {
        const char* name;
        Moment moment;
        Steps expected;
    };
    const Steps everything{.keepLive = true, .walletSync = true, .presence = true, .poll = true, .share = true,
                           .visits = true};
    Moment opening = present();
    opening.liveOpen = true;
    Moment confirmed = opening;
    confirmed.isLive = true;
    Moment backedLately = present();
    backedLately.serverBacked = true;
    backedLately.sinceWalletSync = 601;
    Moment localLately = present();
    localLately.sinceWalletSync = 599;
    Moment quietOver = present();
    quietOver.wasQuiet = true;
    Moment quietOverOpening = opening;
    quietOverOpening.wasQuiet = true;
    Moment stillQuiet = present();
    stillQuiet.quiet = stillQuiet.wasQuiet = true;
    Moment away = present();
    away.away = true;
    Moment noModel = present();
    noModel.modelThere = false;
    Moment polledLately = present();
    polledLately.sincePoll = 1199;

    const Case cases[] = {
        {"no profile: only the join", {.sinceWalletSync = never, .wasQuiet = true}, {.join = true, .wasQuiet = true}},
        {"settled and due", present(), everything},
        {"a socket opening: no wallet, payout or poll",
         opening,
         {.keepLive = true, .presence = true, .share = true, .visits = true}},
        {"the socket confirmed", confirmed, everything},
        {"server wallet: synced every three hours, paid hourly",
         backedLately,
         {.keepLive = true, .payout = true, .presence = true, .poll = true, .share = true, .visits = true}},
        {"local wallet: synced every ten minutes",
         localLately,
         {.keepLive = true, .presence = true, .poll = true, .share = true, .visits = true}},
        {"quiet hours just over: an extra poll", quietOver, [&] {
             Steps s = everything;
             s.quietPoll = true;
             return s;
         }()},
        {"quiet hours over on an unsettled tick: the extra poll is skipped for good",
         quietOverOpening,
         {.keepLive = true, .presence = true, .share = true, .visits = true}},
        {"quiet hours go on", stillQuiet, [&] {
             Steps s = everything;
             s.wasQuiet = true;
             return s;
         }()},
        {"away: presence only",
         away,
         {.keepLive = true, .walletSync = true, .presence = true, .presenceAway = true}},
        {"the model gone: present nowhere", noModel, {.keepLive = true, .walletSync = true, .presence = true}},
        {"the gap not passed", polledLately, [&] {
             Steps s = everything;
             s.poll = false;
             return s;
         }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(friendstick::steps(c.moment), c.expected) << c.name;
}

TEST(FriendsTickTest, PollGapTakesTheFirstRuleThatHolds)
{
    struct Case {
        const char* name;
        Gap gap;
        double seconds;
    };
    const Case cases[] = {
        {"live channel, even with the tab in front", {.isLive = true, .appActive = true, .looking = true}, 1800},
        {"tab on show, app in front", {.appActive = true, .looking = true, .sinceExchange = never}, 30},
        {"tab on show behind another app, with friends", {.looking = true, .sinceExchange = never, .hasFriends = true}, 600},
        {"an exchange 5 minutes ago, in front", {.appActive = true, .sinceExchange = 300}, 60},
        {"an exchange 5 minutes ago, behind", {.sinceExchange = 300}, 180},
        {"an exchange exactly 10 minutes ago", {.sinceExchange = 600}, 1200},
        {"quiet hours", {.sinceExchange = never, .quiet = true, .hasFriends = true}, 1800},
        {"friends, in front", {.appActive = true, .sinceExchange = never, .hasFriends = true}, 120},
        {"friends, behind", {.sinceExchange = never, .hasFriends = true}, 600},
        {"no friends", {.appActive = true, .sinceExchange = never}, 1200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(friendstick::pollGap(c.gap), c.seconds) << c.name;
}

} // namespace
