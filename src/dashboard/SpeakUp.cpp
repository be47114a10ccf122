// The mascot header's decision to speak: which pending news wins, behind which gates, and the
// speaking loop that gives the mascot its turns while the window is active.
#include "dashboard/DashboardHeader.h"
#include "dashboard/HeaderParts.h"

#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "app/AppModel.h"
#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "friends/Friends.h"
#include "games/HideAndSeek.h"
#include "mascot/MascotChat.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "mascot/Shush.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "sound/Chimes.h"
#include "sound/Nudge.h"
#include "talk/ComputerTalk.h"
#include "talk/Reaction.h"
#include "talk/TalkEngine.h"
#include "talk/WelcomeBack.h"
#include "ui/ModalPresenter.h"

#include <cmath>

namespace {

constexpr double newsSilence = 8;
constexpr double gameWithin = 240;
constexpr double squealReplyWithin = 120;
constexpr double loopSilence = 25;
constexpr double cueSilence = 60;
constexpr double returnWithin = 600;
constexpr double firstTurnSilence = 180;
constexpr qint64 quickFirstWaitMs = 1500;
constexpr qint64 firstWaitMs = 15000;
constexpr double strollEvery = 600;

QString lidKind(LidWatch::Moment moment)
{
    static const char* const kinds[] = {"squeezed", "opened", "lowered", "raised", "reclined",
                                        "upright", "fiddled", "held", "slouched"};
    return QString::fromLatin1(kinds[int(moment)]);
}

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
    return (s.friends && s.friends->trip()) || s.hideAndSeek.phase() != HideAndSeek::Phase::idle;
}

void DashboardHeader::speakUp(const std::optional<QString>& about, bool chatty)
{
    const QDateTime now = s.clock.now();
    AppModel& model = s.model;
    KeyStore& store = model.store();
    Shush& shush = m_parts->shush;
    const QString cue = about.value_or(QString());
    const bool loop = !about;
    auto is = [&](const char* name) { return about && cue == QLatin1String(name); };

    const bool bubbleUp = m_speech.has_value();
    const bool modal = modalUp();
    const bool muted = model.mutedUntil() && *model.mutedUntil() > now;
    const bool onCall = model.onCall();
    const double silence = secondsBetween(m_lastSpoke, now);
    std::optional<MascotState> built;
    auto state = [&]() -> const MascotState& {
        if (!built)
            built = stateAt(now);
        return *built;
    };
    auto sayChat = [&](const QString& line) { say(chatLine(line)); };
    auto body = [&](const Nudge& nudge) { return nudge.message(name(), model.nudgeVoice()).second; };

    // 1. Away on a friend's screen, or hiding: nothing at all.
    if (tripOrGame())
        return;
    // 2. The end of a mute, once.
    if (!bubbleUp) {
        if (const auto unmuted = model.takeUnmuted()) {
            sayChat(shush.unmuted(unmuted->minutes, unmuted->level));
            return;
        }
    }
    // 3. Mascot news, after a short silence.
    if (loop || is("news")) {
        if (!bubbleUp && !modal && !muted && !onCall && silence > newsSilence) {
            if (const auto line = s.news.take()) {
                sayChat(*line);
                return;
            }
        }
    }
    // 4. A game's reaction, over a bubble and a call.
    if (is("game")) {
        if (modal || muted)
            return;
        if (const auto line = s.reaction.take(gameWithin))
            say(*line);
        return;
    }
    // 5. The reply to a squeal: the lid opened again soon after.
    if (is("lid") && m_squealedAt && secondsBetween(*m_squealedAt, now) < squealReplyWithin && !modal && !muted
        && !onCall && model.lidNews() && model.lidNews()->what == LidWatch::Moment::opened) {
        if (const auto lid = model.takeLidNews()) {
            m_squealedAt.reset();
            if (const auto line = s.reaction.lid(*lid, mascot(), store, state(), now)) {
                play(MascotAct::sigh);
                sayChat(*line);
                return;
            }
        }
    }

    // 6. The gate.
    if (bubbleUp || modal || muted || silence <= (chatty ? loopSilence : cueSilence) || onCall)
        return;

    // 7. A call that ended; an absence that was mostly the call gets no welcome back.
    if (loop || is("sound") || is("back")) {
        if (const auto news = model.takeSoundNews(true)) {
            const auto& returned = model.returned();
            if (news->what == SoundWatch::News::What::callEnded && news->call && returned && !returned->said
                && returned->seconds * 0.5 <= double(news->call->minutes()) * 60)
                model.takeReturn(returnWithin);
            if (const auto line = s.reaction.heard(*news, store, state(), now)) {
                sayChat(*line);
                return;
            }
        }
    }
    // 8. Back at the keys.
    if (loop || is("back")) {
        if (const auto back = model.takeReturn(returnWithin)) {
            const QDateTime breakStart = back->at.addMSecs(-qint64(std::llround(back->seconds * 1000)));
            if ((model.sulkLevel(now) > 0 || s.feelings.decayed(now).hurt >= MascotFeelings::hurtThreshold)
                && s.feelings.walkDealStands(breakStart)) {
                if (const auto line = shush.fresh(Lines::pool(QStringLiteral("talk.sulk.walked")), name())) {
                    model.endSulk();
                    s.feelings.keptWalk(now);
                    s.memory.note(MascotMemory::Event::madeUp(), now);
                    if (const auto move = s.inventory.happyMove(s.random))
                        play(*move);
                    sayChat(*line);
                    return;
                }
            }
            if (const auto line = m_parts->welcome.morning(back->seconds, back->at, model.sleepWindow())) {
                sayChat(*line);
                return;
            }
            if (const auto line = m_parts->welcome.line(back->seconds, back->at, name())) {
                if (back->seconds >= 10800 && model.freshness() > 0 && s.random.chance(0.5))
                    sayChat(body(Nudge::Rested{int(back->seconds / 3600)}));
                else
                    sayChat(*line);
                return;
            }
            // No line: the return stays marked said.
        }
    }
    // 9. A new best typing speed.
    if (loop || is("speed")) {
        if (const auto speed = store.takeSpeedNews()) {
            sayChat(Typing::newBest(speed->wpm, speed->before, s.defaults, s.random, s.words));
            return;
        }
    }
    // 10. Evening dimming, on its own cue only.
    if (is("dimmed")) {
        if (const auto note = model.takeDimNote())
            sayChat(body(Nudge::Dimmed{note->from, note->to}));
        return;
    }
    // 11. A softened flash, on its own cue only.
    if (is("softened")) {
        if (const auto count = model.takeFlashNote())
            sayChat(body(Nudge::Softened{*count}));
        return;
    }
    // 12. A sleeping mascot says nothing more.
    if (state().mood == MascotState::Mood::sleeping)
        return;
    // 13. The loop's own news.
    if (loop) {
        if (const auto payout = s.inventory.takeAnnouncement()) {
            s.chimes.play(Chime::coins, 0);
            sayChat(body(Nudge::Points{payout->amount, payout->keys, payout->isWelcome, payout->interest.value_or(0),
                                       payout->bonus.value_or(0), payout->days.value_or(1)}));
            return;
        }
        if (const auto line = s.talk.welcomeBack()) {
            say(m_parts->chat.fresh(chatMood(state()), [&] { return *line; }));
            return;
        }
        if (const auto line = s.reaction.greeting(now)) {
            say(*line);
            return;
        }
        if (const auto count = s.reaction.openedMilestone()) {
            say(s.reaction.openedAgain(*count));
            return;
        }
    }
    // 14. The computer's news.
    if (loop || is("mac")) {
        if (const auto line = s.computerTalk.news(store, state(), now)) {
            sayChat(*line);
            return;
        }
        if (is("mac"))
            return;
    }
    // 15. Other sound news.
    if (loop || is("sound")) {
        if (const auto news = model.takeSoundNews(false)) {
            if (const auto line = s.reaction.heard(*news, store, state(), now)) {
                sayChat(*line);
                return;
            }
        }
    }
    // 16. Devices.
    if (loop || is("device") || is("sound")) {
        if (loop || is("device")) {
            if (const auto line = s.talk.sensed(store, state(), now)) {
                sayChat(*line);
                return;
            }
        }
        if (!loop)
            return;
    }
    // 17. A lid moment, once per kind in 15 minutes.
    if (loop || is("lid")) {
        if (const auto lid = model.takeLidNews()) {
            const QString key = QStringLiteral("lid-") + lidKind(lid->what);
            const auto last = m_spokenCues.constFind(key);
            if (last == m_spokenCues.cend() || secondsBetween(*last, now) >= cueCoolDown) {
                if (const auto line = s.reaction.lid(*lid, mascot(), store, state(), now)) {
                    m_spokenCues.insert(key, now);
                    if (lid->what == LidWatch::Moment::squeezed) {
                        m_squealedAt = now;
                        play(MascotAct::headShake);
                    }
                    sayChat(*line);
                    return;
                }
            }
        }
        if (!loop)
            return;
    }
    // 18. Chat: on the loop always, on a cue at most once per cool-down.
    if (!loop) {
        const auto last = m_spokenCues.constFind(cue);
        if (last != m_spokenCues.cend() && secondsBetween(*last, now) < cueCoolDown)
            return;
        m_spokenCues.insert(cue, now);
    }
    const MascotState moment = state();
    say(m_parts->chat.fresh(chatMood(moment), [&] { return chatter(moment, !loop); }));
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
        s.hideAndSeek.stop();
        return;
    }
    s.reaction.noteOpened();
    const QDateTime now = s.clock.now();
    const auto& returned = s.model.returned();
    const bool justBack = returned && !returned->said && secondsBetween(returned->at, now) < returnWithin;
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
    if (!m_speech && !modalUp() && !tripOrGame()
        && secondsBetween(s.hideAndSeek.lastStroll(), now) > strollEvery && s.random.between(0, 9) == 0)
        s.hideAndSeek.stroll();
}
