// Every piece of state and news the header's talk reads comes from the part that holds it, and
// every piece it takes is taken from there, through the wiring the program uses; so do the header
// row's reads and its request, and the header's watches follow each thing they are told of.
#include "EachWire.h"
#include "WiredParts.h"

#include "app/HeaderWiring.h"
#include "platform/DefaultsKey.h"
#include "talk/ComputerNews.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimeZone>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// The model's parts as the header's talk is told them.
struct WiredHeader : WiredParts {
    HeaderWiring::Told told{parts, rig.clock};

    // Days of use from 08:00 to 23:00, a press every quarter of an hour, and the nights between away.
    void regularDays(int count)
    {
        for (int day = 0; day < count; ++day) {
            while (rig.clock.now().time().hour() < 23) {
                type(1);
                sleep(899);
            }
            type(1);
            awayUntil(8);
        }
        type(1);  // the new day learns from the days before it
    }
    // Typing a minute at a time until `done`, for two hours at most.
    void typeUntil(const std::function<bool()>& done)
    {
        for (int minute = 0; minute < 120 && !done(); ++minute)
            type(60);
    }
    // A dark second, then a white page: the softener dips the backlight and runs its course back.
    void softenFlash()
    {
        for (int i = 0; i < 4; ++i) {
            frame(0.2);
            rig.clock.advance(250ms);
        }
        frame(0.9);
        for (int step = 0; step < 10'000 && !parts.screen.flashNoteDue(); ++step) {
            const auto next = rig.flashGuard.nextTick();
            if (!next)
                break;
            rig.clock.setNow(*next);
            rig.flashGuard.tick();
        }
    }
    // A frame of the capture, taken by the softener on the main thread's next turn.
    void frame(double luma)
    {
        rig.sampler.push(luma);
        QCoreApplication::processEvents();
    }
    // Away until the next time the clock (in UTC, as the rig's) strikes the hour.
    void awayUntil(int hour)
    {
        const QDateTime now = rig.clock.now();
        QDateTime next(now.date(), QTime(hour, 0), QTimeZone::utc());
        if (next <= now)
            next = next.addDays(1);
        sleep(int(now.secsTo(next)));
    }
};

const Wire<WiredHeader> headerWires[] = {
    {"the mute", {},
     [](WiredHeader& w) { w.parts.muting.mute(30); },
     [](WiredHeader& w) { return w.told.mutedUntil() == w.rig.clock.now().addSecs(1800); }},
    {"the mascot's state", {},
     [](WiredHeader& w) { w.parts.muting.mute(30); },
     [](WiredHeader& w) { return w.told.state(w.rig.clock.now()).muted; }},
    {"a mute that ended is told once",
     [](WiredHeader& w) { w.parts.muting.mute(30); },
     [](WiredHeader& w) { w.parts.muting.endMute(); },
     [](WiredHeader& w) { return w.told.takeUnmuted() && !w.parts.muting.takeUnmuted(); }},
    {"the sulk after a mute", {},
     [](WiredHeader& w) { w.parts.muting.mute(30); },
     [](WiredHeader& w) { return w.told.sulkLevel(w.rig.clock.now().addSecs(4 * 60)) == 1; }},
    {"the sulk ended",
     [](WiredHeader& w) {
         w.parts.muting.mute(30);
         w.rig.clock.advance(30min);
         w.parts.muting.endMute();
     },
     [](WiredHeader& w) { w.told.endSulk(); },
     [](WiredHeader& w) { return w.parts.muting.sulkLevel(w.rig.clock.now()) == 0; }},
    {"a return to the keys",
     [](WiredHeader& w) { w.type(60); },
     [](WiredHeader& w) {
         w.sleep(7199);
         w.type(1);
     },
     [](WiredHeader& w) { return w.told.returned() && w.told.returned()->seconds == 7200; }},
    {"a return is taken from the session",
     [](WiredHeader& w) {
         w.type(60);
         w.sleep(7199);
         w.type(1);
     },
     [](WiredHeader& w) { (void)w.told.takeReturn(60); },
     [](WiredHeader& w) { return w.parts.session.returned() && w.parts.session.returned()->said; }},
    {"the freshness after a long rest", [](WiredHeader& w) { w.type(60); },
     [](WiredHeader& w) {
         w.sleep(7199);
         w.type(1);
     },
     [](WiredHeader& w) { return w.told.freshness() == w.parts.session.freshness() && w.told.freshness() > 0; }},
    {"the sound's news, taken once", {},
     [](WiredHeader& w) {
         emit w.rig.soundWatch.heard({.what = SoundWatch::News::What::headphonesIn, .at = w.rig.clock.now(), .call = {}});
     },
     [](WiredHeader& w) {
         return w.told.soundNews() && w.told.takeSoundNews(false) && !w.parts.watchers.soundNews();
     }},
    {"the lid's news, taken once", {},
     [](WiredHeader& w) {
         LidWatch::News opened;
         opened.what = LidWatch::Moment::opened;
         opened.at = w.rig.clock.now();
         emit w.rig.lidWatch.moved(opened);
     },
     [](WiredHeader& w) {
         const bool read = w.told.lidNews().has_value();
         (void)w.told.takeLidNews();
         return read && !w.parts.watchers.lidNews();
     }},
    {"a call on the microphone", {},
     [](WiredHeader& w) {
         w.rig.soundWatch.setCall(SoundWatch::Call{.start = w.rig.clock.now(), .lastSeen = w.rig.clock.now()});
         emit w.rig.soundWatch.callChanged();
     },
     [](WiredHeader& w) { return w.told.onCall() && w.parts.watchers.onCall(); }},
    {"the sleep window learned from the days", {},
     [](WiredHeader& w) { w.regularDays(6); },
     [](WiredHeader& w) {
         const auto window = w.told.sleepWindow();
         return window && window == w.parts.rhythm.sleepWindow() && window->bedtime == 23 * 60
                && window->wake == 8 * 60;
     }},
    {"the computer's news waiting", {},
     [](WiredHeader& w) {
         ComputerNight night;
         night.left = w.rig.clock.now().addSecs(-9 * 3600);
         night.back = w.rig.clock.now().addSecs(-60);
         night.isNight = true;
         w.parts.computerNews.post(night, w.rig.clock.now().addSecs(-30));
     },
     [](WiredHeader& w) { return w.told.computerNewsAt() == w.rig.clock.now().addSecs(-30); }},
    {"the evening's dimming, taken once",
     [](WiredHeader& w) {
         // A bright panel at nine in the evening, the dimmer on (as it is by default).
         w.rig.backlight.setPanel(0.6);
         w.awayUntil(21);
     },
     [](WiredHeader& w) { w.typeUntil([&w] { return w.parts.screen.dimNote().has_value(); }); },
     [](WiredHeader& w) {
         const bool waits = w.told.dimNoteWaits();
         const auto note = w.told.takeDimNote();
         return waits && note && note->from == 60 && note->to < 50 && !w.parts.screen.dimNote();
     }},
    {"the flashes softened today, taken once",
     [](WiredHeader& w) {
         // The softener turned on, at a lit panel.
         w.rig.backlight.setPanel(0.8);
         w.rig.defaults.set(platform::keys::softensFlashes, true);
         w.parts.screen.updateFlashGuard();
     },
     [](WiredHeader& w) {
         w.softenFlash();
         w.parts.screen.makeFlashNote();  // its wait of a few minutes over
     },
     [](WiredHeader& w) {
         const bool waits = w.told.flashNoteWaits();
         return waits && w.told.takeFlashNote() == 1 && !w.parts.screen.flashNote();
     }},
};

// The header row's sources over the model's parts, and the header's watches, each look counted.
struct WiredRow : WiredParts {
    WiredRow()
    {
        HeaderWiring::changes(parts, rig.store, rig.news, rig.defaults)(&context, [this] { ++looks; });
    }

    HeaderSources row = HeaderWiring::row(parts);
    QObject context;
    int looks = 0;
};

const Wire<WiredRow> rowWires[] = {
    {"the row's mute", {},
     [](WiredRow& w) { w.parts.muting.mute(30); },
     [](WiredRow& w) { return w.row.mutedUntil() == w.rig.clock.now().addSecs(1800); }},
    {"the row's mascot state", {},
     [](WiredRow& w) { w.parts.muting.mute(30); },
     [](WiredRow& w) { return w.row.state(w.rig.clock.now()).muted; }},
    {"the row ends the mute",
     [](WiredRow& w) { w.parts.muting.mute(30); },
     [](WiredRow& w) { w.row.endMute(); },
     [](WiredRow& w) { return !w.parts.muting.mutedUntil(); }},
    {"the watches follow the parts the state is read from", {},
     [](WiredRow& w) {
         // A call begun: a part's change that touches neither the settings nor the day store.
         w.rig.soundWatch.setCall(SoundWatch::Call{.start = w.rig.clock.now(), .lastSeen = w.rig.clock.now()});
         emit w.rig.soundWatch.callChanged();
     },
     [](WiredRow& w) { return w.looks > 0; }},
    {"the watches follow the day store", {},
     [](WiredRow& w) { emit w.rig.store.changed(); },
     [](WiredRow& w) { return w.looks > 0; }},
    {"the watches follow the mascot's news", {},
     [](WiredRow& w) { emit w.rig.news.changed(); },
     [](WiredRow& w) { return w.looks > 0; }},
    {"the watches follow the settings", {},
     [](WiredRow& w) { emit w.rig.defaults.changed(QStringLiteral("mascot")); },
     [](WiredRow& w) { return w.looks > 0; }},
    {"the watches follow the computer's news", {},
     [](WiredRow& w) { w.parts.computerNews.post(ComputerNight{}, w.rig.clock.now()); },
     [](WiredRow& w) { return w.looks > 0; }},
};

} // namespace

TEST(HeaderTalkWires, EachPieceOfStateAndNewsComesFromItsPart)
{
    expectEachWireReached<WiredHeader>(headerWires);
}

TEST(HeaderRowWires, EachReadAndRequestReachesItsPartAndEachWatchFollowsIt)
{
    expectEachWireReached<WiredRow>(rowWires);
}
