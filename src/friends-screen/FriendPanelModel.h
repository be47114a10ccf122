#pragma once
#include "friends-screen/FriendPanelState.h"
#include "friends/PersonRecord.h"
#include "games/DuelRecords.h"

#include <QObject>
#include <QPointer>

#include <optional>

class Duels;
class FriendsState;
class HideAndSeek;
namespace platform {
class Clock;
class Defaults;
}

// The friend panel's own rules over the state it shares with its composer: which tab a change of
// friend leaves open, the darts tab brought up by a hide-and-seek round that ends in it, the stats
// tab's look recorded, and the two badges of the tab bar. One per friends tab, like the state.
class FriendPanelModel final : public QObject {
    Q_OBJECT
public:
    using Tab = PanelTab;
    struct Services {
        platform::Defaults& defaults;
        const platform::Clock& clock;
        const Duels* duels = nullptr;       // none: no duel badge
        const HideAndSeek* seek = nullptr;  // none: no round ends in the panel
    };

    FriendPanelModel(Services services, FriendPanelState& state, QObject* parent = nullptr);

    FriendPanelState& state() const { return m_state; }
    const std::optional<friendsrecords::Person>& person() const { return m_person; }
    // The friend to show. Another friend than the last one brings back "Stats", unless a begun
    // hello or gift is open on "Send"; the first friend and a fresh record of the same one move
    // nothing.
    void setPerson(const friendsrecords::Person& person);
    // The panel came on screen: a round already revealing the darts nook brings up "Darts".
    void appeared();

    // The tab bar's badges, for tabs that are not open: a dot on "Stats" while the friend's shared
    // numbers are new to this computer, the duel on "Darts" while it waits for the user's move.
    bool statsDot() const;
    std::optional<duelrecords::Duel> dartsBadge() const;

signals:
    void changed();  // the friend, or what the badges read

private:
    void followSeek();
    void markLooked();
    Services s;
    FriendPanelState& m_state;
    std::optional<friendsrecords::Person> m_person;
    Tab m_tab;
    bool m_revealsDarts = false;
};
