#include "ui/Buttons.h"

#include "platform/Clock.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QStyleOptionButton>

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
    : QPushButton(text, parent), m_theme(theme), m_prominent(prominent), m_sound(sound, std::move(player))
{
    KitStyle::dress(this, theme, prominent ? KitStyle::Kind::prominentPill : KitStyle::Kind::pill);
    setFont(Fonts::ui(12.5, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_sound);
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

waveform::Levels PillButton::leadingLevels() const
{
    return m_effect.running() ? m_effect.levels(m_clock->monotonicMs()) : waveform::full;
}

void PillButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    if (m_effect.running())
        m_frames.start();
}

void PillButton::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    m_frames.stop();
}

QSize PillButton::sizeHint() const
{
    return KitStyle::pillSize(font(), text(), !m_symbol.isEmpty(), !m_leading.isEmpty());
}

const ShapeCache& PillButton::shape() const
{
    m_shape.update(rect(), ShapeCache::capsule);
    return m_shape;
}

bool PillButton::hitButton(const QPoint& pos) const
{
    return shape().fill().contains(QPointF(pos) + QPointF(0.5, 0.5));
}

// ---- RowButton

RowButton::RowButton(const Theme& theme, QWidget* content, std::optional<Chime> sound, PressSound::Player player,
                     QWidget* parent)
    : QPushButton(parent), m_content(content), m_sound(sound, std::move(player))
{
    KitStyle::dress(this, theme, KitStyle::Kind::row);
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
    dimWhilePressed(this, 0.7);
    kitButton(this, m_sound);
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
    QPushButton::enterEvent(event);
}

void RowButton::leaveEvent(QEvent* event)
{
    setHovering(false);
    QPushButton::leaveEvent(event);
}

void RowButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    // The row's own hover, which follows the enter and leave it was sent rather than where the
    // pointer was last seen.
    option->state.setFlag(QStyle::State_MouseOver, m_hovering);
}

// ---- BareButton

BareButton::BareButton(const Theme& theme, QWidget* content, std::optional<Chime> sound, PressSound::Player player,
                       QWidget* parent)
    : QPushButton(parent), m_content(content), m_sound(sound, std::move(player))
{
    KitStyle::dress(this, theme, KitStyle::Kind::bare);
    setProperty("focusRadius", 6);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content);
        setSizePolicy(content->sizePolicy());  // as big as what it holds, as the caller built it
    }
    dimWhilePressed(this, 0.8);
    kitButton(this, m_sound);
}

QSize BareButton::sizeHint() const
{
    return m_content ? m_content->sizeHint() : QSize();
}

QSize BareButton::minimumSizeHint() const
{
    return m_content ? m_content->minimumSizeHint() : QSize();
}
