#include "ui/BigButton.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Motion.h"
#include "ui/MotionViews.h"
#include "ui/PlayOnPress.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr qreal bigPadX = 16, bigPadY = 9, bigSymbolGap = 6;

} // namespace

BigButton::BigButton(const Theme& theme, const QString& text, std::optional<Chime> sound, PressSound::Player player,
                     QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_font(Fonts::ui(13.5, QFont::DemiBold)),
      m_sound(sound, std::move(player)), m_press(new MovingValue(0, [this] { update(); }, this))
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    playOnPress(this, m_sound);
    const auto follow = [this](bool down) { m_press->moveTo(down ? 1 : 0, onScreen(this, Motion::spring(0.18, 0.6))); };
    connect(this, &QAbstractButton::pressed, this, [follow] { follow(true); });
    connect(this, &QAbstractButton::released, this, [follow] { follow(false); });
}

qreal BigButton::labelWidth(const QString& label) const
{
    const qreal symbol = m_symbol.isEmpty() ? 0 : TextFit::lineHeight(m_font) + bigSymbolGap;
    return symbol + TextFit::width(m_font, label);
}

QSize BigButton::sizeHint() const
{
    const QMargins room = shadowRoom;
    return {int(std::ceil(labelWidth(text()) + 2 * bigPadX)) + room.left() + room.right(),
            int(std::ceil(TextFit::lineHeight(m_font) + 2 * bigPadY)) + room.top() + room.bottom()};
}

void BigButton::fitLabels(const QStringList& labels)
{
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, labelWidth(label));
    setMinimumWidth(int(std::ceil(widest + 2 * bigPadX)) + shadowRoom.left() + shadowRoom.right());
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

void BigButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = capsule();
    const qreal scale = pressScale();
    painter.translate(pill.center());
    painter.scale(scale, scale);
    painter.translate(-pill.center());
    const QColor accent = m_theme.color(m_theme.palette().accent);
    if (isEnabled()) {
        // A soft accent shadow 4 points under the capsule, fading out over 10 points.
        QColor shade = accent;
        for (int ring = 10; ring >= 1; --ring) {
            shade.setAlphaF(0.35 * 0.22 * (1 - qreal(ring) / 11));
            const qreal grow = ring;
            painter.fillPath(ContinuousCorners::capsule(pill.translated(0, 4).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2)),
                             shade);
        }
    }
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    painter.fillPath(ContinuousCorners::capsule(pill), accent);
    const QRectF inner = pill.adjusted(bigPadX, 0, -bigPadX, 0);
    const qreal width = labelWidth(text());
    qreal left = inner.left() + std::max(0.0, (inner.width() - width) / 2);
    if (!m_symbol.isEmpty()) {
        const qreal side = TextFit::lineHeight(m_font) * 0.9;
        painter.drawImage(QRectF(left, pill.center().y() - side / 2 - 1, side, side),
                          Icons::render(m_symbol, QSizeF(side, side), Qt::white, devicePixelRatioF()));
        left += TextFit::lineHeight(m_font) + bigSymbolGap;
    }
    painter.setPen(Qt::white);
    TextFit::draw(painter, QRectF(left, pill.top(), inner.right() - left, pill.height()), text(), m_font);
}
