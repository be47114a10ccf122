#pragma once
#include "friends/FriendsSending.h"
#include "friends/PersonRecord.h"
#include "text/InterfaceText.h"

#include <QObject>
#include <QString>

#include <functional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;

class Inventory;
class MascotActBus;
class ModalPresenter;
enum class Chime;
namespace platform {
class Clock;
class Defaults;
}

// A ready-made hello to a friend in one click: the user's mascot peeks in at the bottom right of
// their screen with the note "hi", for the price of any hello. One send at a time; a send runs to
// its end even when whoever started it is gone.
class QuickHi final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 price = FriendsSending::helloPrice;
    // Arriving within this many seconds is "on its way"; later, the friend's quiet hours hold it.
    static constexpr qint64 soonSeconds = 60;

    struct Services {
        FriendsState& friends;
        FriendsSending& sending;
        FriendsVisits& visits;
        ServerLink& link;
        Inventory& inventory;
        InterfaceText texts;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        std::function<void(Chime)> sound;
        MascotActBus* acts = nullptr;      // the user's own mascots; none: no wink
        ModalPresenter* modals = nullptr;  // the dashboard window's toasts; none outside it
    };

    QuickHi(Services services, friendsrecords::Person person, QObject* parent = nullptr);

    // The friend's newer record; a send under way keeps the one it started with.
    void setPerson(friendsrecords::Person person) { m_person = std::move(person); }
    bool sending() const { return m_sending; }
    QString helpText() const;
    // Sends the hello unless one is on its way already; tells how it went in a toast.
    void send();

    // The toast of a hello sent: `soon` when it arrives within a minute, else when the friend's
    // quiet hours let it arrive.
    static QString arrivalToast(const InterfaceText& texts, const platform::Defaults& defaults,
                                const platform::Clock& clock, const QDateTime& arrives, const Phrase& soon);

signals:
    void sendingChanged(bool sending);

private:
    void setSending(bool sending);
    Services s;
    friendsrecords::Person m_person;
    bool m_sending = false;
};
