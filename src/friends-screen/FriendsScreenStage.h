#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"
#include "ui/ThemedWidget.h"

#include <QList>

#include <optional>

class QPainter;

// The ground of a mascot's stage: a round glow of the accent fading out at 0.55 × s around the
// figure (its square 1.1 × s, moved down 0.06 × s) and a shadow at its feet; `s` is the figure's
// side, `feet` the middle of its bottom edge.
void paintStageGround(QPainter& painter, const Theme& theme, QPointF feet, qreal s);

// A still mascot on a small lit stage: a soft round glow of the accent behind it and a shadow at
// its feet. The widget is the glow's square, 1.1 × size; the figure stands at its bottom.
class FriendsScreenStage final : public ThemedWidget {
public:
    FriendsScreenStage(const Theme& theme, MascotCharacter character, QList<Costume> costumes, qreal size,
                       QWidget* parent = nullptr);
    void setFigure(MascotCharacter character, QList<Costume> costumes);
    // The condition drawn (neutral calm at first) and a moment of an act: none for the resting
    // pose; no progress for the act's photo moment.
    void setPose(const MascotState& state, std::optional<MascotAct> act = std::nullopt,
                 std::optional<double> progress = std::nullopt);
    MascotCharacter character() const { return m_character; }
    const QList<Costume>& costumes() const { return m_costumes; }
    QRectF figureRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MascotCharacter m_character;
    QList<Costume> m_costumes;
    MascotState m_state;
    std::optional<MascotAct> m_act;
    std::optional<double> m_progress;
    qreal m_size;
};
