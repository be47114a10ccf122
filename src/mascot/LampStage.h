#pragma once
#include "mascot/MascotHost.h"

#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Light;
    void place();

    const Theme& m_theme;
    qreal m_size;
    std::optional<Costume> m_lamp;
    MascotOnStage* m_mascot;
    Light* m_light;
};
