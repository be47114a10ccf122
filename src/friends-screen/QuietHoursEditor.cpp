#include "friends-screen/QuietHoursEditor.h"

#include "friends-screen/QuietDialMath.h"
#include "friends-screen/ScreenParts.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsState.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// ---- QuietDial

QuietDial::QuietDial(const ScreenServices& services, QuietHoursEditorModel& model, qreal ring, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model), m_ring(ring),
      m_shownStart(new MovingValue(model.start(), [this] { update(); }, this)),
      m_shownSpan(new MovingValue(quietdial::span(model.start(), model.end()), [this] { update(); }, this)),
      m_shownOpacity(new MovingValue(model.isOn() ? 1 : 0.35, [this] { update(); }, this)),
      m_roll(new MovingValue(1, [this] { update(); }, this)), m_text(middleText())
{
    setFixedSize(sizeHint());
    if (model.isOn())
        m_times = quietdial::clockTimes(model.start(), model.end());
    connect(&model, &QuietHoursEditorModel::changed, this, &QuietDial::follow);
}

// Everything drawn moves to the editor's span with the motion of its change.
void QuietDial::follow()
{
    const Motion motion = onScreen(this, m_model.motion());
    m_shownStart->moveTo(quietdial::nearest(m_shownStart->value(), m_model.start()), motion);
    m_shownSpan->moveTo(quietdial::span(m_model.start(), m_model.end()), motion);
    m_shownOpacity->moveTo(m_model.isOn() ? 1 : 0.35, motion);
    if (m_model.isOn())
        m_times = quietdial::clockTimes(m_model.start(), m_model.end());
    const QString text = middleText();
    if (text != m_text) {
        // The length rolls to its new value like a counter going up; a dragged one just changes.
        m_rolledFrom = m_text;
        m_text = text;
        m_roll->moveTo(0, Motion::instant());
        m_roll->moveTo(1, motion);
    }
    update();
}

qreal QuietDial::radius() const
{
    return (std::min(width(), height()) - m_ring) / 2;
}

QPointF QuietDial::center() const
{
    return {width() / 2.0, height() / 2.0};
}

QString QuietDial::middleText() const
{
    const int span = quietdial::span(m_model.start(), m_model.end());
    return s.texts.rendered(span < 1 ? Phrase("off") : quietdial::duration(span));
}

std::optional<QuietDial::Handle> QuietDial::handleAt(QPointF at) const
{
    const qreal reach = (m_ring - 4) / 2 + 8;  // the disc grown by 8 points
    // The sun lies over the moon: it takes the click where both are.
    for (const Handle handle : {Handle::sun, Handle::moon}) {
        const int minute = handle == Handle::sun ? m_model.end() : m_model.start();
        const QPointF p = quietdial::point(minute, radius(), center());
        if (std::hypot(at.x() - p.x(), at.y() - p.y()) <= reach)
            return handle;
    }
    return std::nullopt;
}

void QuietDial::drag(QPointF at)
{
    const int minute = quietdial::minutes(at, center());
    if (m_dragging == Handle::moon)
        m_model.setStart(minute);
    else
        m_model.setEnd(minute);
}

void QuietDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_model.isOn())
        return;
    m_dragging = handleAt(event->position());
    if (m_dragging)
        drag(event->position());  // a press already moves the handle to the quarter hour under it
}

void QuietDial::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        drag(event->position());
}

void QuietDial::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging.reset();
    m_model.released();
}

void QuietDial::paintHandle(QPainter& painter, const QString& symbol, double minute) const
{
    const QPointF p = quietdial::point(minute, radius(), center());
    const qreal d = m_ring - 4;
    const QRectF disc(p.x() - d / 2, p.y() - d / 2, d, d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));  // the shadow, a point down
    painter.drawEllipse(disc.translated(0, 1).adjusted(-1, -1, 1, 1));
    painter.setBrush(role(&Palette::card));
    painter.drawEllipse(disc);
    painter.drawImage(QRectF(p.x() - 6.5, p.y() - 6.5, 13, 13),
                      Icons::render(symbol, QSizeF(13, 13), role(&Palette::accent), devicePixelRatioF()));
}

void QuietDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp<qreal>(m_shownOpacity->value(), 0, 1));  // off, the dial is faint
    const qreal r = radius();
    const QPointF c = center();
    const qreal start = m_shownStart->value();
    const qreal span = std::max<qreal>(m_shownSpan->value(), 0);

    // The track.
    painter.setPen(QPen(role(&Palette::track), m_ring, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);

    // The hour ticks, the four quarters of the day longer and stronger.
    for (int hour = 0; hour < 24; ++hour) {
        const bool major = hour % 6 == 0;
        const QSizeF tick = major ? QSizeF(2, 8) : QSizeF(1.2, 4);
        QColor ink = role(&Palette::tertiary);
        ink.setAlphaF(major ? 0.9 : 0.45);
        painter.save();
        painter.translate(c);
        painter.rotate(hour * 15.0);
        painter.translate(0, -(r - m_ring / 2 - 9));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(QRectF(-tick.width() / 2, -tick.height() / 2, tick.width(), tick.height()),
                                tick.width() / 2, tick.width() / 2);
        painter.restore();
    }
    painter.setPen(role(&Palette::tertiary));
    const QFont labels = Fonts::ui(10, QFont::DemiBold, Fonts::Design::monospaced);
    for (const int hour : {0, 6, 12, 18}) {
        const QPointF p = quietdial::point(hour * 60, r - m_ring / 2 - 24, c);
        TextFit::draw(painter, QRectF(p.x() - 14, p.y() - 8, 28, 16), QString::asprintf("%02d", hour), labels,
                      Qt::AlignHCenter);
    }

    // The quiet arc, from the moon clockwise to the sun; it shrinks to nothing as quiet hours go off.
    if (span >= 0.5) {
        QLinearGradient gradient(c.x() - r, c.y(), c.x() + r, c.y());
        QColor soft = role(&Palette::accent);
        soft.setAlphaF(0.75);
        gradient.setColorAt(0, soft);
        gradient.setColorAt(1, role(&Palette::accent));
        painter.setPen(QPen(QBrush(gradient), m_ring - 6, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
        const double startDegrees = 90.0 - start / 4.0;
        painter.drawArc(box, int(std::lround(startDegrees * 16)), -int(std::lround(span / 4.0 * 16)));
    }

    paintMiddle(painter, span);
    paintHandle(painter, QStringLiteral("moon.fill"), start);
    paintHandle(painter, QStringLiteral("sun.max.fill"), start + span);
}

// The middle: the span's length, rolling from its old value, and under it its clock times, which
// fade in and out with the span.
void QuietDial::paintMiddle(QPainter& painter, qreal span) const
{
    const qreal r = radius();
    const QPointF c = center();
    const QFont big = Fonts::ui(26, QFont::Bold, Fonts::Design::rounded);
    const QFont times = Fonts::ui(12, QFont::Medium, Fonts::Design::monospaced);
    const qreal shown = std::clamp<qreal>(span / 15.0, 0, 1);  // the times line, by the arc's length
    const qreal bigHeight = TextFit::lineHeight(big), timesHeight = (TextFit::lineHeight(times) + 3) * shown;
    const qreal top = c.y() - (bigHeight + timesHeight) / 2;
    // Between the 18 and 06 labels, shrinking a little before it would touch them.
    const qreal room = r - m_ring / 2 - 24 - 10;
    const QRectF line(c.x() - room, top, 2 * room, bigHeight);
    const qreal roll = std::clamp<qreal>(m_roll->value(), 0, 1);
    painter.save();
    painter.setClipRect(line.adjusted(0, -2, 0, 2), Qt::IntersectClip);
    const qreal base = painter.opacity();
    painter.setPen(role(&Palette::text));
    if (roll < 1) {
        painter.setOpacity(base * (1 - roll));
        TextFit::draw(painter, line.translated(0, -bigHeight * 0.6 * roll), m_rolledFrom, big, Qt::AlignHCenter, 0.75);
    }
    painter.setOpacity(base * roll);
    TextFit::draw(painter, line.translated(0, bigHeight * 0.6 * (1 - roll)), m_text, big, Qt::AlignHCenter, 0.75);
    painter.restore();
    if (shown > 0 && !m_times.isEmpty()) {
        painter.save();
        painter.setOpacity(painter.opacity() * shown);
        painter.setPen(role(&Palette::secondary));
        TextFit::draw(painter, QRectF(c.x() - r, top + bigHeight + 3, 2 * r, TextFit::lineHeight(times)), m_times, times,
                      Qt::AlignHCenter);
        painter.restore();
    }
}

// ---- QuietSwitch

QuietSwitch::QuietSwitch(const Theme& theme, PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_player(std::move(player))
{
    setCheckable(true);
    m_look = new SwitchLook(this);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (m_player)
            m_player(isChecked() ? Chime::switchOff : Chime::switchOn);
    });
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

MovingValue* QuietSwitch::knob() const
{
    return m_look->knob();
}

void QuietSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = m_theme.palette();
    m_look->paint(painter, QRectF(rect()), m_theme.color(palette.accent), m_theme.color(palette.track),
                  m_theme.color(palette.border));
}

// ---- QuietHoursEditor

namespace {

// A preset span as a capsule, the kit style's preset kind: accent and white text when it is the
// span set, else quiet. It takes on and leaves the selected look with the motion of the change.
class PresetChip final : public QPushButton {
public:
    PresetChip(const Theme& theme, QString label, PressSound::Player player, QWidget* parent)
        : QPushButton(parent), m_sound(Chime::tap, std::move(player)),
          m_selected(new MovingValue(0, [this] { update(); }, this))
    {
        new PressMotion(this);  // the style sinks the chip with it
        KitStyle::dress(this, theme, KitStyle::Kind::preset);
        setText(label);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(sizeHint());
        kitButton(this, m_sound);
    }
    void setSelected(bool selected, const Motion& motion)
    {
        if (selected != (m_selected->target() == 1))
            m_selected->moveTo(selected ? 1 : 0, onScreen(this, motion));
    }
    bool selected() const { return m_selected->target() == 1; }
    QSize sizeHint() const override
    {
        const QFont font = Fonts::ui(11.5, QFont::Bold, Fonts::Design::monospaced);
        return {int(std::ceil(TextFit::width(font, text()) + 20)), int(TextFit::lineHeight(font) + 12)};
    }

private:
    PressSound m_sound;
    MovingValue* m_selected;
};

} // namespace

QuietHoursEditor::QuietHoursEditor(const ScreenServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services),
      m_model(services.friends.quietStart(), services.friends.quietEnd(), services.defaults,
              [&account = services.account](int start, int end) { account.setQuiet(start, end); })
{
    setFixedWidth(300);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("Quiet hours")), Fonts::ui(15, QFont::Bold),
                                    &Palette::text, false, this));
    titles->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("Hellos sent to you then wait till they're over.")),
                                    Fonts::ui(11.5), &Palette::secondary, true, this));
    header->addLayout(titles, 1);
    m_switch = new QuietSwitch(s.theme, s.sound, this);
    header->addWidget(m_switch, 0, Qt::AlignTop);
    column->addLayout(header);
    m_dial = new QuietDial(s, m_model, 30, this);
    column->addWidget(m_dial, 0, Qt::AlignHCenter);
    auto* presets = new QHBoxLayout;
    presets->setSpacing(6);
    presets->addStretch();
    for (const QuietHoursEditorModel::Preset& preset : QuietHoursEditorModel::presets()) {
        auto* chip = new PresetChip(s.theme, preset.label(), s.sound, this);
        connect(chip, &QAbstractButton::clicked, this, [this, preset] { m_model.choose(preset); });
        m_chips.append(chip);
        presets->addWidget(chip);
    }
    presets->addStretch();
    column->addLayout(presets);
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) { m_model.switchTo(on); });
    connect(&m_model, &QuietHoursEditorModel::changed, this, &QuietHoursEditor::refresh);
    refresh();
}

void QuietHoursEditor::refresh()
{
    m_switch->setChecked(m_model.isOn());
    // Off, the dial is faint and takes no drags.
    m_dial->setAttribute(Qt::WA_TransparentForMouseEvents, !m_model.isOn());
    const auto& presets = QuietHoursEditorModel::presets();
    for (int i = 0; i < m_chips.size(); ++i)
        static_cast<PresetChip*>(m_chips[i])->setSelected(m_model.selected(presets[i]), m_model.motion());
}

void QuietHoursEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), role(&Palette::card));
}
