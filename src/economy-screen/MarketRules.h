#pragma once
#include "catalog/Collectible.h"
#include "economy/Market.h"
#include "economy/WalletProblem.h"
#include "text/Phrase.h"
#include "ui/Chime.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Inventory;
class InterfaceText;
namespace friendsrecords {
struct Person;
}
namespace platform {
class Defaults;
}

// The market card's machine: offering, buying, bought. The purchase itself belongs to the
// inventory and finishes, saved, whether or not the card is still there; the card's own state
// then simply goes nowhere.
class BuyCardModel final : public QObject {
    Q_OBJECT
public:
    enum class State { offering, buying, bought };
    struct Services {
        Inventory& inventory;
        platform::Defaults& defaults;
        std::function<void(Chime)> play = {};                   // the coin on a purchase
        std::function<void(MascotAct, std::optional<Rarity>)> act = {};  // every live mascot performs it
        std::function<void(double)> treat = {};                 // the mascot is treated a little
    };

    BuyCardModel(Services services, Collectible item, QObject* parent = nullptr);

    const Collectible& item() const { return m_item; }
    State state() const { return m_state; }
    bool buying() const { return m_state == State::buying; }
    bool bought() const { return m_state == State::bought; }
    // The last failed purchase, until the next one starts.
    const std::optional<WalletProblem>& problem() const { return m_problem; }
    std::optional<Offer> offer() const;
    // How many times the showcase was asked to perform; the card raises it once it has opened.
    int take() const { return m_take; }
    void raiseTake();

    // Starts a purchase; nothing while one is under way or once bought.
    void buy();

    // What owning the item lets the user do: a button's title and what it does, or nothing (a
    // note is picked when saying hello).
    struct Use {
        Phrase title;
        std::function<void()> action;
    };
    std::optional<Use> use();

    // The words for a failed purchase.
    static QString message(const WalletProblem& problem, const InterfaceText& texts);

signals:
    void changed();

private:
    Services m_s;
    Collectible m_item;
    State m_state = State::offering;
    std::optional<WalletProblem> m_problem;
    int m_take = 0;
};

// A move's chip: played on every live mascot and lit for 1.15 times the move's length. Only the
// reset of the latest tap turns the light off, so a second tap keeps it lit through its own
// performance.
class PlayChipModel final : public QObject {
    Q_OBJECT
public:
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    struct Services {
        Later later;
        std::function<void(MascotAct, std::optional<Rarity>)> act = {};
        std::function<void(double)> treat = {};
    };
    PlayChipModel(Services services, MascotAct act, QObject* parent = nullptr);
    ~PlayChipModel() override;

    bool playing() const { return m_playing; }
    void tap();
    static std::chrono::milliseconds litFor(MascotAct act);

signals:
    void changed();

private:
    Services m_s;
    MascotAct m_act;
    bool m_playing = false;
    int m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

namespace market {

using Person = friendsrecords::Person;

// The favourite move: one raw value under "favoriteMove" shared by every chip; a tap on the
// favourite's heart clears it. Returns the chime of the switch.
bool isFavorite(const platform::Defaults& defaults, MascotAct act);
Chime toggleFavorite(platform::Defaults& defaults, MascotAct act);

// The chip's tooltip and its heart's.
QString playTooltip(MascotAct act, const InterfaceText& texts);
bool isArrival(MascotAct act);  // peekIn, backIn, fallIn: they come onto a friend's screen
QString heartTooltip(bool favorite, const InterfaceText& texts);

// The gift card's line about the giver now: gone from the list, in quiet hours, or free to greet.
enum class GiverNow { gone, quiet, free };
GiverNow giverNow(const std::optional<Person>& person, const QDateTime& now);
QString giftStatus(const std::optional<Person>& person, const QDateTime& now, const InterfaceText& texts);
Phrase giftTitle(const QString& nickname);  // "A gift from {0}"
QString giftDate(const QDateTime& at, const InterfaceText& texts);

// The showcase: what the figure performs for a take (none before the first), and the preview a
// watch button sends.
struct Cue {
    MascotAct act;
    int take = 0;
    bool operator==(const Cue&) const = default;
};
std::optional<Cue> cue(const Collectible& item, int take, bool celebrating);
struct Preview {
    MascotAct move = MascotAct::wink;
    std::optional<Note> note;
    Entrance entrance = Entrance::beam;
    bool operator==(const Preview&) const = default;
};
// None for a costume or a character: they send nothing.
std::optional<Preview> preview(const Collectible& item, const Inventory& inventory, const platform::Defaults& defaults);
bool isLamp(const Costume& costume);

} // namespace market

// The showcase's preview visit: one at a time; it ends by itself (the visit calls done) or with
// the showcase, which closes it. The visit outlives any redraw of the stage, so it lives here.
class ShowcaseModel final : public QObject {
    Q_OBJECT
public:
    // Shows the preview on the desktop and returns what closes it early; returns nothing when it
    // could not be shown (done has run then).
    using Watch = std::function<std::function<void()>(const market::Preview&, std::function<void()> done)>;

    ShowcaseModel(Collectible item, Watch watch, QObject* parent = nullptr);
    ~ShowcaseModel() override;

    bool canWatch() const;  // a move, a note or a way in, and somewhere to show it
    bool watching() const { return m_watching; }
    // Sends the preview; nothing while one is on screen.
    void watch(const Inventory& inventory, const platform::Defaults& defaults);
    // Sends this visit; nothing while one is on screen, or when nothing can show it.
    void watch(const market::Preview& hello);
    void close();

signals:
    void changed();

private:
    Collectible m_item;
    Watch m_watch;
    bool m_watching = false;
    int m_visit = 0;
    std::function<void()> m_close;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
