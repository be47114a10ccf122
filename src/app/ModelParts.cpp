#include "app/ModelParts.h"

#include "activity/KeyStore.h"
#include "deck/DeckDealer.h"
#include "friends/FriendsClients.h"
#include "text/Words.h"
#include "watchers/FlashGuard.h"

ModelParts::ModelParts(const Services& s)
    : history(s.store),
      reminders(s.defaults),
      muting(s.clock, s.defaults, s.typingSounds, s.memory, s.feelings),
      session(history, s.defaults, s.inventory, s.memory, s.feelings),
      rhythm(history, s.clock, s.defaults, s.words, s.workdayOnly, s.news),
      commit(s.store, history, s.clock, s.defaults, s.systemSounds, s.memory),
      screen(s.brightness, s.dimmer, s.flashGuard, s.clock, s.random, s.defaults, s.settings, s.memory,
             s.flashGuard.canCapture()),
      watchers(s.soundWatch, s.lidWatch, s.typingSounds, s.clock, s.settings, session, s.ownAppId,
               s.deviceWatch),
      permissions(s.input, s.monitor, s.loginItem, s.notifications, s.defaults),
      payouts(s.inventory, s.clock),
      mascot({session, commit, muting, screen, rhythm, watchers, s.feelings, s.store, s.clock, s.settings}),
      voice({s.words, s.defaults, s.clock, s.random, s.workdayOnly}),
      gate(muting, session, watchers, permissions, rhythm, s.inventory, mascot, history, s.clock, s.settings,
           s.colorScheme),
      queue(gate, s.clock, s.defaults, s.settings, s.notifier, voice),
      heartbeat({muting, permissions, session, reminders, rhythm, commit, screen, watchers, payouts, queue, mascot},
                s.clock, s.input, s.monitor, s.store, s.defaults, s.random, s.settings, s.inventory, s.menuBarPress,
                s.lidWatch, s.appActive),
      dealer(s.dealer), nightWatch(s.nightWatch), updateWatch(s.updateWatch), displayWatch(s.displayWatch),
      computerNews({.clock = s.clock, .displays = s.displayWatch, .nights = s.nightWatch, .updates = s.updateWatch,
                    .sleepWindow = [this] { return rhythm.sleepWindow(); }}),
      friends(s.friends), forFriends(session, muting, watchers, s.store), ownAppId(s.ownAppId), model(*this, s.clock, s.defaults, s.settings, s.store, s.news, s.typingSounds)
{
    const auto send = [this](const Nudge& nudge) { queue.send(nudge); };
    QObject::connect(&commit, &DayCommit::nudge, &model, send);
    QObject::connect(&screen, &ScreenCare::nudge, &model, send);
    // The friends client hears when the user stops at and comes back to the keys, and goes away;
    // a new live channel asks for a due deal of the phrase deck.
    if (friends) {
        QObject::connect(&session, &WorkSession::restingChanged, &friends->upkeep,
                         [this](bool resting) { friends->upkeep.atTheKeys(resting); });
        QObject::connect(&session, &WorkSession::awayChanged, &friends->presence,
                         [this](bool away) { friends->presence.sayPresence(away); });
        if (dealer) {
            const auto deal = [this] {
                if (dealer->started())
                    dealer->fire();
            };
            QObject::connect(&friends->link, &ServerLink::liveConfirmed, &friends->upkeep, deal);
            QObject::connect(&friends->account, &FriendsAccount::profileRecovered, &friends->upkeep, deal);
        }
    }
}

ModelParts::~ModelParts() = default;
