// The mascot header's turns to speak: the gates of a trip and a game, and the speaking loop that
// gives the mascot its turns while the window is active.
#include "dashboard/DashboardHeader.h"

#include "friends/FriendsState.h"
#include "games/HideAndSeek.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/ModalPresenter.h"

#include <cmath>

namespace {

constexpr double firstTurnSilence = 180;
constexpr qint64 quickFirstWaitMs = 1500;
constexpr qint64 firstWaitMs = 15000;
constexpr double strollEvery = 600;

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

bool DashboardHeader::modalUp() const
{
    return m_modals && m_modals->modal().has_value();
}

bool DashboardHeader::tripOrGame() const
{
    return (s.friends && s.friends->trip()) || s.game.phase() != HideAndSeek::Phase::idle;
}

void DashboardHeader::speakUp(const std::optional<QString>& about, bool chatty)
{
    // Away on a friend's screen, or hiding: nothing at all, and no news is taken.
    if (tripOrGame())
        return;
    const HeaderTalk::Moment moment{.cue = about, .chatty = chatty, .bubbleUp = m_speech.has_value(),
                                    .modalUp = modalUp(), .lastSpoke = m_lastSpoke};
    if (const auto line = m_talk.speakUp(moment))
        tell(*line);
}

// ---------------------------------------------------------------------------------------------
// The speaking loop: a pass is a first wait and then turns every 25 to 35 s, on one alarm. A
// change of the window's activity cancels the pass and starts a new one; a first wait cut short
// still takes its first turn.

void DashboardHeader::setAppearsActive(bool active)
{
    if (m_shown && active == m_appearsActive)
        return;
    m_shown = true;
    m_appearsActive = active;
    // The user went to another window, or this one went away: the pointer resting where it was
    // is not someone about to greet the mascot, and no leaving may ever be told.
    if (!active)
        setHint(false);
    if (m_pass == Pass::firstWait) {
        m_wait->stop();
        m_pass = Pass::none;
        firstTurn();
    } else if (m_pass == Pass::turns) {
        m_wait->stop();
        m_pass = Pass::none;
    }
    startPass();
}

void DashboardHeader::startPass()
{
    if (!m_appearsActive) {
        s.game.stop();
        return;
    }
    m_talk.opened();
    const bool justBack = m_talk.justBack(s.clock.now());
    if (!m_wait) {
        m_wait = s.alarms.make(this);
        connect(m_wait, &platform::Alarm::fired, this, [this] {
            if (m_pass == Pass::firstWait) {
                m_pass = Pass::none;
                firstTurn();
                waitForTurn();
            } else if (m_pass == Pass::turns) {
                turn();
                if (m_pass == Pass::turns)  // the turn may have restarted the loop
                    waitForTurn();
            }
        });
    }
    m_pass = Pass::firstWait;
    m_wait->start(std::chrono::milliseconds(justBack ? quickFirstWaitMs : firstWaitMs));
}

void DashboardHeader::firstTurn()
{
    if (secondsBetween(m_lastSpoke, s.clock.now()) > firstTurnSilence)
        speakUp(std::nullopt, false);
}

void DashboardHeader::waitForTurn()
{
    if (m_pass == Pass::firstWait)  // a restart during the first turn began its own pass
        return;
    m_pass = Pass::turns;
    const double period = 25 + 10 * s.random.unit();
    m_wait->start(std::chrono::milliseconds(qint64(std::llround(period * 1000))));
}

void DashboardHeader::turn()
{
    speakUp(std::nullopt, true);
    const QDateTime now = s.clock.now();
    if (!m_speech && !modalUp() && !tripOrGame() && secondsBetween(s.game.lastStroll(), now) > strollEvery
        && s.random.between(0, 9) == 0)
        s.game.stroll();
}
