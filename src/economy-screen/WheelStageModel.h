#pragma once
#include "catalog/Collectible.h"
#include "economy/WalletProblem.h"
#include "games/HideAndSeek.h"
#include "sound/Chime.h"
#include "text/Phrase.h"
#include "ui/Motion.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class FriendsState;
class Inventory;
namespace platform {
class Defaults;
class Random;
}

// The decisions of the wheel stage: its mode, the spin from the button press to the reveal, the
// refusal line, the sure-epic wheel, the bursts and the spin button's text. The view draws what
// this holds and animates the wheel on `turned`. Main thread only.
class WheelStageModel final : public QObject {
    Q_OBJECT
public:
    enum class Kind { items, toss };

    // What a spin sets off beyond the card: sounds and the mascot's move.
    struct Effects {
        std::function<void()> warm;
        std::function<void(const std::vector<chime::Hit>& hits)> clapper;
        std::function<void()> stopClapper;
        std::function<void(Chime chime, double after)> play;
        // Every live mascot performs the act, glowing in the rarity's colour when one is given.
        std::function<void(MascotAct act, std::optional<Rarity> glow)> act;
    };
    using Later = std::function<void(std::chrono::milliseconds delay, std::function<void()> work)>;
    struct Services {
        Inventory& inventory;
        platform::Random& random;
        Later later;  // runs work on the main queue after the delay; never cancelled
        Effects effects = {};
        // The settings that tell whether a server is set, without which there is no spin to offer,
        // and the file they are kept in; none: the wheel is taken to have a server.
        const platform::Defaults* defaults = nullptr;
        QString settingsFile = {};
        // Why the server cannot be asked, while the wallet waits for it; none: never said.
        const FriendsState* friends = nullptr;
    };

    explicit WheelStageModel(Services services, QObject* parent = nullptr);
    ~WheelStageModel() override;

    Kind kind() const { return m_kind; }
    // Both the game switch and a revealed hiding place set the mode; a change drops the prize and
    // the darts burst.
    void setKind(Kind kind);
    double rotation() const { return m_rotation; }
    bool spinning() const { return m_spinning; }
    const std::optional<QString>& refusal() const { return m_refusal; }
    bool special() const { return m_special; }
    bool sureBurst() const { return m_sureBurst; }
    const std::optional<Collectible>& prize() const { return m_prize; }
    std::optional<Rarity> tossBurst() const { return m_tossBurst; }

    // The slices of the layout up now.
    std::span<const Rarity> slices() const;
    // The rarity of the burst to show, if any.
    std::optional<Rarity> burst() const;

    // How the stage's pieces come and go: the reveal card and its burst with the prize, a darts
    // burst, and the sure-epic wheel with its own burst.
    static Motion prizeMotion() { return Motion::spring(0.45, 0.65); }
    static Motion tossMotion() { return Motion::easeOut(0.3); }
    static Motion specialMotion() { return Motion::spring(0.55, 0.6); }
    // The reveal card grows in from this scale, the wheels of a change of layout from theirs.
    static constexpr qreal revealScale = 0.6;
    static constexpr qreal wheelScale = 0.55;
    // The motion of the burst up now, by what set it off; it leaves the way it came.
    Motion burstMotion() const;

    // The spin button, offered only while a server is set; without one, `notice` says where to set
    // one, in its place.
    bool offersSpin() const;
    Phrase notice(Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // While the wallet waits for a server that could not be asked, why (out of reach, or its
    // certificate not trusted here), said in the spin button's place rather than "Connecting…".
    std::optional<Phrase> serverTrouble() const;
    bool ready() const;
    Phrase buttonText() const;
    void spin();
    // The reveal card's Close.
    void closePrize();
    // A darts throw landed with these points won.
    void landed(qint64 won);
    // The hiding place the game reveals, on coming on screen and on every change.
    void follow(std::optional<HideAndSeek::Nook> nook);
    // The stage leaves the screen.
    void leaving();

    // The turn of the wheel to a won prize; public for the tests of where it stops.
    void turnTo(const Collectible& item);

signals:
    void changed();
    // The wheel turns from one rotation to the next on the turn's curve.
    void turned(double from, double to);

private:
    void setPrize(std::optional<Collectible> prize);
    bool sure() const;
    void setSpecial(bool special, bool greet);
    void spun(const std::variant<Collectible, WalletProblem>& result);

    Services s;
    Kind m_kind = Kind::items;
    double m_rotation = 0;
    bool m_spinning = false;
    std::optional<QString> m_refusal;
    bool m_special = false;
    bool m_sureBurst = false;
    std::optional<Collectible> m_prize;
    std::optional<Rarity> m_tossBurst;
    bool m_serverSet = true;
    bool m_hostWritten = true;  // a host is written, usable or not
    // Answers and delayed work that arrive after the stage went are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
