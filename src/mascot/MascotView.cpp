#include "mascot/MascotView.h"

#include "mascot/MascotLayerView.h"
#include "mascot/MascotViewModel.h"
#include "economy/Inventory.h"
#include "mascot/LampBeam.h"
#include "mascot/LivelyLight.h"
#include "mascot/StreetLamp.h"
#include "platform/Clock.h"
#include "platform/Motion.h"
#include "platform/WindowState.h"
#include "motion/LayerPainter.h"
#include "ui/Bands.h"
#include "ui/Theme.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

std::optional<Costume> lampCostume(const Inventory& inventory)
{
    const auto at = inventory.equipped().find(Costume::Slot::lamp);
    return at == inventory.equipped().end() ? std::nullopt : std::optional<Costume>(at->second);
}

} // namespace

// The lamp's light over the mascot: still, or moving for the six lamps that move, and then only
// while its window is key and visible and motion is full. It takes no mouse events.
class MascotView::Light : public QWidget {
public:
    Light(const MascotHost::Services& services, QWidget* parent)
        : QWidget(parent), m_theme(services.theme), m_window(services.window), m_motion(services.motion),
          m_media(services.clock), m_pool(services.pool), m_beam(new LampBeam(services.theme, services.clock, this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        m_frames.setTimerType(Qt::CoarseTimer);
        connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        connect(&m_window, &platform::WindowState::changed, this, &Light::updateMotion);
        connect(&m_motion, &platform::Motion::changed, this, &Light::updateMotion);
        connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
        connect(m_beam, &LampBeam::glidingChanged, this, [this] { m_changed(); });
    }

    // Whether the light stands still and shows: the still light of a lamp that has settled on its
    // level, which whatever lies under it can lay down over itself.
    bool standsStill() const { return !isHidden() && !m_lively && !m_beam->gliding(); }
    void paintStill(QPainter& painter, const QRect& area, QPoint at) { m_beam->paintStill(painter, area, at); }
    // Told whenever standsStill() may have changed.
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

    void set(std::optional<double> level, std::optional<Costume> lamp)
    {
        m_level = level;
        const std::optional<LightMotion> motion = LightMotion::preset(StreetLamp::lampOf(lamp));
        if (lamp != m_lamp || !motion != !m_lively) {
            // A new lamp makes its light anew.
            m_lamp = lamp;
            m_lively.reset();
            if (motion) {
                m_lively = std::make_unique<LivelyLight>(*motion, m_media);
                m_lively->beam->setDraw([this](QPainter& painter, double hue) {
                    StreetLamp::paint(painter, width(), StreetLamp::Part::light, m_level, m_lamp, m_theme.palette(),
                                      m_theme.shade(), hue);
                });
            }
        }
        if (m_lively) {
            m_lively->beam->redraw();
            m_lively->setSize(size(), shouldMove());
        }
        // A still lamp's light glides to its new level.
        m_beam->setVisible(!m_lively);
        m_beam->set(level, lamp);
        updateMotion();
        update();
        m_changed();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_lively) {
            QPainter painter(this);
            motion::paint(painter, *m_lively->root, m_media.now(), m_pool);
        }
    }
    void resizeEvent(QResizeEvent*) override
    {
        m_beam->setGeometry(rect());
        if (m_lively)
            m_lively->setSize(size(), shouldMove());
        updateMotion();
    }

public:
    // Without a light it is hidden, not only blank: lying over the figure, it would have every frame
    // of the figure repainted from the window down through it, instead of the figure alone.
    void setShown(bool shown)
    {
        setVisible(shown);
        updateMotion();
        m_changed();
    }

private:
    bool shouldMove() const
    {
        return m_window.hasWindow() && m_window.isKey() && m_window.isVisible() && !m_motion.reduced();
    }
    void updateMotion()
    {
        const bool move = shouldMove();
        if (m_lively)
            m_lively->updateMotion(move);
        // The light's loops run by themselves; 30 frames a second show them, none while it rests.
        if (m_lively && m_lively->moving() && !isHidden()) {
            if (!m_frames.isActive())
                m_frames.start(33);
        } else {
            m_frames.stop();
        }
        update();
    }

    const Theme& m_theme;
    platform::WindowState& m_window;
    platform::Motion& m_motion;
    motion::MediaClock m_media;
    motion::DrawingPool* m_pool;  // where the moving light's pictures are drawn
    std::optional<double> m_level;
    std::optional<Costume> m_lamp;
    std::unique_ptr<LivelyLight> m_lively;
    LampBeam* m_beam;
    QTimer m_frames;
    std::function<void()> m_changed = [] {};
};

MascotView::MascotView(const MascotHost::Services& services, Sources sources, qreal size, bool showsLamp,
                       QWidget* parent)
    : QWidget(parent), m_sources(std::move(sources)), m_theme(&services.theme), m_size(size), m_showsLamp(showsLamp),
      m_layer(new MascotLayerView(services, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
    const int s = int(std::lround(size));
    m_layer->setGeometry(showsLamp ? QRect(width() - s, height() - s, s, s) : rect());
    if (showsLamp) {
        m_light = new Light(services, this);
        m_light->setGeometry(rect());
        m_light->raise();
        m_light->onChange([this] { placeLight(); });
        connect(&services.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }
    // A mascot under the lamp comes back with an entrance after a long absence.
    m_layer->host().setEntersOnFocus(showsLamp);
    m_layer->host().setOnStage(false);
    refresh();
}

QSize MascotView::sizeHint() const
{
    const int s = int(std::lround(m_size));
    return m_showsLamp ? QSize(int(std::lround(1.5 * m_size)), int(std::lround(1.2 * m_size))) : QSize(s, s);
}

void MascotView::setGround(std::function<QColor()> colour)
{
    m_ground = std::move(colour);
    m_paintedGround = {};
    groundSet();
}

void MascotView::setGround(std::function<void(QPainter&)> paint)
{
    m_paintedGround = std::move(paint);
    m_ground = {};
    groundSet();
}

void MascotView::groundChanged()
{
    ++m_groundGeneration;
    update();
}

void MascotView::groundSet()
{
    const bool opaque = m_ground || m_paintedGround;
    m_still = {};
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (opaque && !m_showsLamp)
        connect(m_theme, &Theme::changed, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    if (opaque) {
        m_layer->setBackdrop([this](QPainter& painter, const QRect& area) {
            bands::drawImage(painter, area, QPointF(-m_layer->pos()), still());
        });
    } else {
        m_layer->setBackdrop({});
    }
    placeLight();
    update();
}

void MascotView::placeLight()
{
    const bool over = m_light && (m_ground || m_paintedGround) && m_light->standsStill();
    if (over == m_lightOver)
        return;
    m_lightOver = over;
    // On its ground the figure's frames lay the still light down over themselves, and the light's
    // own layer leaves the figure's square alone: a frame then repaints the figure by itself.
    if (over) {
        m_light->setMask(QRegion(m_light->rect()) - m_layer->geometry());
        m_layer->setOverlay([this](QPainter& painter, const QRect& area) {
            m_light->paintStill(painter, area, m_layer->pos());
        });
    } else {
        if (m_light)
            m_light->clearMask();
        m_layer->setOverlay({});
    }
    m_layer->coverMayHaveChanged();  // the light lies over the figure, or no longer does
}

const QImage& MascotView::still()
{
    Still wanted;
    wanted.ratio = devicePixelRatioF();
    wanted.ground = m_ground ? m_ground().rgba() : 0;
    // A painted ground follows the view round its window: a card's gradient differs from place to place.
    wanted.place = m_paintedGround ? mapTo(window(), QPoint(0, 0)) : QPoint();
    wanted.generation = m_groundGeneration;
    wanted.level = m_showsLamp ? m_level : std::nullopt;
    wanted.lamp = m_showsLamp ? lampCostume(m_sources.inventory) : std::nullopt;
    wanted.palette = &m_theme->palette();
    wanted.shade = int(m_theme->shade());
    if (m_still.picture.isNull() || m_still.picture.deviceIndependentSize() != QSizeF(size()) || !(m_still == wanted)) {
        QImage picture(size() * wanted.ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(wanted.ratio);
        picture.fill(m_ground ? m_ground() : m_theme->color(m_theme->palette().background));
        QPainter painter(&picture);
        if (m_paintedGround) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            m_paintedGround(painter);
            painter.restore();
        }
        if (m_showsLamp)
            StreetLamp::paint(painter, width(), StreetLamp::Part::post, wanted.level, wanted.lamp, m_theme->palette(),
                              m_theme->shade());
        painter.end();
        wanted.picture = std::move(picture);
        m_still = std::move(wanted);
    }
    return m_still.picture;
}

void MascotView::paintEvent(QPaintEvent* event)
{
    if (m_ground || m_paintedGround) {
        QPainter painter(this);
        bands::drawImage(painter, event->rect(), QPointF(0, 0), still());
        return;
    }
    if (!m_showsLamp)
        return;
    // The post and head stand behind the mascot, whether or not the lamp is lit.
    QPainter painter(this);
    StreetLamp::paint(painter, width(), StreetLamp::Part::post, m_level, lampCostume(m_sources.inventory),
                      m_theme->palette(), m_theme->shade());
}

void MascotView::refresh()
{
    const MascotCharacter character = MascotViewModel::shown(m_sources.defaults, m_sources.inventory);
    // The host asks the state by itself on every tick: what this view holds goes along with it.
    MascotHost::StateSource state = m_sources.state;
    if (m_eyesShut)
        state = [source = m_sources.state](const QDateTime& at) {
            MascotState shut = source(at);
            shut.eyesShut = true;
            return shut;
        };
    const MascotState current = state(m_sources.clock.now());
    m_layer->host().update(character, MascotViewModel::worn(m_sources.inventory), current, state);
    setAccessibleName(MascotViewModel::accessibleName(character, m_sources.describe(current)));
    if (m_light) {
        // The light only while the brightness is known; the post stands either way.
        m_level = m_sources.brightness ? m_sources.brightness() : std::nullopt;
        m_light->setShown(m_level.has_value());
        m_light->set(m_level, lampCostume(m_sources.inventory));
    }
    update();
}

void MascotView::setAway(bool away)
{
    m_layer->setAway(away);
}

void MascotView::setEyesShut(bool shut)
{
    if (shut == m_eyesShut)
        return;
    m_eyesShut = shut;
    refresh();
}
