#include "ui/BigButton.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/Motion.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"

#include <cmath>

BigButton::BigButton(const Theme& theme, const QString& text, std::optional<Chime> sound, PressSound::Player player,
                     QWidget* parent)
    : QPushButton(parent), m_font(Fonts::ui(13.5, QFont::DemiBold)),
      m_sound(sound, std::move(player)), m_press(new MovingValue(0, [this] { update(); }, this))
{
    KitStyle::dress(this, theme, KitStyle::Kind::big);
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    kitButton(this, m_sound);
    const auto follow = [this](bool down) { m_press->moveTo(down ? 1 : 0, onScreen(this, Motion::spring(0.18, 0.6))); };
    connect(this, &QAbstractButton::pressed, this, [follow] { follow(true); });
    connect(this, &QAbstractButton::released, this, [follow] { follow(false); });
}

qreal BigButton::labelWidth(const QString& label) const
{
    const qreal symbol = m_symbol.isEmpty() ? 0 : TextFit::lineHeight(m_font) + symbolGap;
    return symbol + TextFit::width(m_font, label);
}

QSize BigButton::sizeHint() const
{
    const QMargins room = shadowRoom;
    return {int(std::ceil(labelWidth(text()) + 2 * padX)) + room.left() + room.right(),
            int(std::ceil(TextFit::lineHeight(m_font) + 2 * padY)) + room.top() + room.bottom()};
}

void BigButton::fitLabels(const QStringList& labels)
{
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, labelWidth(label));
    setMinimumWidth(int(std::ceil(widest + 2 * padX)) + shadowRoom.left() + shadowRoom.right());
}

void BigButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    updateGeometry();
    update();
}

QRectF BigButton::capsule() const
{
    return QRectF(rect()).marginsRemoved(QMarginsF(shadowRoom));
}

qreal BigButton::pressScale() const
{
    return 1 - 0.04 * m_press->value();
}

bool BigButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(capsule()).contains(pos);
}
