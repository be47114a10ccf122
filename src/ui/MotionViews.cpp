#include "ui/MotionViews.h"

#include "ui/Icons.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QPainter>

#include <algorithm>

Motion onScreen(const QWidget* view, const Motion& motion)
{
    return view && view->isVisible() ? motion : Motion::instant();
}

// ---- PressMotion

PressMotion::PressMotion(QAbstractButton* button)
    : QObject(button), m_value(new MovingValue(0, [button] { button->update(); }, this))
{
    // The pressed flag is true while held and over the button; dragging off lets it spring back.
    connect(button, &QAbstractButton::pressed, this, [this] { m_value->moveTo(1, motion()); });
    connect(button, &QAbstractButton::released, this, [this] { m_value->moveTo(0, motion()); });
}

void PressMotion::apply(QPainter& painter, const QRectF& box) const
{
    const qreal s = scale();
    if (s == 1)
        return;
    painter.translate(box.center());
    painter.scale(s, s);
    painter.translate(-box.center());
}

QColor PressMotion::darkened(QColor color) const
{
    const qreal drop = 0.05 * std::clamp<qreal>(amount(), 0, 1.2);
    if (drop <= 0)
        return color;
    float r, g, b, a;
    color.getRgbF(&r, &g, &b, &a);
    return QColor::fromRgbF(std::max(0.f, r - float(drop)), std::max(0.f, g - float(drop)), std::max(0.f, b - float(drop)), a);
}

namespace {

// Draws its widget, children included, scaled about its middle by the press.
class PressEffect final : public QGraphicsEffect {
public:
    PressEffect(const PressMotion* press, QObject* parent) : QGraphicsEffect(parent), m_press(press) {}

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
        painter->save();
        m_press->apply(*painter, box);
        painter->drawPixmap(offset, source);
        painter->restore();
    }

private:
    const PressMotion* m_press;
};

} // namespace

void sinkWithPress(QAbstractButton* button, PressMotion* press)
{
    auto* effect = new PressEffect(press, button);
    effect->setEnabled(false);
    button->setGraphicsEffect(effect);
    // Only while it moves: at rest the button paints as usual.
    QObject::connect(press->value(), &QVariantAnimation::valueChanged, effect, [effect, press] {
        effect->setEnabled(press->amount() != 0);
        effect->update();
    });
}

// ---- SymbolSwap

SymbolSwap::SymbolSwap(QString symbol, std::function<void()> changed, QObject* parent)
    : QObject(parent), m_to(std::move(symbol)), m_progress(new MovingValue(1, std::move(changed), this))
{
}

void SymbolSwap::setSymbol(const QString& symbol, const Motion& motion)
{
    if (symbol == m_to)
        return;
    m_from = m_to;
    m_to = symbol;
    m_progress->moveTo(0, Motion::instant());
    m_progress->moveTo(1, motion);
}

void SymbolSwap::paint(QPainter& painter, const QRectF& box, const QColor& color, qreal ratio) const
{
    const qreal p = std::clamp<qreal>(m_progress->value(), 0, 1);
    const auto draw = [&](const QString& symbol, qreal opacity, qreal scale) {
        if (symbol.isEmpty() || opacity <= 0)
            return;
        const QSizeF size = box.size() * scale;
        const QRectF at(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.drawImage(at, Icons::render(symbol, box.size(), color, ratio));
        painter.restore();
    };
    if (p >= 1) {
        draw(m_to, 1, 1);
        return;
    }
    // The old symbol gives way quickly; the new one grows from a little smaller than its size.
    draw(m_from, std::clamp<qreal>(1 - 2 * p, 0, 1), 1 - 0.4 * p);
    draw(m_to, p, 0.6 + 0.4 * p);
}

// ---- FlagLook

FlagLook::FlagLook(QWidget* view, bool on, Symbols symbols, const Motion& comingOn, const Motion& goingOff)
    : QObject(view), m_view(view), m_symbols(std::move(symbols)), m_comingOn(comingOn), m_goingOff(goingOff),
      m_amount(new MovingValue(on ? 1 : 0, [view] { view->update(); }, this)),
      m_symbol(new SymbolSwap(on ? m_symbols.on : m_symbols.off, [view] { view->update(); }, this))
{
}

void FlagLook::follow(bool on)
{
    if (on == (m_amount->target() == 1))
        return;
    const Motion motion = onScreen(m_view, on ? m_comingOn : m_goingOff);
    m_amount->moveTo(on ? 1 : 0, motion);
    m_symbol->setSymbol(on ? m_symbols.on : m_symbols.off, motion);
}

// ---- SwitchLook

SwitchLook::SwitchLook(QAbstractButton* button)
    : QObject(button), m_knob(new MovingValue(button->isChecked() ? 1 : 0, [button] { button->update(); }, this))
{
    connect(button, &QAbstractButton::toggled, this, [this, button](bool on) {
        m_knob->moveTo(on ? 1 : 0, onScreen(button, motion()));
    });
}

void SwitchLook::paint(QPainter& painter, const QRectF& track, const QColor& on, const QColor& off,
                       const QColor& border) const
{
    const qreal t = m_knob->value();  // may pass the end a little: the knob overshoots, the colours don't
    const qreal shade = std::clamp<qreal>(t, 0, 1);
    const qreal radius = track.height() / 2;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(blended(off, on, shade));
    painter.drawRoundedRect(track, radius, radius);
    QColor line = border;
    line.setAlphaF(line.alphaF() * (1 - shade));
    if (line.alphaF() > 0) {
        painter.setPen(QPen(line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
    const qreal inset = 2.5, knob = track.height() - 2 * inset;
    const qreal travel = track.width() - 2 * inset - knob;
    const qreal x = track.left() + inset + travel * t;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 51));
    painter.drawEllipse(QRectF(x, track.top() + inset + 0.5, knob, knob));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
    painter.restore();
}

// ---- TextRoll

TextRoll::TextRoll(QWidget* view)
    : QObject(view), m_view(view), m_roll(new MovingValue(1, [view] { view->update(); }, this))
{
}

void TextRoll::setText(const QString& text)
{
    if (text == m_to)
        return;
    const bool first = m_to.isEmpty();
    m_from = m_to;
    m_to = text;
    m_roll->moveTo(0, Motion::instant());
    m_roll->moveTo(1, first ? Motion::instant() : onScreen(m_view, motion()));
}

qreal TextRoll::width(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    const qreal shown = metrics.horizontalAdvance(m_to);
    return m_roll->value() < 1 ? std::max(shown, metrics.horizontalAdvance(m_from)) : shown;
}

void TextRoll::paint(QPainter& painter, qreal left, qreal middle, const QFont& font, const QColor& color,
                     const QRectF& clip) const
{
    const QFontMetricsF metrics(font);
    const qreal baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
    const qreal t = std::clamp<qreal>(m_roll->value(), 0, 1);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    if (t >= 1) {
        painter.drawText(QPointF(left, baseline), m_to);
        painter.restore();
        return;
    }
    painter.setClipRect(clip, Qt::IntersectClip);
    const qreal travel = metrics.height() * 0.8;
    const qreal opacity = painter.opacity();
    painter.setOpacity(opacity * (1 - t));
    painter.drawText(QPointF(left, baseline - travel * t), m_from);
    painter.setOpacity(opacity * t);
    painter.drawText(QPointF(left, baseline + travel * (1 - t)), m_to);
    painter.restore();
}
