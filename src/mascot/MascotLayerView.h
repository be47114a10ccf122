#pragma once
#include "mascot/MascotHost.h"
#include "mascot/PointerGlance.h"
#include "ui/CoveredView.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QWindow;
class MascotViewsOnWindow;

// The widget of one live mascot: it paints the host's layers at the engine's time and paces its
// frames as its host's pace asks (see MascotHost::Pace), and not at all while nothing moves or
// nobody can see it. It takes no mouse events: clicks and hovers reach
// whatever lies under it.
class MascotLayerView : public QWidget, public CoveredView {
    Q_OBJECT
public:
    MascotLayerView(const MascotHost::Services& services, QWidget* parent = nullptr);
    ~MascotLayerView() override;

    // Milliseconds between frames at the slower paces. The breath's and the drift's frames fall on
    // the host's ticks where a tick is due about then.
    static constexpr int idleEvery = 33;     // an act of its own
    static constexpr int glideEvery = 50;    // the glide between two ticks' poses, a mood's loops
    static constexpr int driftEvery = 83;    // a glide of a point a tick at most: a frame a tick
    static constexpr int breathEvery = 125;  // only the breath: two frames to a resting tick
    // Under a standing card, where a dimmed strip of the figure shows at most, every other frame of
    // an act: on the grid of the act's frames, so a mascot on the card draws in the same passes.
    static constexpr int coveredEvery = 2 * idleEvery;
    // At one pixel a point, the repainted part is drawn on the view's own thread in one walk of the
    // figure, a shape drawn live taller than `liveRows` device rows laid down in bands no taller
    // (the face's shapes, under that, are drawn whole). At twice the pixels, on a backdrop, a part
    // of `fewRows` device rows or fewer is drawn there in bands of `bandRows`, and a taller one on
    // the drawing pool.
    static constexpr int fewRows = 64;
    static constexpr int bandRows = 16;
    static constexpr int liveRows = 28;
    // The wait between frames at a pace; 0 for none and the display's own rate.
    static int every(MascotHost::Pace pace);
    // The same, for a host whose ticks come `interval` seconds apart.
    static int every(MascotHost::Pace pace, double interval);
    // The same, for a view beneath a standing card when `covered`.
    static int every(MascotHost::Pace pace, double interval, bool covered);

    MascotHost& host() { return m_host; }
    // What lies under the figure, drawn first into the repainted rectangle (the view's coordinates).
    // With one the view is opaque: its frames repaint nothing beneath it.
    using Backdrop = std::function<void(QPainter& painter, const QRect& area)>;
    void setBackdrop(Backdrop backdrop);
    // What lies over the figure, drawn last into the repainted rectangle the same way (a lamp's light
    // standing still): laid down by the view itself, it leaves nothing over the view to be repainted
    // with each frame.
    void setOverlay(Backdrop overlay);
    // On a backdrop it is a covered view: under a standing card the modal layer's dimming and the
    // card's shadow are laid over the figure and its overlay.
    QWidget& coveredWidget() override { return *this; }
    bool drawsWhole() const override { return bool(m_backdrop); }
    // Something over it changed that the modal layer does not see: it looks again.
    void coverMayHaveChanged() { CoveredView::changed(); }
    // Sent away: transparent and shrunk to 0.8 about the bottom centre, over 0.45 s; it keeps
    // animating.
    void setAway(bool away);
    bool away() const { return m_away; }
    // How many frames it has painted, for the tests that watch the pump.
    quint64 framesPainted() const { return m_frames; }

signals:
    // The top-level window it now lives in (none when it has none), for the window state to follow.
    void windowChanged(QWindow* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    static bool onTicks(MascotHost::Pace pace);
    // The wait between its frames at a pace, as it lies now.
    int waitAt(MascotHost::Pace pace) const { return every(pace, m_host.interval(), bool(cover().paint)); }
    void pump();
    void frameNeeded();
    // Its frame is due: drawn now, with its host's tick if one is due within a third of the wait
    // between ticks, and with the frames the other mascots in its window were about to draw.
    void frameDue();
    // Another mascot in its window draws now: a frame of its own due within a third of its pace
    // is drawn in the same pass, so the window repaints, and the program wakes, once for both.
    void join();
    void followWindow();
    std::optional<QPointF> pointer();

    MascotHost m_host;
    motion::DrawingPool* m_pool;  // where a frame in motion is drawn
    PointerGlance m_pointer;
    Backdrop m_backdrop;
    Backdrop m_overlay;
    QImage m_frame;  // on a backdrop: the frame's repainted part, made before it is shown
    QTimer m_idle;
    // Once a refresh of the screen: a plain timer and update(); QWindow::requestUpdate on xcb adds a
    // timer of its own and a second round through the event loop to every frame, about a third of
    // the cost of a frame at rest.
    QTimer m_display;
    QWindow* m_window = nullptr;
    // The live mascot views on that window, which it owns: one's frame brings along the others'.
    QPointer<MascotViewsOnWindow> m_neighbours;
    bool m_away = false;
    quint64 m_frames = 0;
    double m_lastFrame = -1e9;  // media time of the last frame
};
