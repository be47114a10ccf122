#include "ui/Buttons.h"

#include "platform/Clock.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/PlayOnPress.h"
#include "ui/TextLine.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {

// Children of a container button dim with it through one opacity effect, switched on while pressed.
void dimWhilePressed(QAbstractButton* button, qreal pressedOpacity)
{
    auto* effect = new QGraphicsOpacityEffect(button);
    effect->setOpacity(pressedOpacity);
    effect->setEnabled(false);
    button->setGraphicsEffect(effect);
    QObject::connect(button, &QAbstractButton::pressed, effect, [effect] { effect->setEnabled(true); });
    QObject::connect(button, &QAbstractButton::released, effect, [effect] { effect->setEnabled(false); });
}

} // namespace

// ---- PillButton

PillButton::PillButton(const Theme& theme, const QString& text, bool prominent, std::optional<Chime> sound,
                       PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_prominent(prominent), m_font(Fonts::ui(12.5, QFont::Medium)),
      m_sound(sound, std::move(player))
{
    setText(text);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    playOnPress(this, m_sound);
    m_frames.setInterval(30);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

PillButton::PillButton(const Theme& theme, const Symbol& symbol, std::optional<Chime> sound, PressSound::Player player,
                       QWidget* parent)
    : PillButton(theme, QString(), false, sound, std::move(player), parent)
{
    m_symbol = symbol.name;
}

void PillButton::setSymbol(const QString& symbol, ThemeColor color, bool dot)
{
    m_symbol = symbol;
    m_symbolColor = color;
    m_dot = dot;
    update();
}

void PillButton::setLeadingSymbol(const QString& symbol, const platform::Clock* clock)
{
    const bool lights = clock && symbol == QLatin1String("waveform");
    if (symbol == m_leading && lights == m_effect.running())
        return;
    m_leading = symbol;
    m_clock = clock;
    if (lights)
        m_effect.start(m_clock->monotonicMs());
    else
        m_effect.stop();
    if (m_effect.running() && isVisible())
        m_frames.start();
    else
        m_frames.stop();
    updateGeometry();
    update();
}

void PillButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    if (m_effect.running())
        m_frames.start();
}

void PillButton::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    m_frames.stop();
}

qreal PillButton::symbolSide() const
{
    // The symbol at the size of the font's capitals and a little more, like a glyph of the text.
    return std::round(TextFit::lineHeight(m_font) * 0.85);
}

// The leading symbol and the text after it, centred together.
void PillButton::paintLeading(QPainter& painter, const QRectF& bounds, const QColor& ink)
{
    const qreal side = symbolSide();
    const qreal gap = 6;
    const QRectF content = bounds.adjusted(12, 6, -12, -6);
    const qreal textWidth = std::min(TextFit::width(m_font, text()), content.width() - side - gap);
    const qreal left = content.center().x() - (side + gap + textWidth) / 2;
    const QRectF icon(left, bounds.center().y() - side / 2, side, side);
    if (m_leading == QLatin1String("waveform"))
        waveform::paint(painter, icon.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06), ink,
                        m_effect.running() ? m_effect.levels(m_clock->monotonicMs()) : waveform::full);
    else
        painter.drawImage(icon, Icons::render(m_leading, icon.size(), ink, devicePixelRatioF()));
    painter.setPen(ink);
    TextFit::draw(painter, QRectF(icon.right() + gap, content.top(), textWidth, content.height()), text(), m_font,
                  Qt::AlignLeft);
}

QSize PillButton::sizeHint() const
{
    qreal content = m_symbol.isEmpty() ? TextFit::width(m_font, text()) : TextFit::lineHeight(m_font);
    if (m_symbol.isEmpty() && !m_leading.isEmpty())
        content += symbolSide() + 6;
    return {int(std::ceil(content + 24)), int(TextFit::lineHeight(m_font) + 12)};
}

bool PillButton::hitButton(const QPoint& pos) const
{
    m_shape.update(rect(), ShapeCache::capsule);
    return m_shape.fill().contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void PillButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? 0.7 : 1.0);
    const QRectF bounds = rect();
    m_shape.update(bounds, ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), m_theme.color(m_prominent ? palette.accent : palette.card));
    if (!m_prominent) {
        painter.setPen(QPen(m_theme.color(palette.border), 1.0));
        painter.drawPath(m_shape.outline());
    }
    if (m_symbol.isEmpty()) {
        const QColor ink = m_prominent ? QColor(Qt::white) : m_theme.color(palette.text);
        if (!m_leading.isEmpty()) {
            paintLeading(painter, bounds, ink);
            return;
        }
        painter.setPen(ink);
        TextFit::draw(painter, bounds.adjusted(12, 6, -12, -6), text(), m_font, Qt::AlignHCenter);
        return;
    }
    const qreal size = symbolSide();
    const QRectF icon(bounds.center().x() - size / 2, bounds.center().y() - size / 2, size, size);
    painter.drawImage(icon, Icons::render(m_symbol, icon.size(), m_symbolColor.resolve(m_theme), devicePixelRatioF()));
    if (m_dot) {
        const QRectF dot(icon.right() - 2.5 + 4, icon.top() - 2.5 - 2, 5, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.color(palette.accent));
        painter.drawEllipse(dot);
    }
}

// ---- RowButton

RowButton::RowButton(const Theme& theme, QWidget* content, std::optional<Chime> sound, PressSound::Player player,
                     QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_content(content), m_sound(sound, std::move(player))
{
    setFocusPolicy(Qt::TabFocus);
    setProperty("focusRadius", 6);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(0);
    if (content) {
        // The whole row takes the clicks and the hover, the content none of them.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    dimWhilePressed(this, 0.7);
    playOnPress(this, m_sound);
}

QSize RowButton::sizeHint() const
{
    const QSize inner = m_content ? m_content->sizeHint() : QSize();
    return {inner.width() + 16, inner.height() + 12};
}

QSize RowButton::minimumSizeHint() const
{
    const QSize inner = m_content ? m_content->minimumSizeHint() : QSize();
    return {std::max(inner.width(), 0) + 16, sizeHint().height()};
}

void RowButton::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    update();
}

void RowButton::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void RowButton::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void RowButton::paintEvent(QPaintEvent*)
{
    if (!m_hovering)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(rect(), 6), m_theme.color(m_theme.palette().accentSoft));
}

// ---- BareButton

BareButton::BareButton(QWidget* content, std::optional<Chime> sound, PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_content(content), m_sound(sound, std::move(player))
{
    setFocusPolicy(Qt::TabFocus);
    setProperty("focusRadius", 6);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content);
        setSizePolicy(content->sizePolicy());  // as big as what it holds, as the caller built it
    }
    dimWhilePressed(this, 0.8);
    playOnPress(this, m_sound);
}

QSize BareButton::sizeHint() const
{
    return m_content ? m_content->sizeHint() : QSize();
}

QSize BareButton::minimumSizeHint() const
{
    return m_content ? m_content->minimumSizeHint() : QSize();
}

void BareButton::paintEvent(QPaintEvent*)
{
}
