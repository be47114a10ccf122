#include "mascot/LampStage.h"

#include "mascot/MascotOnStage.h"
#include "mascot/StreetLamp.h"
#include "ui/Theme.h"

#include <QEvent>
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
    Light(const LampStage& stage, QWidget* parent) : QWidget(parent), m_stage(stage)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintLamp(painter, *this, StreetLamp::Part::light, m_stage.m_lamp, m_stage.m_theme);
    }

private:
    const LampStage& m_stage;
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

void LampStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLamp(painter, *this, StreetLamp::Part::post, m_lamp, m_theme);
}
