#pragma once
#include "catalog/Costume.h"
#include "mascot/LampGlide.h"
#include "motion/MediaClock.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

class Theme;

// The lamp's light alone, the light half of the street lamp, laid over the mascot where the lamp
// stands still. A new level glides in over 0.35 s; frames run only while it glides. It takes no
// mouse events. Its drawing fills 1.5 s by 1.2 s of the mascot's square s, from its top left. A light
// that stands still is drawn once into a picture at the screen's pixel ratio: the mascot's frames
// under it then only copy that picture, never the light's gradients again.
class LampBeam : public QWidget {
    Q_OBJECT
public:
    LampBeam(const Theme& theme, const platform::Clock& clock, QWidget* parent = nullptr);

    void set(std::optional<double> level, std::optional<Costume> style);
    // The level drawn at this moment.
    std::optional<double> shownLevel() const { return m_glide.level(m_media.now()); }
    bool gliding() const { return m_glide.gliding(m_media.now()); }
    // The light standing still, as the widget draws it, into `area` of a painter whose origin lies at
    // `at` of this widget: for whatever lies under the light to lay it down over itself.
    void paintStill(QPainter& painter, const QRect& area, QPoint at);

signals:
    // A glide began or ended.
    void glidingChanged(bool gliding);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The still light as last drawn, and what it was drawn for.
    struct Still {
        QImage picture;
        qreal ratio = 0;
        QSize size;
        std::optional<double> level;
        std::optional<Costume> style;
        const void* palette = nullptr;
        int shade = -1;
        bool operator==(const Still& other) const
        {
            return ratio == other.ratio && size == other.size && level == other.level && style == other.style
                && palette == other.palette && shade == other.shade;
        }
    };
    const QImage& still();

    const Theme& m_theme;
    motion::MediaClock m_media;
    LampGlide m_glide;
    std::optional<Costume> m_style;
    QTimer m_frames;
    Still m_still;
};
