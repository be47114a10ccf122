#include "mascot/MascotLayerView.h"

#include "motion/LayerPainter.h"
#include "ui/Bands.h"

#include <cmath>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

// The live mascot views on one window, kept by the window itself: they go with it, and the views of
// two windows (or of two tests' windows) never meet.
class MascotViewsOnWindow final : public QObject {
public:
    explicit MascotViewsOnWindow(QWindow* window) : QObject(window) {}

    static MascotViewsOnWindow* of(QWindow* window)
    {
        // Found by its type alone: it has no meta-object of its own for findChild to match.
        for (QObject* child : window->children())
            if (auto* views = dynamic_cast<MascotViewsOnWindow*>(child))
                return views;
        return new MascotViewsOnWindow(window);
    }

    std::vector<MascotLayerView*> views;  // in the order they came to the window
};

namespace {

// Whether a pass of one view's frame with the others' is being gathered now.
bool gathering = false;

} // namespace

MascotLayerView::MascotLayerView(const MascotHost::Services& services, QWidget* parent)
    : QWidget(parent), m_host(services), m_pool(services.pool), m_pointer(services.clock, services.input, [] { return QPointF(QCursor::pos()); })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_idle.setSingleShot(true);
    m_idle.setTimerType(Qt::CoarseTimer);
    connect(&m_idle, &QTimer::timeout, this, &MascotLayerView::frameDue);
    m_display.setSingleShot(true);
    m_display.setTimerType(Qt::PreciseTimer);
    connect(&m_display, &QTimer::timeout, this, &MascotLayerView::frameDue);
    connect(&m_host, &MascotHost::frameNeeded, this, &MascotLayerView::frameNeeded);
    connect(&m_host, &MascotHost::rigChanged, this, qOverload<>(&QWidget::update));
    m_host.setPointer([this] { return pointer(); });
}

MascotLayerView::~MascotLayerView()
{
    if (m_neighbours)
        std::erase(m_neighbours->views, this);
}

void MascotLayerView::setBackdrop(Backdrop backdrop)
{
    const bool had = drawsWhole();
    m_backdrop = std::move(backdrop);
    groundSet(had);
}

void MascotLayerView::setOverlay(Backdrop overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void MascotLayerView::paintEvent(QPaintEvent* event)
{
    const double t = m_host.mediaNow();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const MascotHost::Pace pace = m_host.pace();
    if (m_backdrop && (ratio > 1 || pace == MascotHost::Pace::idle || pace == MascotHost::Pace::display)) {
        // On its opaque ground the part repainted is made in a picture, then laid down as one
        // opaque block (under a card, the header's figure shows a strip of itself, and only the
        // strip is made).
        if (m_frame.size() != size() * ratio || m_frame.devicePixelRatio() != ratio) {
            // Opaque as the ground makes it: laid down, it is copied row by row, not blended.
            m_frame = QImage(size() * ratio, QImage::Format_RGB32);
            m_frame.setDevicePixelRatio(ratio);
        }
        const QRect part = event->rect();
        // One painter makes the whole picture: ground, figure and what lies over it.
        QPainter frame(&m_frame);
        frame.save();
        m_backdrop(frame, part);
        frame.restore();
        const auto drawFigure = [&](QPainter& on, const QRectF& clip, int bands) {
            on.save();
            on.setClipRect(clip);
            motion::paint(on, m_host.scene(), t, m_pool, bands);
            on.restore();
        };
        if (ratio == 1) {
            // At one pixel a point, through most acts the body comes from its kept pictures, laid
            // down in strips, and only small shapes (the face) are drawn live; a tall shape drawn
            // live is laid down in bands. So the whole frame is made here in one walk of the
            // figure, handing nothing to Qt's pool and nothing to the drawing pool: either would
            // wake a thread for a frame this one draws in less time. The header's strip under a
            // card is drawn so too.
            drawFigure(frame, part, liveRows);
        } else if (part.height() * ratio <= fewRows) {
            // A part of a few rows (the header's strip under a card) is drawn here, in bands too
            // low for any fill of the figure to be handed to Qt's pool: cheaper than a hand-off,
            // and the frame wakes no other thread.
            const qreal band = bandRows / ratio, bottom = part.top() + part.height();
            for (qreal top = part.top(); top < bottom; top += band)
                drawFigure(frame, QRectF(part.left(), top, part.width(), std::min(band, bottom - top)), 0);
        } else {
            // At twice the pixels the face's shapes alone make fills of 96 spans or more, which
            // Qt's raster engine hands from this thread to Qt's pool: the frame goes in one pass to
            // the drawing pool, where they are made in place.
            frame.end();
            motion::paintInOnePass(m_pool, [&] {
                QPainter pooled(&m_frame);
                drawFigure(pooled, part, 0);
            });
            frame.begin(&m_frame);
        }
        if (m_overlay)
            m_overlay(frame, part);
        if (cover().paint)
            cover().paint(frame, part);
        frame.end();
        bands::drawImage(painter, part, QPointF(0, 0), m_frame);
    } else {
        if (m_backdrop) {
            painter.save();
            m_backdrop(painter, event->rect());
            painter.restore();
        }
        motion::paint(painter, m_host.scene(), t, m_pool, ratio == 1 ? liveRows : 0);
        if (m_overlay)
            m_overlay(painter, event->rect());
        if (cover().paint)
            cover().paint(painter, event->rect());
    }
    ++m_frames;
    m_lastFrame = t;
    // Finished animations go, so the pump sees what still runs.
    m_host.scene().prune(t);
    // This frame stands for any that was due soon: the next is a whole pace away. (A tick's frame
    // would otherwise leave the timer that stood in for the tick to draw again a moment later.)
    m_idle.stop();
    pump();
}

bool MascotLayerView::onTicks(MascotHost::Pace pace)
{
    return pace == MascotHost::Pace::breath || pace == MascotHost::Pace::drift;
}

int MascotLayerView::every(MascotHost::Pace pace)
{
    switch (pace) {
    case MascotHost::Pace::breath: return breathEvery;
    case MascotHost::Pace::drift: return driftEvery;
    case MascotHost::Pace::glide: return glideEvery;
    case MascotHost::Pace::idle: return idleEvery;
    case MascotHost::Pace::display:
    case MascotHost::Pace::none: return 0;
    }
    return 0;
}

int MascotLayerView::every(MascotHost::Pace pace, double interval)
{
    // A drift moves a point a tick at most. Between the slow ticks of a mascot at rest the breath's
    // frames show it as smoothly: under half a point a frame.
    if (pace == MascotHost::Pace::drift && interval >= MascotHost::restingInterval)
        return breathEvery;
    return every(pace);
}

int MascotLayerView::every(MascotHost::Pace pace, double interval, bool covered)
{
    const int wait = every(pace, interval);
    return covered && pace != MascotHost::Pace::none && wait < coveredEvery ? coveredEvery : wait;
}

void MascotLayerView::frameNeeded()
{
    if (!m_display.isActive() && !m_idle.isActive()) {
        frameDue();
        return;
    }
    // At the slow paces a tick brings its frame at once: the tick has woken the process already,
    // and the frame drawn now is one fewer to wake for later. A frame drawn a moment ago stands.
    const MascotHost::Pace pace = m_host.pace();
    if (m_idle.isActive() && onTicks(pace) && m_host.mediaNow() - m_lastFrame >= every(pace) / 2000.0) {
        m_idle.stop();
        frameDue();
        return;
    }
    // At the faster paces the next frame shows the change: a tick adds no frame of its own, it only
    // hurries the next one when something faster has begun.
    pump();
}

void MascotLayerView::frameDue()
{
    update();
    if (gathering)
        return;
    gathering = true;
    m_host.tickIfSoon();
    // A tick may make or drop a view: the others are gathered first, and each is asked while it lives.
    std::vector<QPointer<MascotLayerView>> others;
    if (m_window && m_neighbours)
        for (MascotLayerView* other : m_neighbours->views)
            if (other != this && other->m_window == m_window)
                others.emplace_back(other);
    for (const QPointer<MascotLayerView>& other : others)
        if (other)
            other->join();
    gathering = false;
}

void MascotLayerView::join()
{
    const MascotHost::Pace pace = m_host.pace();
    int due = m_display.isActive() ? m_display.remainingTime() : m_idle.isActive() ? m_idle.remainingTime() : -1;
    const int tick = m_host.nextTickIn();
    if (onTicks(pace) && tick >= 0)
        due = due < 0 ? tick : std::min(due, tick);
    const int paced = waitAt(pace);
    const int wait = pace == MascotHost::Pace::display && paced == 0 ? std::max(1, m_display.interval()) : paced;
    if (due < 0 || due > wait / 3)
        return;
    m_idle.stop();
    m_display.stop();
    m_host.tickIfSoon();
    update();
}

void MascotLayerView::pump()
{
    const MascotHost::Pace pace = m_host.pace();
    const int wait = waitAt(pace);
    // Beneath a card even the display's pace comes down to the grid of an act's frames.
    switch (pace == MascotHost::Pace::display && wait > 0 ? MascotHost::Pace::idle : pace) {
    case MascotHost::Pace::display:
        m_idle.stop();
        if (m_window && !m_display.isActive()) {
            const qreal hz = m_window->screen() ? m_window->screen()->refreshRate() : 60;
            m_display.start(std::max(1, int(1000 / std::max<qreal>(hz, 1))));
        }
        break;
    case MascotHost::Pace::idle:
    case MascotHost::Pace::glide:
    case MascotHost::Pace::drift:
    case MascotHost::Pace::breath: {
        m_display.stop();
        const int tick = m_host.nextTickIn();
        if (onTicks(pace) && tick >= 0 && tick <= wait + wait / 4) {
            // The next tick brings the next frame; the timer only stands in should it not come.
            m_idle.start(tick + wait / 4);
        } else if (!m_idle.isActive() || m_idle.remainingTime() > wait) {
            // On the grid every mascot draws on: another one on screen draws in the same pass.
            m_idle.start(MascotHost::onGrid(std::llround(m_host.mediaNow() * 1000), wait));
        }
        break;
    }
    case MascotHost::Pace::none:
        m_idle.stop();
        m_display.stop();
        break;
    }
}

void MascotLayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_host.setSize(size());
}

bool MascotLayerView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
        followWindow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MascotLayerView::followWindow()
{
    QWindow* now = isVisible() ? window()->windowHandle() : nullptr;
    if (now == m_window)
        return;
    if (m_neighbours)
        std::erase(m_neighbours->views, this);
    m_neighbours = now ? MascotViewsOnWindow::of(now) : nullptr;
    if (m_neighbours)
        m_neighbours->views.push_back(this);
    m_window = now;
    emit windowChanged(m_window);
}

std::optional<QPointF> MascotLayerView::pointer()
{
    if (!m_window)
        return std::nullopt;
    const QString platform = QGuiApplication::platformName();
    const QRectF mine(mapToGlobal(QPoint(0, 0)), QSizeF(size()));
    if (platform == QLatin1String("xcb"))
        return MascotHost::pointerOffset(m_pointer.at(), mine);
    // Wayland tells where the pointer is only while it is over one of our windows.
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QPointF at = QCursor::pos();
        if (m_window->geometry().contains(at.toPoint()))
            return MascotHost::pointerOffset(at, mine);
        return std::nullopt;
    }
    return std::nullopt;
}

void MascotLayerView::setAway(bool away)
{
    if (away == m_away)
        return;
    m_away = away;
    motion::Layer& scene = m_host.scene();
    const double t = m_host.mediaNow();
    const motion::LayerProps before = scene.presentation(t);
    // Shrinks about the bottom centre: the scene's anchor is its top left, so the move makes up for it.
    const double s = away ? 0.8 : 1;
    const QSizeF size = this->size();
    const motion::Transform target{size.width() * (1 - s) / 2, size.height() * (1 - s), 0, s, s};
    scene.setOpacity(away ? 0 : 1);
    scene.setTransform(target);
    motion::Animation fade = motion::Animation::basic(QStringLiteral("opacity"), before.opacity, away ? 0.0 : 1.0, 0.45);
    fade.timing = motion::Timing::easeInOut();
    fade.beginTime = t;
    scene.add(QStringLiteral("away"), fade);
    motion::Animation shrink = motion::Animation::basic(QStringLiteral("transform"), before.transform, target, 0.45);
    shrink.timing = motion::Timing::easeInOut();
    shrink.beginTime = t;
    scene.add(QStringLiteral("away-scale"), shrink);
    update();
}
