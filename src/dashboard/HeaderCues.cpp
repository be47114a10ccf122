// The mascot header's controls and watches: the hover hint, a click on the mascot, the cues of
// changes elsewhere in the app and the remark on a screenshot.
#include "dashboard/DashboardHeader.h"

#include "catalog/MascotAct.h"
#include "dashboard/HeaderWatches.h"
#include "friends/FriendsState.h"
#include "games/HideAndSeek.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "ui/ModalPresenter.h"

void DashboardHeader::later(int ms, std::function<void()> step)
{
    // The alarm is the header's child: when the header goes, its pending steps go with it.
    platform::Alarm* alarm = s.alarms.make(this);
    connect(alarm, &platform::Alarm::fired, this, [alarm, step = std::move(step)] {
        alarm->deleteLater();
        step();
    });
    alarm->start(std::chrono::milliseconds(ms));
}

void DashboardHeader::setHint(bool shown)
{
    if (m_showsHint == shown)
        return;
    m_showsHint = shown;
    emit hintChanged();
}

bool DashboardHeader::onTrip() const
{
    return s.friends && s.friends->trip().has_value();
}

// The hint asks to greet a mascot that stands there: none while it is off on a trip or playing.
bool DashboardHeader::greetable() const
{
    return !onTrip() && s.game.phase() == HideAndSeek::Phase::idle;
}

void DashboardHeader::pointerOver(bool over)
{
    m_hovering = over;
    if (over && greetable()) {
        later(hintDelayMs, [this] {
            if (m_hovering && !m_speech && greetable() && !modalUp())
                setHint(true);
        });
        return;
    }
    setHint(false);
}

void DashboardHeader::mascotClicked(const MascotState& state, bool away)
{
    setHint(false);
    if (away || s.game.phase() != HideAndSeek::Phase::idle)
        return;
    talk(state);
}

void DashboardHeader::watch()
{
    if (!m_watches) {
        m_watches = std::make_unique<HeaderWatches>(HeaderWatches::Actions{
            .cue = [this](const QString& cue) { speakUp(cue); },
            // The new character's hello waits in the kept slot for the next "game" cue.
            .newCharacter = [this](MascotCharacter character) { m_talk.newCharacter(character); },
            .silenced =
                [this] {
                    setHint(false);
                    play(MascotAct::mmph, false);
                    say(m_talk.muffled());
                },
            .unsilenced = [this] { later(1000, [this] { speakUp(QStringLiteral("unmuted")); }); },
            .newsCame = [this] { later(1200, [this] { speakUp(QStringLiteral("news")); }); },
        });
        auto again = [this] { look(); };
        if (s.changes)
            s.changes(this, again);
        connect(&s.game, &HideAndSeek::changed, this, again);
        if (s.friends)
            connect(s.friends, &FriendsState::tripChanged, this, again);
        if (m_modals)
            connect(m_modals.data(), &ModalPresenter::modalChanged, this, again);
    }
    m_watches->forget();
    look();
}

void DashboardHeader::look()
{
    if (!m_watches)
        return;
    // A round or a trip began under the pointer: the hint goes with the mascot. A card over the
    // window hides the mascot from the pointer without its leaving.
    if (!greetable() || modalUp())
        setHint(false);
    const QDateTime now = s.clock.now();
    const HeaderTalk::Waiting waiting = m_talk.waiting(now);
    HeaderWatches::Seen seen;
    seen.moodCue = HeaderTalk::cue(m_talk.stateAt(now));
    seen.mascot = mascot();
    seen.noModal = !m_modals || !m_modals->modal();
    seen.muted = waiting.muted;
    seen.returned = waiting.returned;
    seen.dimNote = waiting.dimNote;
    seen.flashNote = waiting.flashNote;
    seen.sound = waiting.sound;
    seen.lid = waiting.lid;
    seen.mac = waiting.computer;
    seen.speed = waiting.speed;
    seen.device = waiting.device;
    seen.news = waiting.news;
    m_watches->see(seen, m_appearsActive);
}

void DashboardHeader::screenshotTaken()
{
    if (!m_appearsActive)
        return;
    const QDateTime now = s.clock.now();
    if (m_lastSpoke.msecsTo(now) >= qint64(snappedAfterLine * 1000))
        return;
    if (m_snappedSaid.msecsTo(now) <= qint64(snappedEvery * 1000))
        return;
    m_snappedSaid = now;
    later(2500, [this] { m_talk.snapped(); });
}
