#pragma once
#include "catalog/MascotCharacter.h"
#include "games/VisitorSceneModel.h"
#include "games/VisitorVisit.h"
#include "ui/Chime.h"
#include "ui/Color.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Palette;
class QPainter;
class QWindow;
class Theme;
namespace platform {
class VisitorWindow;
}

namespace Visitor {

// What a visit on the desktop needs of the app, given once.
struct Stage {
    Visit::Services talk;
    const Theme& theme;
    platform::VisitorWindow& window;
    // The sounds and the babble, bound to the window: heard only while it is on screen.
    std::function<void(Chime, double after, QWindow* over)> play;
    std::function<void(const QString&, MascotCharacter, double after, QWindow* over)> babble;
    // The user's own character, who wears a gift in its box.
    std::function<MascotCharacter()> ownMascot;
};

// The scene's layers kept as pictures between the frames of one panel (see paintScene).
class KeptScene {
public:
    KeptScene();
    ~KeptScene();
    KeptScene(const KeptScene&) = delete;
    KeptScene& operator=(const KeptScene&) = delete;

    struct Layers;
    const std::unique_ptr<Layers> layers;
};

// The texts of a frame's bubble that would not show whole in the room it gives them; the sender's
// name, theirs to choose, is shortened with an ellipsis instead.
QStringList cutBubbleTexts(const SceneFrame::Bubble& bubble, const Stage& stage);

// Draws one frame of a visit: the bubble, the gift box, the scenery, the mascot and the reward.
// With `kept`, a layer that shows the same as in the frame before is drawn once more into a picture
// of the panel's size (`height` tall), and from then on that picture stands in for it until it
// changes: a visitor standing still costs a few copies a frame instead of its whole drawing.
void paintScene(QPainter& painter, const SceneFrame& frame, const Stage& stage, double height,
                KeptScene* kept = nullptr);

// A visit's picture at the screen's pixels, kept from one frame to the next. A new frame is drawn
// again only where a layer of the scene changed, over where it was and where it is now; the rest
// of the picture stays as it is. Of what was drawn again, only what came out different is reported,
// for the window to send.
class ScenePicture {
public:
    ScenePicture();
    ~ScenePicture();
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    // Brings the picture to `frame`, the whole of it when there was none yet or the panel's size
    // (in points), the pixel ratio or the look changed. Returns the pixels that now differ from
    // the picture before; nothing when the frame shows what the one before showed.
    QRegion draw(const SceneFrame& frame, const Stage& stage, double height, QSize size, qreal ratio);
    const QImage& picture() const { return m_picture; }
    // Where the picture is drawn, in points: the pixels at least half covered. A desktop that does
    // not blend shows the panel through this alone, so the rest is the desktop below.
    QRegion drawnShape() const;

    // Where each layer of a frame may draw, in points: the scene's layers, back to front.
    enum Layer { bubble, box, scenery, mascot, reward, layerCount };
    using Bounds = std::array<QRectF, layerCount>;
    static Bounds bounds(const SceneFrame& frame, const Stage& stage);
    static QRectF bounds(Layer layer, const SceneFrame& frame, const Stage& stage);

private:
    KeptScene m_kept;
    std::optional<SceneFrame> m_shown;  // the frame of m_picture
    Bounds m_bounds;                    // its layers' bounds
    const Palette* m_palette = nullptr;
    Shade m_shade = Shade::light;
    MascotCharacter m_wearer = MascotCharacter::razare;
    QImage m_picture;
    QImage m_before;  // the picture's pixels before a frame, where that frame is drawn again
};

// The panel a visit is shown in: draws the scene at the display's pace while it is on screen and
// catches the visitor when a click lands on it.
class VisitorPanel final : public QWidget {
public:
    VisitorPanel(const Stage& stage, Visit& visit, std::function<double()> elapsed);

    // The frame at the current moment.
    SceneFrame frame() const;
    // How many frames it has painted, for the tests that watch the pace.
    int framesPainted() const { return m_painted; }
    // Asks for a frame when the scene now differs from the one on screen; nothing while it stands.
    void nextFrame();
    // The window's own shape: none while the desktop blends, else what the picture draws.
    void followShape();

    // Frames asked for a second while the panel is on screen: the display's pace, never faster.
    static constexpr int framesPerSecond = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const Stage& m_stage;
    Visit& m_visit;
    std::function<double()> m_elapsed;
    QTimer m_frames;
    // What the panel shows. Only the part of a frame that differs from the picture on screen is
    // painted and sent: through the socket to X, a whole panel of every frame cost the server
    // several times what the drawing cost here.
    ScenePicture m_scene;
    int m_painted = 0;
    QRegion m_shape;  // the shape given to the window; empty: none
};

// One visit from show to end: owns the visit and the panel, switches the click-through 15 times a
// second, and ends once: the panel goes, `done` runs, and the owner deletes itself.
class VisitorShow final : public QObject {
public:
    VisitorShow(const Stage& stage, const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome,
                bool preview, bool shushed, std::function<void()> done);
    ~VisitorShow() override;

    VisitorPanel* panel() const { return m_panel; }
    Visit& visit() { return m_visit; }
    double length() const { return m_length; }
    double elapsed() const;

    // The click-through for the moment; the timer calls it every 1/15 s.
    void tick();
    // The visit is over: the panel goes, `done` runs; once, whatever called it first.
    void end();

private:
    void scheduleSounds();

    const Stage& m_stage;
    Visit m_visit;
    QPointer<VisitorPanel> m_panel;
    std::function<void()> m_done;
    qint64 m_start = 0;
    double m_length = 0;
    QTimer m_ticks;
    QTimer m_end;
    bool m_ended = false;
};

} // namespace Visitor
