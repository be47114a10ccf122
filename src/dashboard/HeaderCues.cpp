// The mascot header's controls and watches: the hover hint, a click on the mascot, the cues of
// changes elsewhere in the app and the remark on a screenshot.
#include "dashboard/DashboardHeader.h"

#include "activity/KeyStore.h"
#include "app/AppModel.h"
#include "dashboard/HeaderParts.h"
#include "dashboard/HeaderWatches.h"
#include "economy/MascotAct.h"
#include "mascot/MascotActBus.h"
#include "friends/Friends.h"
#include "games/HideAndSeek.h"
#include "mascot/HeaderLooks.h"
#include "mascot/MascotNews.h"
#include "mascot/ShotWords.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "talk/Reaction.h"
#include "ui/ModalPresenter.h"
#include "watchers/DeviceWatch.h"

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

void DashboardHeader::pointerOver(bool over)
{
    m_hovering = over;
    if (over && !onTrip()) {
        later(hintDelayMs, [this] {
            if (m_hovering && !m_speech)
                setHint(true);
        });
        return;
    }
    setHint(false);
}

void DashboardHeader::mascotClicked(const MascotState& state, bool away)
{
    setHint(false);
    if (away || s.hideAndSeek.phase() != HideAndSeek::Phase::idle)
        return;
    talk(state);
}

void DashboardHeader::watch()
{
    if (!m_watches) {
        m_watches = std::make_unique<HeaderWatches>(HeaderWatches::Actions{
            .cue = [this](const QString& cue) { speakUp(cue); },
            // The new character's hello waits in the kept slot for the next "game" cue.
            .newCharacter = [this](MascotCharacter character) { s.reaction.keep(s.reaction.hello(character)); },
            .silenced =
                [this] {
                    setHint(false);
                    Mascot::play(MascotAct::mmph, s.acts, std::nullopt, false);
                    say(m_parts->shush.muffled());
                },
            .unsilenced = [this] { later(1000, [this] { speakUp(QStringLiteral("unmuted")); }); },
            .newsCame = [this] { later(1200, [this] { speakUp(QStringLiteral("news")); }); },
        });
        auto again = [this] { look(); };
        connect(&s.model, &AppModel::changed, this, again);
        connect(&s.model.store(), &KeyStore::changed, this, again);
        connect(&s.news, &MascotNews::changed, this, again);
        connect(&s.defaults, &platform::Defaults::changed, this, again);
        connect(&s.hideAndSeek, &HideAndSeek::changed, this, again);
        if (s.friends)
            connect(s.friends, &Friends::tripChanged, this, again);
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
    const QDateTime now = s.clock.now();
    const MascotState state = stateAt(now);
    HeaderWatches::Seen seen;
    seen.moodCue = cue(state);
    seen.mascot = mascot();
    seen.noModal = !m_modals || !m_modals->modal();
    seen.muted = HeaderLooks::silenced(s.model.mutedUntil(), now);
    if (const auto& back = s.model.returned())
        seen.returned = back->at;
    seen.dimNote = s.model.dimNote().has_value();
    seen.flashNote = s.model.flashNote().has_value();
    if (const auto& news = s.model.soundNews())
        seen.sound = news->at;
    if (const auto& news = s.model.lidNews())
        seen.lid = news->at;
    if (s.computerNewsAt)
        seen.mac = s.computerNewsAt();
    if (const auto& news = s.model.store().speedNews())
        seen.speed = news->at;
    if (s.deviceWatch && s.deviceWatch->news())
        seen.device = s.deviceWatch->news()->at;
    seen.news = s.news.latest();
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
    later(2500, [this] { s.news.tell(QStringLiteral("snapped"), 60, ShotWords::snapped(s.words, s.defaults)); });
}
