#pragma once
#include "friends/VisitRecord.h"
#include "text/InterfaceText.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;

class MascotActBus;
class ModalPresenter;
enum class Chime;
namespace platform {
class Clock;
class Defaults;
}

// A hello straight back to a friend's visit, free while the visit is recent: the user's mascot
// goes over with its favourite move and the note "hi". One answer at a time; an answer runs to its
// end even when whoever started it is gone.
class HiBack final : public QObject {
    Q_OBJECT
public:
    struct Services {
        FriendsState& friends;
        FriendsSending& sending;
        FriendsAccount& account;
        InterfaceText texts;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        std::function<void(Chime)> sound;
        MascotActBus* acts = nullptr;      // the user's own mascots; none: no move
        ModalPresenter* modals = nullptr;  // the dashboard window's toasts; none outside it
    };

    HiBack(Services services, friendsrecords::Visit visit, QObject* parent = nullptr);

    const friendsrecords::Visit& visit() const { return m_visit; }
    bool sending() const { return m_sending; }
    // Whether the free answer is still on offer: a recent visit not answered yet, and not sent
    // from here since.
    bool offered() const;
    QString label(bool compact) const;
    QString helpText() const;
    // Answers the visit unless an answer is on its way already; tells how it went in a toast.
    void send();

signals:
    void sendingChanged(bool sending);
    void answered();  // the answer went; the offer is gone

private:
    void setSending(bool sending);
    Services s;
    friendsrecords::Visit m_visit;
    bool m_sending = false;
    bool m_answered = false;
};

// Shows a received visit again on this computer: the friend's mascot comes back with its move.
// While a replay is considered playing, for 9 seconds after it showed a panel, a click does nothing.
class VisitReplay final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds guard{9};
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    VisitReplay(FriendsVisits& visits, Later later, friendsrecords::Visit visit, QObject* parent = nullptr);

    bool playing() const { return m_playing; }
    QString symbol() const;  // "play.fill", or "waveform" while playing
    void replay();

signals:
    void playingChanged(bool playing);

private:
    void setPlaying(bool playing);
    FriendsVisits& m_visits;
    Later m_later;
    friendsrecords::Visit m_visit;
    bool m_playing = false;
    quint64 m_round = 0;
};
