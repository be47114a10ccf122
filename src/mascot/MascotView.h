#pragma once
#include "mascot/MascotHost.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

class Inventory;
class Theme;
class MascotLayerView;
namespace platform {
class Defaults;
}

// The user's own live mascot: the chosen character in the worn costumes, in the state of this
// moment, animated by its host; one accessibility element "<name>, <description>". Without the lamp
// it is a square of `size` points; with it, 1.5 × size wide and 1.2 × size high, the mascot's square
// at its bottom right, the street lamp of the worn lamp costume behind and its light over it. Its
// host calls refresh() when the model, the inventory or the "mascot" setting changes; the mascot
// asks `state` on every tick by itself.
class MascotView : public QWidget {
    Q_OBJECT
public:
    struct Sources {
        std::function<MascotState(const QDateTime&)> state;     // the model's state at a moment
        std::function<QString(const MascotState&)> describe;  // the mood's short label, translated
        const platform::Defaults& defaults;
        const Inventory& inventory;
        const platform::Clock& clock;
        // The display's brightness, 0 to 1, that lights the lamp; none when unknown.
        std::function<std::optional<double>()> brightness = {};
    };

    MascotView(const MascotHost::Services& services, Sources sources, qreal size, bool showsLamp,
               QWidget* parent = nullptr);

    void refresh();
    void setAway(bool away);
    // Shut: the figure keeps its eyes closed (it counts for a game) until they are opened again.
    void setEyesShut(bool shut);
    bool eyesShut() const { return m_eyesShut; }
    // The colour of the ground it stands on. With one the view is opaque: it paints that colour and
    // the lamp's post from a picture kept at the screen's pixel ratio, so the figure's frames repaint
    // nothing beneath the view and draw nothing that stood still.
    void setGround(std::function<QColor()> colour);
    // A ground its owner paints, in the view's coordinates (the gradient of a card it stands on):
    // kept the same way, until the pixel ratio, the palette, the lamp or the view's place in its
    // window changes, or the owner calls groundChanged().
    void setGround(std::function<void(QPainter&)> paint);
    void groundChanged();
    MascotLayerView& layerView() { return *m_layer; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Light;

    // The ground and the post as last drawn, and what they were drawn for.
    struct Still {
        QImage picture;
        qreal ratio = 0;
        QRgb ground = 0;
        QPoint place;
        quint64 generation = 0;
        std::optional<double> level;
        std::optional<Costume> lamp;
        const void* palette = nullptr;
        int shade = -1;
        bool operator==(const Still& other) const
        {
            return ratio == other.ratio && ground == other.ground && place == other.place
                && generation == other.generation && level == other.level && lamp == other.lamp
                && palette == other.palette && shade == other.shade;
        }
    };
    const QImage& still();
    void groundSet();
    // Where the lamp's light is drawn: by its own layer over the view, or, standing still over a
    // ground, by the figure's frames.
    void placeLight();

    Sources m_sources;
    const Theme* m_theme;
    qreal m_size;
    bool m_showsLamp;
    MascotLayerView* m_layer;
    Light* m_light = nullptr;
    bool m_lightOver = false;  // the figure's frames lay the light down
    std::function<QColor()> m_ground;
    std::function<void(QPainter&)> m_paintedGround;
    quint64 m_groundGeneration = 0;
    bool m_eyesShut = false;
    // The brightness the lamp shows, as the last refresh read it: a frame reads nothing of the
    // display's (on a laptop, two files of the kernel's).
    std::optional<double> m_level;
    Still m_still;
};
