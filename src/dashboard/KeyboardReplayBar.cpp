#include "dashboard/KeyboardReplayBar.h"

#include "text/Phrase.h"
#include "ui/Buttons.h"
#include "ui/ChipPicker.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

HourScrubber::HourScrubber(const Theme& theme, std::function<void(int)> pick, QWidget* parent)
    : ThemedWidget(theme, parent), m_pick(std::move(pick))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(26);
    setCursor(Qt::PointingHandCursor);
}

void HourScrubber::setState(const std::array<qint64, 24>& totals, std::optional<int> hour, int lastHour)
{
    m_totals = totals;
    m_hour = hour;
    m_lastHour = lastHour;
    update();
}

void HourScrubber::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal slot = width() / 24.0;
    for (int h = 0; h < 24; ++h) {
        const qreal bar = HourStrip::barHeight(m_totals[size_t(h)], m_totals, height());
        QColor fill;
        switch (HourStrip::fill(h, m_hour, m_lastHour)) {
        case HourStrip::Fill::track:
            fill = role(&Palette::track);
            break;
        case HourStrip::Fill::faint:
            fill = role(&Palette::accent);
            fill.setAlphaF(0.35f);
            break;
        case HourStrip::Fill::selected:
            fill = role(&Palette::accent);
            break;
        case HourStrip::Fill::after:
            fill = role(&Palette::border);
            break;
        case HourStrip::Fill::before:
            fill = role(&Palette::accent);
            fill.setAlphaF(0.45f);
            break;
        }
        painter.fillPath(ContinuousCorners::rect(QRectF(slot * (h + 0.2), height() - bar, slot * 0.6, bar), 1.5), fill);
    }
}

void HourScrubber::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pick)
        m_pick(HourStrip::hourAt(event->position().x(), width(), m_lastHour));
}

void HourScrubber::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_pick)
        m_pick(HourStrip::hourAt(event->position().x(), width(), m_lastHour));
}

// The hour shown, or the whole day's label; as wide as the widest of its texts, so the bar does
// not shift while the replay runs.
class KeyboardReplayBar::HourLabel final : public QAbstractButton {
public:
    HourLabel(const Theme& theme, QStringList widths, PressSound::Player sound, QWidget* parent)
        : QAbstractButton(parent), m_theme(theme), m_widths(std::move(widths)), m_sound(Chime::click, std::move(sound))
    {
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_sound);  // named after the hour or the day it shows
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    QSize sizeHint() const override
    {
        qreal w = TextFit::width(font(), text());
        for (const QString& t : m_widths)
            w = std::max(w, TextFit::width(font(), t));
        return {int(std::ceil(w)), int(std::ceil(TextFit::lineHeight(font())))};
    }
    static QFont font() { return Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(m_theme.color(m_selected ? m_theme.palette().text : m_theme.palette().tertiary));
        TextFit::draw(painter, rect(), text(), font());
    }

private:
    const Theme& m_theme;
    QStringList m_widths;
    PressSound m_sound;
    bool m_selected = false;
};

KeyboardReplayBar::KeyboardReplayBar(const Theme& theme, KeyReplay& replay,
                                     std::function<QString(const Phrase&)> render, PressSound::Player sound,
                                     QWidget* parent)
    : ThemedWidget(theme, parent), m_replay(replay), m_render(std::move(render))
{
    auto say = [this](const Phrase& p) { return m_render ? m_render(p) : p.written(); };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_play = new PillButton(theme, PillButton::Symbol{QStringLiteral("play.fill")}, Chime::press, sound, this);
    connect(m_play, &QAbstractButton::clicked, this, [this] {
        if (m_replay.isPlaying())
            m_replay.pause();
        else
            m_replay.play(m_totals, m_lastHour);
    });
    row->addWidget(m_play);
    m_strip = new HourScrubber(theme, [this](int h) { m_replay.pick(h, m_lastHour); }, this);
    row->addWidget(m_strip, 1);
    m_label = new HourLabel(theme,
                            {say("live"), say("all day"), QStringLiteral("10:00"), QStringLiteral("12:00"),
                             QStringLiteral("23:00")},
                            sound, this);
    connect(m_label, &QAbstractButton::clicked, this, [this] { m_replay.wholeDay(); });
    row->addWidget(m_label);
    m_modes = new ChipPicker(theme, {{say("so far"), true}, {say("that hour"), false}}, m_replay.cumulative(), {},
                             std::nullopt, false, sound, this);
    connect(m_modes, &ChipPicker::selected, this, [this](const QVariant& v) { m_replay.setCumulative(v.toBool()); });
    row->addWidget(m_modes);
    connect(&m_replay, &KeyReplay::changed, this, &KeyboardReplayBar::refresh);
    refresh();
}

void KeyboardReplayBar::setDay(const KeyHours& hours, int lastHour, const QString& wholeDay)
{
    m_totals = KeyReplay::totals(hours);
    m_lastHour = lastHour;
    m_wholeDay = wholeDay;
    refresh();
}

QAbstractButton* KeyboardReplayBar::playButton() const
{
    return m_play;
}

QAbstractButton* KeyboardReplayBar::hourLabel() const
{
    return m_label;
}

QString KeyboardReplayBar::hourText() const
{
    const auto hour = m_replay.hour();
    return hour ? QString::asprintf("%02d:00", *hour) : m_wholeDay;
}

void KeyboardReplayBar::refresh()
{
    auto say = [this](const Phrase& p) { return m_render ? m_render(p) : p.written(); };
    const bool playing = m_replay.isPlaying();
    m_play->setSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), &Palette::text, false);
    m_play->setToolTip(playing ? say("pause") : say("replay the day hour by hour"));
    m_strip->setState(m_totals, m_replay.hour(), m_lastHour);
    m_label->setText(hourText());
    m_label->setSelected(m_replay.hour().has_value());
    m_label->setEnabled(m_replay.hour().has_value());
    m_label->setToolTip(m_replay.hour() ? say("back to the whole day") : QString());
    m_modes->setSelection(m_replay.cumulative());
}
