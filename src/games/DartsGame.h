#pragma once
#include "economy/WalletRecords.h"
#include "games/DuelRecords.h"
#include "motion/Fade.h"
#include "text/Phrase.h"
#include "ui/Chime.h"
#include "ui/Color.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class Inventory;
class Duels;
namespace platform {
class Clock;
class Random;
}

// The darts game: free play at the boards the wallet deals, or the throws of one duel. It holds
// the game's state (the board, the phase of the throw, the dart in flight, the stuck darts, the
// pop-up and the line under it), talks to the wallet or the duel client, and keeps every delayed
// step on the main queue, so a throw lands and settles even once its view is gone. The client only
// aims and animates: where a dart lands and what it wins is the server's. Main thread only.
//
// Positions are points of the 350 x 370 play area, origin top-left, y downward. Animations are
// kept as their start on the monotonic clock; the view asks for their progress while it draws.
class DartsGame final : public QObject {
    Q_OBJECT
public:
    static constexpr double width = 350;
    static constexpr double height = 370;
    static constexpr QPointF rest{175, 334};  // the dart in hand
    static constexpr double fullPull = 170;
    static constexpr double shortestThrow = 24;
    static constexpr Color gold{0xC98F00, 0xF2BE3A};
    static constexpr int freeADay = 3;
    static constexpr qint64 dayCap = 2000;

    // One board.
    struct Round {
        QPointF center{175, 110};
        double distance = 4;  // metres
        double radius = 55;   // points
        int wind = 0;         // positive blows toward growing x
        bool operator==(const Round&) const = default;
        static Round of(const walletrecords::Board& board);
        // A placeholder until the server's board comes: 2 to 8 m, hung above its floor line.
        static Round random(platform::Random& random);
    };
    enum class Phase { ready, aiming, flying, landed };
    // The server's decision on one throw, as both back ends hand it over.
    struct Landing {
        std::optional<QPointF> at;
        qint64 won = 0;
        bool freeWon = false;
        std::optional<qint64> heat;
        std::optional<Round> next;
        bool more = true;
        std::function<void()> settle;
    };
    // The points pop-up of a landing.
    struct Score {
        struct Heat {
            int level = 0;
            bool up = false;
            bool operator==(const Heat&) const = default;
        };
        qint64 points = 0;
        QPointF at;
        int id = 1;
        bool freeWon = false;
        bool freeSpent = false;
        std::optional<Heat> heat;
        bool operator==(const Score&) const = default;
    };
    struct Stuck {
        QPointF point;
        double angle = 0;  // radians, 0 upright, positive leaning right
    };

    using Later = std::function<void(std::chrono::milliseconds delay, std::function<void()> work)>;
    struct Effects {
        std::function<void()> warm;
        std::function<void(Chime chime, double after)> play;
    };
    struct Services {
        Inventory& inventory;
        Duels* duels = nullptr;  // none: no duel can be played
        const platform::Clock& clock;
        platform::Random& random;
        Later later;  // the main queue after a delay; never cancelled
        Effects effects = {};
        std::function<QString(const Phrase&)> say = {};  // in the interface language
    };

    // Free play without a duel id. `landed` hears the points of every finished throw.
    DartsGame(Services services, std::optional<QString> duel, std::function<void(qint64 won)> landed,
              QObject* parent = nullptr);
    ~DartsGame() override;

    // ---- the rules, for any board ----
    // A drag's pull, at most a full pull long in the same direction.
    static QSizeF clamped(QSizeF pull);
    static double length(QSizeF pull);
    // A pull at least 24 points long and downward.
    static bool throws(QSizeF pull);
    static double power(QSizeF pull);
    // The unit aim, opposite the pull; straight up without one.
    static QPointF aimDirection(QSizeF pull);
    static double idealPower(double distance) { return 0.3 + 0.075 * distance; }
    static double flightSeconds(double distance) { return 0.42 + 0.05 * distance; }
    // The scale of a dart at the board.
    static double boardScale(double distance);
    // Where the floor lies at a distance.
    static double floorLine(double distance);
    static bool sticks(QPointF landing, const Round& round);
    static double stuckAngle(QPointF from, QPointF landing);
    // The few words that name a throw; `error` is the power less the ideal.
    static Phrase verdict(double error, int wind, QPointF landing, const Round& round);
    // The centre of the pop-up's column.
    static QPointF popupCentre(const Score& score);
    static Color ringColor(int ring);
    static QColor heatColor(int level);
    // The points of a landing on the pop-up: "+N" from 1 on, else "0".
    static QString pointsText(qint64 points);
    // The duel clock at some milliseconds before its deadline: whole seconds shown, red in the
    // last three, and its fill within the 40-point track.
    struct ClockFace {
        int shown = 0;
        bool urgent = false;
        double fill = 0;
    };
    static ClockFace clockFace(qint64 leftMs, int seconds);
    // The clock's length: the duel's aimFor in whole seconds, else 10.
    static int clockSeconds(const std::optional<qint64>& aimFor);
    // The wait for the next dart in whole minutes, at least 1.
    static qint64 waitMinutes(double seconds);
    // The refill bar's fill for a dart `seconds` away, a stub at least.
    static double refillFill(double seconds);
    // The first tick of the minute timeline, phased so a tick falls on the refill.
    static QDateTime timelineStart(const std::optional<QDateTime>& next, const QDateTime& now);
    // Server counts drawn as darts: at most nine, the rest told as "+N".
    static constexpr int mostDrawn = 9;
    static int drawn(qint64 count) { return int(std::clamp<qint64>(count, 0, mostDrawn)); }
    static QString beyondDrawn(qint64 count);

    // ---- the cards' words ----
    struct Card {
        QString symbol;
        Phrase title;
        std::optional<Phrase> body;
        std::optional<Phrase> button;
    };
    // The duel's start card, before its next board is up.
    static Card startCard(const duelrecords::Duel& duel);
    // The free-play closing card: the day's limit, else the wait for the next dart.
    static Card closedCard(bool limit, qint64 waitMinutes, const class Fmt& fmt);
    // The duel's closing card once the user's boards are thrown.
    static Card allThrownCard(const duelrecords::Duel& duel);
    // The line under the pop-up when a throw moved the board's heat.
    static Card heatNote(const Score::Heat& heat);

    // ---- state ----
    const std::optional<QString>& duelId() const { return m_duel; }
    bool freePlay() const { return !m_duel; }
    std::optional<duelrecords::Duel> duel() const;
    const Round& round() const { return m_round; }
    bool standing() const { return m_standing; }
    bool unreachable() const { return m_unreachable; }
    Phase phase() const { return m_phase; }
    QSizeF pull() const { return m_pull; }
    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }
    const std::vector<Stuck>& stuck() const { return m_stuck; }
    const std::optional<Score>& score() const { return m_score; }
    bool flyingFree() const { return m_flyingFree; }
    const std::optional<QString>& feedback() const { return m_feedback; }
    bool showsOdds() const { return m_showsOdds; }
    // The monotonic millisecond the duel dart's clock runs out; none while no clock runs.
    const std::optional<qint64>& deadline() const { return m_deadline; }
    bool raising() const { return m_raising; }
    bool outOfThrows() const;
    bool cantThrow() const;
    Inventory& inventory() const { return s.inventory; }
    const platform::Clock& clock() const { return s.clock; }

    // ---- motion, at a monotonic millisecond ----
    double flight(qint64 at) const;    // 0 at the hand, 1 at the board
    double shake(qint64 at) const;     // the board's wobble, 0 to 1
    double refused(qint64 at) const;   // the refusal shake, 0 to 1
    double popIn(qint64 at) const;     // the pop-up springing in, 0 to 1 (it overshoots a little)
    // The pull as drawn: a dart let go without a throw springs back to the hand.
    QSizeF shownPull(qint64 at) const;
    // The board as drawn: a new board glides in from where the last one stood.
    Round shownRound(qint64 at) const;
    // The board fades in as it stands and out as it goes down.
    double boardOpacity(qint64 at) const { return m_board.at(at); }
    // The pop-up taken down, while it leaves through the top edge; how far it has gone, 0 to 1.
    const std::optional<Score>& leavingScore() const { return m_leaving; }
    double leaving(qint64 at) const;
    // The line under the board fades in and out; the line it replaced fades out beneath it.
    double feedbackOpacity(qint64 at) const { return m_line.at(at); }
    const std::optional<QString>& fadingFeedback() const { return m_fadingLine; }
    double fadingFeedbackOpacity(qint64 at) const { return m_fadingLineFade.at(at); }
    double oddsOpacity(qint64 at) const { return m_odds.at(at); }
    // The heat gauge: the level it last changed from, how far the change has gone (0 to 1) and the
    // flame's bounce (0 to 1; 1 when still).
    qint64 heatFrom() const { return m_heatFrom; }
    double heatChange(qint64 at) const;
    double flameBounce(qint64 at) const;
    bool moving(qint64 at) const;      // some motion is under way


    // ---- what the user and the view do ----
    void setUp();
    void raise();
    void drag(QSizeF translation);
    void release();
    void setShowsOdds(bool shows);

signals:
    void changed();

private:
    void timeUp();
    void ranOut(Landing landing);
    void refuse();
    void send(double power, QPointF direction);
    void failed(const QString& message, std::chrono::milliseconds showFor);
    void fly(Landing landing, double power);
    void result(QPointF at, Landing landing, double power);
    void finish(Landing landing, qint64 won);
    void showScore(Score score);
    void say(const std::optional<QString>& text);
    void setDeadline(std::optional<qint64> deadline);
    void stand(bool standing);
    // A new board; `glide` moves it in from where the last one is drawn.
    void setRound(const Round& round, bool glide);
    void springBack();
    void takeDownScore();
    void heatMoved();
    qint64 now() const;
    QString text(const Phrase& phrase) const;

    Services s;
    std::optional<QString> m_duel;
    std::function<void(qint64)> m_landed;
    Round m_round;
    bool m_standing = false;
    bool m_unreachable = false;
    Phase m_phase = Phase::ready;
    QSizeF m_pull{0, 0};
    QPointF m_from, m_to;
    std::vector<Stuck> m_stuck;
    std::optional<Score> m_score;
    bool m_flyingFree = false;
    std::optional<QString> m_feedback;
    int m_said = 0;  // which line is up: a delayed clear takes down only its own
    bool m_showsOdds = false;
    std::optional<qint64> m_deadline;
    int m_deadlines = 0;  // a new deadline outdates the pending time-up
    bool m_raising = false;
    double m_flightSeconds = 0;
    std::optional<qint64> m_flewAt, m_shookAt, m_refusedAt, m_poppedAt, m_leftAt;
    std::optional<Score> m_leaving;
    QSizeF m_pullBack{0, 0};  // where a pull let go sprang back from
    std::optional<qint64> m_pullBackAt;
    Round m_glideFrom;
    std::optional<qint64> m_glideAt;
    motion::Fade m_board, m_line, m_fadingLineFade, m_odds;
    std::optional<QString> m_fadingLine;
    qint64 m_heat = 0, m_heatFrom = 0;
    std::optional<qint64> m_heatAt;
};
