#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotBrain.h"
#include "mascot/MascotRig.h"
#include "mascot/MascotState.h"
#include "motion/MediaClock.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Inventory;
class MascotActBus;
class Theme;
namespace motion {
class DrawingPool;
}
namespace platform {
class Clock;
class InputTap;
class Motion;
class Random;
class WindowState;
}

// The driver of one live mascot, without any widget: it owns the figure's rig and its behaviour
// model, decides when the mascot animates (only while its window is key and visible and the desktop
// does not ask for less motion), ticks the model, blinks, makes entrances after a long pause, obeys
// the cues of its host and the acts asked of every mascot, lights the figure up, and brings in the
// partner of a smooch. The widget only paints the rigs and paces the frames.
class MascotHost : public QObject {
    Q_OBJECT
public:
    using StateSource = std::function<MascotState(const QDateTime&)>;
    // Where the pointer is from the view's centre, in points, y downward; none when unknown.
    using PointerSource = std::function<std::optional<QPointF>()>;

    struct Services {
        platform::Clock& clock;
        platform::Random& random;
        platform::WindowState& window;
        platform::Motion& motion;
        const Inventory& inventory;
        const Theme& theme;
        MascotBrain::Services brain;
        // The input capture, which tells when the pointer moved; none: the pointer is asked each tick.
        const platform::InputTap* input = nullptr;
        // Where a frame in motion is drawn in one pass, off the thread that asks; none: in place.
        motion::DrawingPool* pool = nullptr;
    };
    // How often the picture must be drawn again: not at all; 8 a second while only the breath moves
    // the figure (a few points a second at most); once a tick while it glides from one tick's pose
    // to the next by so little that no point of it moves more than a point a tick (the gaze
    // settling), or a slow loop of its mood runs (the snores, a drip of sweat); 20 a second while it
    // glides further (a few points in a third of a second) or a quicker loop runs (the sparkles, a
    // drop of drool); 30 a second while an act of its own runs or the eyes blink; at the
    // display's rate while an act asked for, a glow or hearts move.
    enum class Pace { none, breath, drift, glide, idle, display };
    // The farthest a glide between two ticks' poses may move any point of the figure, in points,
    // for a frame at each tick to show it smoothly.
    static constexpr double driftAtMost = 1.3;

    static constexpr double restingInterval = 0.25;  // seconds between ticks while nothing is busy
    static constexpr double pauseForEntrance = 120;  // seconds away before a mascot enters again
    static constexpr double showcase = 40;           // seconds of showing off after each start

    explicit MascotHost(const Services& services, QObject* parent = nullptr);

    // From the host view, whenever it is evaluated.
    void setEntersOnFocus(bool enters) { m_entersOnFocus = enters; }
    void setOnStage(bool onStage);
    void update(MascotCharacter character, const QList<Costume>& costumes, const MascotState& current,
                StateSource state);
    // A cue of the host: performed once per take, and only while the mascot animates.
    void cue(MascotAct act, qint64 take);
    struct Cue {
        MascotAct act;
        qint64 take = 0;
    };
    // On a stage: the one state the caller gives, whatever the time; no entrance on focus and no
    // acts of its own; only the stage's cue makes it act, and the acts asked of every mascot once
    // it listens to them.
    void showOnStage(MascotCharacter character, const QList<Costume>& costumes, const MascotState& state,
                     std::optional<Cue> cue);
    // Follows the acts asked of every live mascot; on a stage too, for the user's own mascot.
    void listen(MascotActBus& bus);
    void request(const QString& act, bool now, std::optional<QColor> glow);

    void setSize(QSizeF size);
    void setPointer(PointerSource pointer) { m_pointer = std::move(pointer); }

    // Starts or stops the animation to match the window and the motion setting.
    void updateAnimation();
    void tick();

    bool running() const { return m_running; }
    double interval() const { return m_interval; }
    // Milliseconds until the next tick; -1 while none is due.
    int nextTickIn() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }
    // Ticks now when the next tick is due within a third of the interval, for a frame drawn now to
    // show it: the program then wakes once for both. The tick after it keeps to the grid.
    void tickIfSoon();
    // Milliseconds from `nowMs` to the next whole `step` of the monotonic clock, at least half a step
    // away. Every mascot ticks, and draws, on the same grid: two of them on screen at once (the
    // header's and a card's) share their frames instead of each waking the program for its own.
    static int onGrid(qint64 nowMs, int step);
    bool clips() const { return m_clips; }
    qint64 take() const { return m_take; }
    int entrancesAsked() const { return m_entrancesAsked; }
    std::optional<QDateTime> stoppedAt() const { return m_stoppedAt; }
    QDateTime nextBlink() const { return m_nextBlink; }
    MascotBrain& brain() { return m_brain; }
    MascotRig* rig() const { return m_rig.get(); }
    // The view's own layer: the partner's figure, then the mascot's; it clips while clips() holds.
    const motion::Layer& scene() const { return *m_scene; }
    motion::Layer& scene() { return *m_scene; }
    MascotRig* partner() const { return m_partner.get(); }
    std::optional<MascotCharacter> character() const { return m_character; }
    const motion::MediaClock& media() const { return m_media; }
    double mediaNow() const { return m_media.now(); }
    // How often to draw at this media time, not at all while nothing moves or nobody sees it.
    Pace pace() const;

    // The smooch partner's face at a progress of the act.
    static MascotPose partnerPose(double progress);
    static bool clipsDuring(MascotAct act);
    // The pointer's offset from the middle of the view, both in screen points (y down).
    static QPointF pointerOffset(QPointF pointer, const QRectF& viewOnScreen);

signals:
    void clipsChanged(bool clips);
    void runningChanged(bool running);
    void rigChanged();       // a new rig or partner: lay out and draw
    void frameNeeded();      // something changed: draw again
    void intervalChanged(double seconds);

private:
    void schedule(double every);
    void armTick();  // the next tick on the grid of the interval
    void tickOnGrid();  // a tick, then the next one armed
    void showPartner(const std::vector<MascotBody>& frames, double length);
    void dropPartner();
    void setClips(bool clips);
    void recolour();
    MascotState stateAt(const QDateTime& at) const;

    platform::Clock& m_clock;
    platform::Random& m_random;
    platform::WindowState& m_window;
    platform::Motion& m_motion;
    const Inventory& m_inventory;
    const Theme& m_theme;
    motion::MediaClock m_media;
    MascotBrain m_brain;

    std::optional<MascotCharacter> m_character;
    QList<Costume> m_costumes;
    StateSource m_state;
    std::shared_ptr<motion::Layer> m_scene = std::make_shared<motion::Layer>();
    std::unique_ptr<MascotRig> m_rig;
    std::unique_ptr<MascotRig> m_partner;
    QTimer m_timer;
    bool m_running = false;
    double m_interval = 0;
    QDateTime m_nextBlink;
    bool m_entersOnFocus = false;
    bool m_onStage = false;
    bool m_listens = false;  // follows the acts asked of every mascot
    qint64 m_take = 0;
    int m_entrancesAsked = 0;
    std::optional<QDateTime> m_stoppedAt;
    bool m_clips = false;
    QSizeF m_size;
    PointerSource m_pointer;
};
