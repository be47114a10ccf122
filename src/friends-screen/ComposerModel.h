#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "catalog/MascotCharacter.h"
#include "catalog/MascotAct.h"
#include "catalog/Note.h"
#include "friends-screen/ComposerKinds.h"
#include "friends/FriendsSending.h"
#include "friends/VisitorPlace.h"
#include "text/InterfaceText.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class FriendLists;
class FriendsState;
class SocialTalk;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsUpkeep;
class FriendsVisits;

class FriendPanelState;
class Inventory;
class Settings;
class MascotActBus;
class ModalPresenter;
namespace friendsrecords {
struct Person;
}
enum class Chime;
namespace platform {
class Clock;
class Defaults;
}

// The composer of a hello or a gift for the friend of the panel, as state that outlives its view:
// the open step, the notes, the gift, the preview's replay counter and the send under way. The
// move, the way in and the place are the user's stored choices, shared by every friend and read
// afresh from the user defaults, whose changes it passes on. A send runs to its end (the "On its
// way" pause included) whether or not a view is left to show it.
class ComposerModel final : public QObject {
    Q_OBJECT
public:
    using Mode = composer::Mode;
    using Step = composer::Step;

    static constexpr qint64 price = FriendsSending::helloPrice;         // a hello's points
    static constexpr std::chrono::milliseconds onItsWay{1800};         // "On its way" shows this long
    static constexpr qint64 soonSeconds = 60;                          // later than this: a quiet-hours toast

    struct Services {
        FriendsState& friends;
        FriendsSending& sending;
        FriendsVisits& visits;
        ServerLink& link;
        SocialTalk* social = nullptr;  // the mascot's remarks on a send; none: silent
        Inventory& inventory;
        InterfaceText texts;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        // Runs the work on the main thread after a delay (zero: on the next turn of the loop).
        std::function<void(std::chrono::milliseconds, std::function<void()>)> later;
        std::function<void(Chime)> sound;       // the send's whoosh; none: silent
        MascotActBus* acts = nullptr;            // the user's own mascots, which perform the move sent
        ModalPresenter* modals = nullptr;        // the dashboard window's toasts; none: no toast
        // The word after "--send" on the command line, read anew at each call; none: no such word.
        std::function<std::optional<QString>()> sendWord;
        const Settings* settings = nullptr;  // the user's own character; none: the first one
    };

    ComposerModel(Services services, FriendPanelState& panel, QObject* parent = nullptr);
    ~ComposerModel() override;

    FriendPanelState& panel() const { return m_panel; }
    Mode mode() const;

    // ---- the friend ----
    const std::optional<friendsrecords::Person>& person() const;
    // Another friend (or the same one anew): only the problem shown is cleared.
    void setPerson(const friendsrecords::Person& person);

    // ---- the steps ----
    // The open step: the one chosen, else the mode's default step.
    Step current() const;
    const std::optional<Step>& step() const { return m_step; }
    static Step defaultStep(Mode mode);
    // The mode's steps after its default one, in the order of their tabs.
    static QList<Step> kept(Mode mode);
    // Opens a step; the mode's default step is kept as none.
    void go(Step step);
    // The step tab's title, symbol and current choice in words (none when nothing is chosen).
    QString stepTitle(Step step) const;
    static QString stepSymbol(Step step, Mode mode);
    std::optional<QString> stepDetail(Step step) const;
    QString placeTitle(Visitor::Place place) const;  // "Top left" ... "Bottom right"

    // ---- the choices ----
    QString moveName() const;     // the stored move's raw value
    void setMoveName(const QString& raw);
    // The move a hello carries: the stored one while it is sendable, else the first sendable, else wink.
    MascotAct move() const;
    // The move step's pick: the move stored, the preview replayed, the problem cleared.
    void pickMove(MascotAct act);
    const std::optional<Note>& helloNote() const { return m_helloNote; }
    void setHelloNote(std::optional<Note> note);
    const std::optional<Note>& giftNote() const { return m_giftNote; }
    void setGiftNote(std::optional<Note> note);
    std::optional<Note> saying() const;  // the note of the mode
    const std::optional<Costume>& gift() const { return m_gift; }
    // The gift step's pick: the gift chosen, the preview replayed, the problem cleared.
    void pickGift(Costume costume);
    Visitor::Place place() const;
    void setPlace(Visitor::Place place);
    QString entranceName() const;  // the stored way in's raw value
    void setEntranceName(const QString& raw);
    // The way in as it shows and goes: the stored one when it names an owned entrance, else the light.
    Entrance entrance() const;
    bool drafted() const;  // a hello with a note, a gift with a costume

    // ---- the preview ----
    int take() const { return m_take; }
    void replay();
    bool watching() const { return m_watching; }
    void setWatching(bool watching);
    // A gift composed without its costume: nothing to play or watch.
    bool giftMissing() const;
    // The user's own mascot as the stage shows it: their character while they own it, else the
    // first one, in what they wear at the neck, face, eyes and head (no lamp), in that order.
    MascotCharacter ownCharacter() const;
    QList<Costume> ownCostumes() const;
    // What the stage plays at each new take: the move of a hello, a curtsy beside a gift.
    struct Cue {
        MascotAct act;
        int take = 0;
        bool operator==(const Cue&) const = default;
    };
    std::optional<Cue> cue() const;
    // The friend's character, the first one when theirs names none.
    MascotCharacter friendCharacter() const;
    // Plays the composition on this computer's desktop as the friend will see it; nothing when
    // the gift is missing or a watch is under way. `watching` clears when the visit is over.
    void watch();

    // ---- sending ----
    bool ready() const;
    bool sending() const { return m_sending; }
    bool sent() const { return m_sent; }
    const std::optional<QString>& problem() const { return m_problem; }
    bool canSend() const { return ready() && !m_sending && !m_sent; }
    QString sendLabel() const;   // "Send hello", "Give it", "On its way"
    QString sendSymbol() const;  // "paperplane.fill", "gift.fill", "checkmark"
    QString sendHelp() const;    // the button's hover help; empty for none
    bool showsPrice() const { return mode() == Mode::hello; }
    qint64 points() const;
    // Builds the hello or gift from the choices of this moment and hands it to the friends client.
    void send();

    // ---- on screen ----
    // The composer came on screen: the launch word opens the "Send" tab and, on the next turn, its step.
    void appeared();

signals:
    void changed();

private:
    void touched();  // a view state changed: the panel's drafting flag follows
    void setSending(bool sending, bool sent);
    Services s;
    FriendPanelState& m_panel;
    struct Chosen;  // the friend written to, held where the record is known
    std::unique_ptr<Chosen> m_chosen;
    std::optional<Step> m_step;
    std::optional<Note> m_helloNote;
    std::optional<Costume> m_gift;
    std::optional<Note> m_giftNote = Note::gotYouSomething;
    int m_take = 0;
    bool m_sending = false;
    bool m_sent = false;
    std::optional<QString> m_problem;
    // When the send whose problem is shown was made: a reply that comes after all logs it, and the
    // problem goes.
    std::optional<QDateTime> m_problemSent;
    bool m_watching = false;  // a preview of the send is on the desktop
};
