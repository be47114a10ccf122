#include "mascot/LampStage.h"

#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "mascot/StreetLamp.h"
#include "ui/Bands.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

void paintLamp(QPainter& painter, const QWidget& widget, StreetLamp::Part part, std::optional<Costume> lamp,
               const Theme& theme)
{
    // In a right-to-left layout the lamp stands on the other side, turned round.
    if (widget.layoutDirection() == Qt::RightToLeft) {
        painter.translate(widget.width(), 0);
        painter.scale(-1, 1);
    }
    StreetLamp::paint(painter, widget.width(), part, LampStage::level, lamp, theme.palette(), theme.shade());
}

} // namespace

// The light over the mascot: never moving here, and never in the way of the pointer.
class LampStage::Light : public QWidget {
public:
    Light(LampStage& stage, QWidget* parent) : QWidget(parent), m_stage(stage)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (m_stage.m_ground) {
            // Over each of the figure's frames the still light comes from its picture.
            bands::drawImage(painter, event->rect(), QPointF(0, 0), m_stage.light());
            return;
        }
        paintLamp(painter, *this, StreetLamp::Part::light, m_stage.m_lamp, m_stage.m_theme);
    }

private:
    LampStage& m_stage;
};

LampStage::LampStage(const MascotHost::Services& services, qreal size, QWidget* parent)
    : QWidget(parent), m_theme(services.theme), m_size(size), m_mascot(new MascotOnStage(services, this)),
      m_light(new Light(*this, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(sizeHint());
    m_light->raise();
    connect(&m_theme, &Theme::changed, this, [this] {
        update();
        m_light->update();
    });
    place();
}

QSize LampStage::sizeHint() const
{
    return {int(std::lround(1.5 * m_size)), int(std::lround(1.2 * m_size))};
}

QRect LampStage::mascotRect() const
{
    const int s = int(std::lround(m_size));
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : width() - s;
    return {x, height() - s, s, s};
}

void LampStage::place()
{
    m_mascot->setGeometry(mascotRect());
    m_light->setGeometry(rect());
    placeLight();
}

void LampStage::placeLight()
{
    MascotLayerView& layer = m_mascot->layerView();
    layer.coverMayHaveChanged();  // the light comes to lie over the figure, or goes
    if (!m_ground) {
        m_light->clearMask();
        layer.setOverlay({});
        return;
    }
    // On a ground the figure's frames lay the light down over themselves, and the light's own layer
    // leaves the figure's square alone: a frame then repaints the figure by itself.
    m_light->setMask(QRegion(m_light->rect()) - mascotRect());
    layer.setOverlay([this](QPainter& painter, const QRect& area) {
        bands::drawImage(painter, area, -QPointF(m_mascot->pos()), light());
    });
}

void LampStage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        place();
}

void LampStage::set(MascotCharacter character, const QList<Costume>& costumes, std::optional<Costume> lamp,
                    const MascotState& state, std::optional<MascotHost::Cue> cue)
{
    m_lamp = StreetLamp::lampOf(lamp);
    m_mascot->set(character, costumes, cue, state);
    update();
    m_light->update();
}

void LampStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_ground) {
        bands::drawImage(painter, event->rect(), QPointF(0, 0), still());
        return;
    }
    paintLamp(painter, *this, StreetLamp::Part::post, m_lamp, m_theme);
}

void LampStage::setGround(std::function<void(QPainter&)> paint)
{
    m_ground = std::move(paint);
    m_still = {};
    m_lit = {};
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_ground));
    MascotLayerView& layer = m_mascot->layerView();
    if (m_ground) {
        layer.setBackdrop([this, &layer](QPainter& painter, const QRect& area) {
            bands::drawImage(painter, area, -QPointF(layer.mapTo(this, QPoint(0, 0))), still());
        });
    } else {
        layer.setBackdrop({});
    }
    placeLight();
    update();
    m_light->update();
}

void LampStage::groundChanged()
{
    ++m_groundGeneration;
    update();
    m_light->update();
}

LampStage::Kept LampStage::wanted() const
{
    Kept kept;
    kept.ratio = devicePixelRatioF();
    kept.size = size();
    // The owner's ground differs from place to place (a floor's shade under the figure).
    kept.place = mapTo(window(), QPoint(0, 0));
    kept.generation = m_groundGeneration;
    kept.lamp = m_lamp;
    kept.palette = &m_theme.palette();
    kept.shade = int(m_theme.shade());
    kept.rightToLeft = layoutDirection() == Qt::RightToLeft;
    return kept;
}

const QImage& LampStage::still()
{
    Kept now = wanted();
    if (m_still.picture.isNull() || !(m_still == now)) {
        QImage picture(size() * now.ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(now.ratio);
        picture.fill(m_theme.color(m_theme.palette().background));
        QPainter painter(&picture);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        m_ground(painter);
        painter.restore();
        paintLamp(painter, *this, StreetLamp::Part::post, m_lamp, m_theme);
        painter.end();
        now.picture = std::move(picture);
        m_still = std::move(now);
    }
    return m_still.picture;
}

const QImage& LampStage::light()
{
    Kept now = wanted();
    now.place = {};  // the light does not depend on what lies beneath
    now.generation = 0;
    if (m_lit.picture.isNull() || !(m_lit == now)) {
        QImage picture(size() * now.ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(now.ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintLamp(painter, *m_light, StreetLamp::Part::light, m_lamp, m_theme);
        painter.end();
        now.picture = std::move(picture);
        m_lit = std::move(now);
    }
    return m_lit.picture;
}
