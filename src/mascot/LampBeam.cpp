#include "mascot/LampBeam.h"

#include "mascot/StreetLamp.h"
#include "ui/Theme.h"

#include <QPainter>

LampBeam::LampBeam(const Theme& theme, const platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_media(clock)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void LampBeam::set(std::optional<double> level, std::optional<Costume> style)
{
    m_style = style;
    m_glide.set(level, m_media.now());
    if (gliding() && !m_frames.isActive())
        m_frames.start();
    update();
}

void LampBeam::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    StreetLamp::paint(painter, width(), StreetLamp::Part::light, shownLevel(), m_style, m_theme.palette(),
                      m_theme.shade());
    // The last frame of a glide draws the target; then the frames stop.
    if (!gliding())
        m_frames.stop();
}
