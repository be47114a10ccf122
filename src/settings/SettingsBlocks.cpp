#include "settings/SettingsBlocks.h"

#include "ui/AttentionBadge.h"
#include "ui/CapsLabel.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/PlainText.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A child's place laid out left to right, mirrored in a right-to-left widget.
QRect visualPlace(const QWidget* widget, const QRect& place)
{
    return QStyle::visualRect(widget->layoutDirection(), widget->rect(), place);
}

constexpr int titleGap = 3;
constexpr int badgeSize = 14;

} // namespace

// ---- SettingsLabel

SettingsLabel::SettingsLabel(const Theme& theme, const QString& title, const std::optional<QString>& caption,
                             bool warns, QStringList captions, QWidget* parent)
    : ThemedWidget(theme, parent), m_warns(warns), m_captions(std::move(captions))
{
    if (warns)
        m_badge = new AttentionBadge(badgeSize, this);
    m_title = new PlainText(theme, title, Fonts::ui(13.5, QFont::Medium), &Palette::text, true, this);
    if (caption) {
        m_caption = new PlainText(theme, *caption, Fonts::ui(11.5), &Palette::secondary, true, this);
        m_captions << *caption;
    }
}

QString SettingsLabel::title() const
{
    return m_title->text();
}

QString SettingsLabel::caption() const
{
    return m_caption ? m_caption->text() : QString();
}

int SettingsLabel::heightForWidth(int width) const
{
    const int titleLeft = m_badge ? badgeSize + 6 : 0;
    int height = std::max(m_title->heightForWidth(width - titleLeft), m_badge ? badgeSize : 0);
    if (m_caption) {
        // The caption's room is that of its tallest alternative.
        int tallest = 0;
        QLabel probe;
        probe.setWordWrap(true);
        probe.setFont(m_caption->font());
        for (const QString& text : m_captions) {
            probe.setText(text);
            tallest = std::max(tallest, probe.heightForWidth(width));
        }
        height += titleGap + tallest;
    }
    return height;
}

QSize SettingsLabel::sizeHint() const
{
    return {360, heightForWidth(360)};
}

QSize SettingsLabel::minimumSizeHint() const
{
    return {60, 0};
}

void SettingsLabel::resizeEvent(QResizeEvent*)
{
    const int w = width();
    int x = 0;
    const int titleHeight = std::max(m_title->heightForWidth(w - (m_badge ? badgeSize + 6 : 0)), m_badge ? badgeSize : 0);
    if (m_badge) {
        m_badge->setGeometry(visualPlace(this, QRect(0, (titleHeight - badgeSize) / 2, badgeSize, badgeSize)));
        x = badgeSize + 6;
    }
    m_title->setGeometry(visualPlace(this, QRect(x, 0, w - x, titleHeight)));
    if (m_caption)
        m_caption->setGeometry(0, titleHeight + titleGap, w, m_caption->heightForWidth(w));
}

// ---- SettingsRow

namespace {
constexpr int labelIdeal = 150;
constexpr int rowGap = 12;
constexpr int stackGap = 8;
} // namespace

SettingsRow::SettingsRow(SettingsLabel* label, QWidget* control, QWidget* parent)
    : QWidget(parent), m_label(label), m_control(control)
{
    label->setParent(this);
    control->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The control's size as it will be laid: a fixed width (the name field's) wins over its hint.
QSize SettingsRow::controlSize() const
{
    return m_control->sizeHint().expandedTo(m_control->minimumSize()).boundedTo(m_control->maximumSize());
}

bool SettingsRow::sideBySide(int width) const
{
    return labelIdeal + rowGap + controlSize().width() <= width;
}

int SettingsRow::heightForWidth(int width) const
{
    const QSize control = controlSize();
    if (sideBySide(width))
        return std::max(m_label->heightForWidth(width - rowGap - control.width()), control.height());
    return m_label->heightForWidth(width) + stackGap + control.height();
}

QSize SettingsRow::sizeHint() const
{
    return {480, heightForWidth(480)};
}

QSize SettingsRow::minimumSizeHint() const
{
    return {controlSize().width(), 0};
}

void SettingsRow::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const QSize control = controlSize();
    if (sideBySide(w)) {
        const int labelWidth = w - rowGap - control.width();
        const int labelHeight = m_label->heightForWidth(labelWidth);
        const int h = height();
        m_label->setGeometry(visualPlace(this, QRect(0, (h - labelHeight) / 2, labelWidth, labelHeight)));
        m_control->setGeometry(
            visualPlace(this, QRect(w - control.width(), (h - control.height()) / 2, control.width(), control.height())));
    } else {
        const int labelHeight = m_label->heightForWidth(w);
        m_label->setGeometry(0, 0, w, labelHeight);
        m_control->setGeometry(visualPlace(this, QRect(0, labelHeight + stackGap, control.width(), control.height())));
    }
}

// ---- SettingsToggle

SettingsToggle::SettingsToggle(const Theme& theme, SettingsLabel* label, bool on, PressSound::Player player,
                               QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_label(label), m_player(std::move(player)),
      m_sound(on ? Chime::switchOff : Chime::switchOn, m_player)
{
    setCheckable(true);
    setChecked(on);
    m_look = new SwitchLook(this);
    setCursor(Qt::PointingHandCursor);
    label->setParent(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(label->title());  // the switch is named by the row it stands in
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    kitButton(this, m_sound);
    // A change, the user's or the page's, turns the next press's chime round; it comes after the
    // press has been let go.
    connect(this, &QAbstractButton::toggled, this, [this](bool now) {
        m_sound = PressSound(now ? Chime::switchOff : Chime::switchOn, m_player);
    });
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

int SettingsToggle::heightForWidth(int width) const
{
    return std::max(m_label->heightForWidth(width - 2 * rowGap - switchSize.width()), switchSize.height());
}

QSize SettingsToggle::sizeHint() const
{
    return {480, heightForWidth(480)};
}

QSize SettingsToggle::minimumSizeHint() const
{
    return {switchSize.width() + 2 * rowGap + 60, 0};
}

void SettingsToggle::resizeEvent(QResizeEvent*)
{
    const int labelWidth = width() - 2 * rowGap - switchSize.width();
    const int labelHeight = m_label->heightForWidth(labelWidth);
    m_label->setGeometry(visualPlace(this, QRect(0, (height() - labelHeight) / 2, labelWidth, labelHeight)));
}

void SettingsToggle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void SettingsToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = m_theme.palette();
    if (isRightToLeft()) {  // the switch sits at the start of a right-to-left row, on at its left
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const QRectF track(width() - switchSize.width(), (height() - switchSize.height()) / 2.0, switchSize.width(),
                       switchSize.height());
    m_look->paint(painter, track, m_theme.color(palette.accent), m_theme.color(palette.track),
                  m_theme.color(palette.border));
}

// ---- SettingsSection

SettingsSection::SettingsSection(const Theme& theme, const QString& title, Language language, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(14);
    box->addWidget(new CapsLabel(theme, title, language, this), 0, Qt::AlignLeft);  // at the start: right in Arabic
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(14);
    box->addLayout(m_rows);
}

void SettingsSection::add(QWidget* row)
{
    row->setParent(this);
    m_rows->addWidget(row);
}

void dim(QWidget* row, bool dimmed)
{
    row->setEnabled(!dimmed);
    if (!dimmed) {
        row->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(row);
    effect->setOpacity(0.45);
    row->setGraphicsEffect(effect);
}
