#include "friends/FriendsTick.h"

namespace friendstick {

namespace {
constexpr double walletEvery = 600;           // while the wallet is this computer's own
constexpr double walletEveryServer = 10'800;  // once the server holds it
constexpr double recently = 600;              // an exchange this recent keeps the inbox asked often
} // namespace

Steps steps(const Moment& m)
{
    Steps s;
    if (!m.hasProfile) {
        s.join = true;
        s.wasQuiet = m.wasQuiet;
        return s;
    }
    s.keepLive = true;
    const bool settled = !m.liveOpen || m.isLive;
    s.walletSync = settled && m.sinceWalletSync >= (m.serverBacked ? walletEveryServer : walletEvery);
    s.payout = settled && m.serverBacked;
    s.quietPoll = settled && !m.quiet && m.wasQuiet;
    s.wasQuiet = m.quiet;
    s.presence = true;
    s.presenceAway = m.modelThere && m.away;
    if (m.modelThere && !m.away) {
        s.poll = settled && m.sincePoll >= m.pollGap;
        s.share = true;
        s.visits = true;
    }
    return s;
}

double pollGap(const Gap& g)
{
    if (g.isLive)
        return 1800;
    if (g.appActive && g.looking)
        return 30;
    if (g.sinceExchange < recently)
        return g.appActive ? 60 : 180;
    if (g.quiet)
        return 1800;
    if (g.hasFriends)
        return g.appActive ? 120 : 600;
    return 1200;
}

} // namespace friendstick
