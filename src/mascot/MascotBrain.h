#pragma once
#include "catalog/MascotAct.h"
#include "mascot/MascotBody.h"
#include "mascot/MascotPlaying.h"
#include "mascot/MascotPose.h"
#include "mascot/MascotState.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Inventory;
class SeenActs;
namespace platform {
class Defaults;
class Random;
}

// What one live mascot does, tick by tick: which act it plays (asked for, marking a change of
// mood, or picked by weighted chance after a pause), where its eyes look, how it reacts to the
// pointer, and whether its host should tick fast. Each live view owns one for its whole life. An
// act's body is computed whole when it starts, so a tick without a new act is fixed arithmetic
// that allocates nothing. Main thread only.
class MascotBrain final {
public:
    using Playing = MascotPlaying;

    // An act and its weight in a weighted choice; an act may appear twice, its chances adding up.
    struct Option {
        MascotAct act;
        double weight = 0;
        bool operator==(const Option&) const = default;
    };
    using Options = std::vector<Option>;

    // One turn of the figure, in progress units: how wide it is as the turn begins and as it ends,
    // and whether it ends facing away.
    struct Turn {
        double start, end, before, after;
        bool away;
    };
    struct Facing {
        double width = 1;
        bool away = false;
        bool operator==(const Facing&) const = default;
    };

    // The last acts started, most recent first, at most four; fixed storage, so that the tick
    // allocates nothing.
    class RecentActs {
    public:
        static constexpr int capacity = 4;
        void push(MascotAct act);
        int size() const { return m_count; }
        MascotAct operator[](int i) const { return m_acts[size_t(i)]; }
        std::span<const MascotAct> view() const { return {m_acts.data(), size_t(m_count)}; }

    private:
        std::array<MascotAct, capacity> m_acts{};
        int m_count = 0;
    };

    struct Wander {
        MascotPoint look;
        double until = 0;
    };
    struct StartedBody {
        std::vector<MascotBody> frames;
        double length = 0;
    };
    // The range of a pause, in seconds, both ends included.
    struct Pause {
        double low = 0, high = 0;
        bool operator==(const Pause&) const = default;
    };

    struct Services {
        platform::Random& random;
        platform::Defaults& defaults;    // "mascotRecentEntrances"
        const Inventory& inventory;      // the owned moves
        SeenActs& seen;                  // shared by every mascot of the process
    };

    explicit MascotBrain(const Services& services);

    // --- what the host asks of it ---
    // On a stage, acts come only when asked for: no idle act and no act marking a change of mood.
    void setOnStage(bool onStage) { m_onStage = onStage; }
    // How far the character's body drops when it lies down; every act started from now on uses it.
    void setLyingDrop(double drop) { m_lyingDrop = drop; }
    // Asks for an act, which starts at the next tick with no act running; `interrupt` ends a
    // running act of another kind first.
    void ask(MascotAct act, bool interrupt);
    // Ends the running act now and forgets an act asked for; the next idle act keeps its time.
    void stop();
    // Until `t` the mascot shows off: short pauses and the owned moves weighed up.
    void setShowcaseUntil(double t) { m_showcaseUntil = t; }
    // No idle act of its own before `t`.
    void setNextAct(double t) { m_nextAct = t; }
    // No wandering glance before `t`.
    void setNextWander(double t) { m_nextWander = t; }
    // The next idle act is a show-off move, as after an entrance.
    void showOffNext() { m_showsOffNext = true; }
    // The frames of the act started since the last take, and the smooch partner's, for the host to
    // play; each is handed over once.
    std::optional<StartedBody> takeStartedBody() { return std::exchange(m_startedBody, std::nullopt); }
    std::optional<std::vector<MascotBody>> takeStartedPartner()
    {
        return std::exchange(m_startedPartner, std::nullopt);
    }

    // --- what it is doing, read by the host ---
    const std::optional<Playing>& act() const { return m_act; }  // the act in progress
    bool actIsIdle() const { return m_actIsIdle; }            // it chose the act itself, at rest
    const RecentActs& recent() const { return m_recent; }
    const std::optional<MascotAct>& requested() const { return m_requested; }  // starts when no act runs
    bool onStage() const { return m_onStage; }
    const std::optional<MascotState>& lastState() const { return m_lastState; }
    double nextAct() const { return m_nextAct; }                 // when the next idle act may start
    double startled() const { return m_startled; }               // when the last startle began
    MascotPoint gaze() const { return m_gaze; }                  // where the eyes look now
    double lastTime() const { return m_lastTime; }
    const std::optional<Wander>& wander() const { return m_wander; }
    double nextWander() const { return m_nextWander; }
    const std::optional<StartedBody>& startedBody() const { return m_startedBody; }
    const std::optional<std::vector<MascotBody>>& startedPartner() const { return m_startedPartner; }
    bool isBusy() const { return m_isBusy; }                     // the host ticks fast
    bool isTickled() const { return m_isTickled; }               // the host runs the wobble
    double lyingDrop() const { return m_lyingDrop; }
    const std::optional<MascotAct>& pendingTransition() const { return m_pendingTransition; }
    bool showsOffNext() const { return m_showsOffNext; }
    double showcaseUntil() const { return m_showcaseUntil; }

    // One tick at `t` (seconds since the reference date). `pointer`: the pointer's offset from the
    // middle of the view in screen points, y downward; none without a window. `size`: the view's width.
    // While the state's eyes are shut they stay closed whatever runs, and the pointer, the glances
    // and the idle acts wait until they open.
    MascotPose pose(const MascotState& state, double t, std::optional<MascotPoint> pointer, double size);
    // Starts an act now; `wear` asks for the worn-out version of a collectible move.
    void start(MascotAct kind, double t, bool wear);
    // Picks an entrance (or a move) for the next tick, when the mascot comes back into view.
    void requestEntrance(const MascotState& state);
    // What that choice draws from: the owned entrances and the usable moves, weighed against the
    // last entrances and the recent acts. Empty while shushed or sulking.
    Options entranceOptions(const MascotState& state) const;
    Pause rest(const MascotState& state, double t) const;
    // The act's face at a progress, laid over the pose. Uses nothing of the model's own state, so a
    // still picture of an act shows the same face.
    static void face(const Playing& act, double progress, MascotPose& pose);

    // --- the acts' motion: pure functions ---
    static MascotBody body(const Playing& act, double progress);
    // How many body frames an act of that length is sampled into: 30 a second, at least 9.
    static int bodyFrames(double length);
    static double plateau(double t, double f, double g, double ramp);
    static void stroll(MascotBody& body, double t, double from, double to, double steps);
    static void walkFromFar(MascotBody& body, double t, double far, MascotPoint from);
    static void hips(MascotBody& body, double t, double swings, double lean, double half);
    static Facing turn(double t, std::span<const Turn> turns);
    static const std::array<Turn, 4> bootyTurns;
    static const std::array<Turn, 2> backInTurns;
    // The act that marks a change of mood, if any; whether it may play is the tick's decision.
    static std::optional<MascotAct> transition(const MascotState& from, const MascotState& to,
                                               const Inventory& inventory, platform::Random& random);

    // --- act choice ---
    static Options options(const MascotState& state);
    static Options withCollection(Options options, const MascotState& state, bool showing, const Inventory& inventory);
    static Options freshened(Options options, std::span<const MascotAct> recent, const SeenActs& seen);
    static std::optional<MascotAct> pick(const Options& options, platform::Random& random);

    // The 20 acts every user has; the other 46 are collectible moves.
    static bool isBuiltIn(MascotAct act);
    static bool isEntrance(MascotAct act);  // sneakIn, fromAfar, smooch
    static bool isShowOff(MascotAct act);
    static bool isUsable(MascotAct act, const Inventory& inventory);

private:
    static Options usualOptions(const MascotState& state);
    static Options mixed(Options pool, double share);
    double uniform(double low, double high);
    void chooseIdle(const MascotState& state, double t);
    void moveTimesBy(double seconds);
    static std::vector<MascotBody> partnerFrames(int n);

    platform::Random& m_random;
    platform::Defaults& m_defaults;
    const Inventory& m_inventory;
    SeenActs& m_seen;

    std::optional<Playing> m_act;
    bool m_actIsIdle = false;
    RecentActs m_recent;
    std::optional<MascotAct> m_requested;
    bool m_onStage = false;
    std::optional<MascotState> m_lastState;
    double m_nextAct = 0;
    double m_startled = -10;
    MascotPoint m_gaze;
    double m_lastTime = 0;
    std::optional<MascotPoint> m_lastPointer;
    double m_pointerMoved = 0;  // last time the pointer moved faster than 5 points a second
    std::optional<Wander> m_wander;
    double m_nextWander = 0;
    std::optional<StartedBody> m_startedBody;
    bool m_isBusy = true;
    bool m_isTickled = false;
    double m_lyingDrop = 4.0;
    std::optional<std::vector<MascotBody>> m_startedPartner;
    std::optional<MascotAct> m_pendingTransition;  // a mood-change act waiting for the act to end
    bool m_showsOffNext = false;
    double m_showcaseUntil = 0;
};
