#pragma once
#include "mascot/MascotHost.h"

#include <QImage>
#include <QWidget>

#include <functional>

class MascotOnStage;

// The live mascot under a street lamp, as the friend panel and the market's showcase show it: the
// lamp's post and head behind the mascot, its light over it, always still and at one level. The
// stage proper is the mascot's square of `size` points; the lamp reaches 0.5 × size beside it on
// the leading side and 0.2 × size above it, and since a widget cannot draw outside itself, the
// widget covers that room too, with the mascot's square at its bottom-trailing corner (mascotRect).
class LampStage : public QWidget {
    Q_OBJECT
public:
    static constexpr double level = 0.72;

    LampStage(const MascotHost::Services& services, qreal size, QWidget* parent = nullptr);

    // `lamp`: the lamp costume whose post, head and light show; none, or a costume of another slot,
    // gives the plain street lamp.
    void set(MascotCharacter character, const QList<Costume>& costumes, std::optional<Costume> lamp,
             const MascotState& state, std::optional<MascotHost::Cue> cue);
    QRect mascotRect() const;
    MascotOnStage& mascot() { return *m_mascot; }
    QSize sizeHint() const override;
    // The ground the stage stands on, painted by its owner in the stage's coordinates (the panel's
    // colour and floor): with one the stage is opaque, and the figure's frames lay the ground, the
    // post and the light down from pictures kept until the pixel ratio, the palette, the lamp or the
    // stage's place in its window changes, or the owner calls groundChanged().
    void setGround(std::function<void(QPainter&)> paint);
    void groundChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Light;
    void place();
    // Where the light is drawn: by its own layer over the stage, or, on a ground, by the figure's
    // frames over its square.
    void placeLight();
    // What a kept picture was drawn for.
    struct Kept {
        QImage picture;
        qreal ratio = 0;
        QSize size;
        QPoint place;
        quint64 generation = 0;
        std::optional<Costume> lamp;
        const void* palette = nullptr;
        int shade = -1;
        bool rightToLeft = false;
        bool operator==(const Kept& other) const
        {
            return ratio == other.ratio && size == other.size && place == other.place
                && generation == other.generation && lamp == other.lamp && palette == other.palette
                && shade == other.shade && rightToLeft == other.rightToLeft;
        }
    };
    Kept wanted() const;
    // The ground and the post; the light alone, over a clear picture.
    const QImage& still();
    const QImage& light();

    const Theme& m_theme;
    qreal m_size;
    std::optional<Costume> m_lamp;
    MascotOnStage* m_mascot;
    Light* m_light;
    std::function<void(QPainter&)> m_ground;
    quint64 m_groundGeneration = 0;
    Kept m_still;
    Kept m_lit;
};
