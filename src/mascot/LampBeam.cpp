#include "mascot/LampBeam.h"

#include "mascot/StreetLamp.h"
#include "ui/Bands.h"
#include "ui/Theme.h"

#include <QPaintEvent>
#include <QPainter>

LampBeam::LampBeam(const Theme& theme, const platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_media(clock)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(16);
    // The last frame of a glide draws the target; then the frames stop.
    connect(&m_frames, &QTimer::timeout, this, [this] {
        update();
        if (!gliding()) {
            m_frames.stop();
            emit glidingChanged(false);
        }
    });
    connect(&theme, &Theme::changed, this, [this] {
        m_still.picture = {};
        update();
    });
}

void LampBeam::set(std::optional<double> level, std::optional<Costume> style)
{
    m_style = style;
    m_glide.set(level, m_media.now());
    if (gliding() && !m_frames.isActive()) {
        m_frames.start();
        emit glidingChanged(true);
    }
    update();
}

const QImage& LampBeam::still()
{
    Still wanted;
    wanted.ratio = devicePixelRatioF();
    wanted.size = size();
    wanted.level = shownLevel();
    wanted.style = m_style;
    wanted.palette = &m_theme.palette();
    wanted.shade = int(m_theme.shade());
    if (m_still.picture.isNull() || !(m_still == wanted)) {
        QImage picture(size() * wanted.ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(wanted.ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // Screen and source-over both combine in any grouping: drawn apart and laid down the same
        // way, the light comes out as if drawn in place.
        StreetLamp::paint(painter, width(), StreetLamp::Part::light, wanted.level, m_style, m_theme.palette(),
                          m_theme.shade());
        painter.end();
        wanted.picture = std::move(picture);
        m_still = std::move(wanted);
    }
    return m_still.picture;
}

void LampBeam::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (gliding()) {
        StreetLamp::paint(painter, width(), StreetLamp::Part::light, shownLevel(), m_style, m_theme.palette(),
                          m_theme.shade());
        return;
    }
    paintStill(painter, event->rect(), QPoint(0, 0));
}

void LampBeam::paintStill(QPainter& painter, const QRect& area, QPoint at)
{
    painter.save();
    if (m_theme.shade() == Shade::dark)
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
    bands::drawImage(painter, area, QPointF(-at), still());
    painter.restore();
}
