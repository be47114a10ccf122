#include "friends-screen/FriendsScreenStage.h"

#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"

#include <QPainter>

#include <cmath>

void paintStageGround(QPainter& painter, const Theme& theme, QPointF feet, qreal s)
{
    const Palette& palette = theme.palette();
    const qreal side = s * 1.1;
    const QRectF glow(feet.x() - side / 2, feet.y() - side + s * 0.06, side, side);
    QRadialGradient light(glow.center(), s * 0.55);
    QColor accent = theme.color(palette.accent);
    accent.setAlphaF(0.22);
    light.setColorAt(0, accent);
    accent.setAlphaF(0);
    light.setColorAt(1, accent);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(glow);
    QColor shadow = theme.color(palette.text);
    shadow.setAlphaF(0.10);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(feet.x() - s * 0.28, feet.y() - s * 0.07 - s * 0.09, s * 0.56, s * 0.09));
    painter.restore();
}

FriendsScreenStage::FriendsScreenStage(const Theme& theme, MascotCharacter character, QList<Costume> costumes,
                                       qreal size, QWidget* parent)
    : ThemedWidget(theme, parent), m_character(character), m_costumes(std::move(costumes)),
      m_state(Portraits::state(MascotState::Mood::calm)), m_size(size)
{
    setFixedSize(sizeHint());
}

void FriendsScreenStage::setFigure(MascotCharacter character, QList<Costume> costumes)
{
    m_character = character;
    m_costumes = std::move(costumes);
    update();
}

void FriendsScreenStage::setPose(const MascotState& state, std::optional<MascotAct> act, std::optional<double> progress)
{
    m_state = state;
    m_act = act;
    m_progress = progress;
    update();
}

QSize FriendsScreenStage::sizeHint() const
{
    const int side = int(std::ceil(m_size * 1.1));
    return {side, side};
}

QRectF FriendsScreenStage::figureRect() const
{
    const QSizeF box = sizeHint();
    return {(box.width() - m_size) / 2, box.height() - m_size, m_size, m_size};
}

void FriendsScreenStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF figure = figureRect();
    paintStageGround(painter, theme(), QPointF(figure.center().x(), figure.bottom()), m_size);
    MascotCanvas canvas;
    canvas.character = m_character;
    canvas.state = m_state;
    canvas.costumes = m_costumes;
    canvas.act = m_act;
    canvas.progress = m_progress;
    canvas.margin = 0;
    painter.translate(figure.topLeft());
    canvas.paint(painter, figure.size(), theme().palette(), theme().shade());
}
