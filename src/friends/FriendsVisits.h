#pragma once
#include "friends/GiftOutcome.h"

#include <QObject>

#include <functional>
#include <optional>

class FriendsInbox;
class FriendsState;
class MascotNews;
class Translations;
class VisitorStage;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
class Workspace;
}
namespace friendsrecords {
struct Hello;
struct Person;
struct Visit;
}

// Showing the waiting hellos on the desktop one at a time, while the user is there to see them,
// and following the user's own mascot on its trips to friends' screens.
class FriendsVisits : public QObject {
    Q_OBJECT
public:
    using Hello = friendsrecords::Hello;
    using Visit = friendsrecords::Visit;
    using Person = friendsrecords::Person;
    using GiftOutcome = friendsrecords::GiftOutcome;

    // What the visits and the mascot's trips need; without a stage no visit shows, without the
    // news nothing is said of trips.
    struct Services {
        platform::Defaults& defaults;
        const platform::Clock& clock;
        Translations& translations;
        Words& words;
        VisitorStage* stage = nullptr;
        platform::Workspace* workspace = nullptr;  // whether an app in front fills a screen
        MascotNews* news = nullptr;                // the mascot's lines about its trips
        platform::Random* random = nullptr;        // which of them
    };
    FriendsVisits(FriendsState& state, FriendsInbox& inbox, Services services, QObject* parent = nullptr);

    // Puts the next waiting hello on screen when the user is there to see it.
    void showNextVisit();
    // A visit is on screen.
    bool visiting() const { return m_visiting; }
    // Another app in front fills a screen.
    bool fullScreenInFront() const;
    // After a send to `to`: the mascot sets off when the hello arrives within 30 s, or says it is
    // held until `arrives`.
    void setOff(const Person& to, const QString& id, const QDateTime& arrives);
    // The mascot comes home from the trip that carried the hello with that id.
    void comeBack(const QString& id);
    // The newest guestbook entry from that person.
    std::optional<Visit> lastVisit(const Person& from) const;
    // Shows a past visit again on this computer; false when nothing could be shown.
    bool replay(const Visit& visit);
    // Plays a preview hello on this computer's desktop, where no one can catch it; false when
    // there is no desktop to show it on, `done` having run already.
    bool watch(const Hello& hello, std::optional<GiftOutcome> outcome, std::function<void()> done);

private:
    void visitOver();
    QStringList tripLines(const QString& kind, const QString& nickname, const QString& time = {}) const;
    QDateTime now() const;

    FriendsState& m_state;
    FriendsInbox& m_inbox;
    Services s;
    bool m_visiting = false;  // a visit is on screen
};
