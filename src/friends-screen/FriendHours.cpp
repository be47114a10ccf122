#include "friends-screen/FriendHours.h"

#include "friends-screen/ScreenParts.h"
#include "platform/Clock.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/PopupPlace.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// The sun's amber, the same in every palette.
constexpr Color amber{0xC98F00, 0xF2BE3A};

// A small dot of a colour of the theme.
class StatusDot final : public ThemedWidget {
public:
    StatusDot(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent) { setFixedSize(6, 6); }
    void setQuiet(bool quiet)
    {
        m_quiet = quiet;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_quiet ? role(&Palette::tertiary) : color(Theme::green));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    bool m_quiet = false;
};

// A rounded card on the palette's background, 14 points in, for the explanation.
class ExplanationCard final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A window of its own on a desktop that does not blend has no see-through corners.
        const qreal radius = isWindow() && !theme().windowsBlend() ? 0 : 12;
        painter.fillPath(ContinuousCorners::rect(QRectF(rect()), radius), role(&Palette::card));
        painter.setPen(QPen(role(&Palette::border), 1));
        painter.drawPath(ContinuousCorners::insideStroke(QRectF(rect()), radius));
    }
};

} // namespace

DayRing::DayRing(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent) {}

void DayRing::set(int start, int end, int now, bool quietNow)
{
    m_start = start;
    m_end = end;
    m_now = now;
    m_quietNow = quietNow;
    update();
}

QPointF DayRing::marker(const QRectF& area, int now, qreal line)
{
    const qreal d = std::min(area.width(), area.height());
    const qreal r = (d - line) / 2;
    const qreal theta = double(now) / 1440.0 * 2 * std::numbers::pi;
    return {area.center().x() + r * std::sin(theta), area.center().y() - r * std::cos(theta)};
}

void DayRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    const qreal d = std::min(area.width(), area.height());
    const QRectF square(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
    const QRectF middle = square.adjusted(m_line / 2, m_line / 2, -m_line / 2, -m_line / 2);

    // The hours they are around: the whole ring.
    QColor green = color(Theme::green);
    green.setAlphaF(0.8);
    painter.setPen(QPen(green, m_line));
    painter.drawEllipse(middle);

    // The quiet span, clockwise from its start; over midnight when it ends before it starts.
    if (m_start != m_end) {
        const int length = ((m_end - m_start) % 1440 + 1440) % 1440;
        QPen pen(role(&Palette::track), m_line, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        // Qt counts angles anticlockwise from three o'clock, in sixteenths of a degree.
        const double startDegrees = 90.0 - double(m_start) / 1440.0 * 360.0;
        painter.drawArc(middle, int(std::lround(startDegrees * 16)), -int(std::lround(length / 1440.0 * 360.0 * 16)));
    }

    // The sun or the moon.
    const QString symbol = m_quietNow ? QStringLiteral("moon.fill") : QStringLiteral("sun.max.fill");
    const QColor tint = m_quietNow ? role(&Palette::secondary) : color(amber);
    const QSizeF iconSize(13, 13);
    painter.drawImage(QRectF(area.center() - QPointF(6.5, 6.5), iconSize),
                      Icons::render(symbol, iconSize, tint, devicePixelRatioF()));

    // The present minute.
    painter.setPen(QPen(role(&Palette::background), 2));
    painter.setBrush(role(&Palette::text));
    painter.drawEllipse(marker(square, m_now, m_line), 4, 4);
}

FriendHours::FriendHours(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent)
    : DayCard(services.theme, parent), s(services), m_person(person), m_ring(new DayRing(services.theme, this)),
      m_title(new PlainText(s.theme, {}, Fonts::ui(10.5, QFont::DemiBold), &Palette::tertiary, false, this)),
      m_hours(new PlainText(s.theme, {}, Fonts::ui(12, QFont::DemiBold, Fonts::Design::monospaced), &Palette::text,
                            false, this)),
      m_dot(new StatusDot(s.theme, this)),
      m_status(new PlainText(s.theme, {}, Fonts::ui(11), &Palette::secondary, false, this))
{
    setFixedWidth(172);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(9);
    m_ring->setFixedSize(42, 42);
    row->addWidget(m_ring);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(m_title);
    column->addWidget(m_hours);
    auto* status = new QHBoxLayout;
    status->setSpacing(4);
    status->addWidget(m_dot, 0, Qt::AlignVCenter);
    status->addWidget(m_status, 1);
    column->addLayout(status);
    row->addLayout(column, 1);
    rebuild();
    nextMinute();
}

void FriendHours::setPerson(const friendsrecords::Person& person)
{
    m_person = person;
    rebuild();
}

void FriendHours::rebuild()
{
    m_card = friendhours::card(m_person, s.clock.now(), s.texts);
    if (parentWidget())
        setHidden(!m_card);
    if (!m_card)
        return;
    m_ring->set(m_card->start, m_card->end, m_card->now, m_card->quiet);
    m_title->setText(m_card->title);
    m_hours->setText(m_card->hours);
    static_cast<StatusDot*>(m_dot)->setQuiet(m_card->quiet);
    m_status->setText(m_card->status);
}

// Rebuilt at the start of every minute, for as long as the card lives.
void FriendHours::nextMinute()
{
    if (!s.later)
        return;
    const QDateTime now = s.clock.now();
    const qint64 intoMinute = now.time().second() * 1000LL + now.time().msec();
    const std::weak_ptr<bool> alive = m_alive;
    s.later(std::chrono::milliseconds(60'000 - intoMinute), [this, alive] {
        if (alive.expired())
            return;
        rebuild();
        nextMinute();
    });
}

QWidget* FriendHours::explanation(QWidget* parent) const
{
    const auto x = friendhours::explanation(m_person, s.clock.now(), s.texts);
    auto* card = new ExplanationCard(s.theme, parent);
    card->setFixedWidth(280);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    if (!x)
        return card;
    auto* label = new QHBoxLayout;
    label->setSpacing(6);
    label->addWidget(new SymbolIcon(s.theme, x->symbol, 13, &Palette::text, card));
    label->addWidget(new PlainText(s.theme, x->label, Fonts::ui(13, QFont::DemiBold), &Palette::text, true, card), 1);
    column->addLayout(label);
    for (const QString& paragraph : {x->sending, x->seeing})
        column->addWidget(new PlainText(s.theme, paragraph, Fonts::ui(12), &Palette::secondary, true, card));
    if (x->clock)
        column->addWidget(new PlainText(s.theme, *x->clock, Fonts::ui(12), &Palette::tertiary, true, card));
    card->adjustSize();
    return card;
}

void FriendHours::setPointerInside(bool inside)
{
    if (!inside) {
        if (m_popover)
            m_popover->deleteLater();
        m_popover = nullptr;
        return;
    }
    if (m_popover || !m_card)
        return;
    // Beside the card's trailing edge, in a window of its own above the dashboard.
    QWidget* popover = explanation();
    popover->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    if (s.theme.windowsBlend())
        popover->setAttribute(Qt::WA_TranslucentBackground);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRect anchor(mapToGlobal(QPoint()), size());
    popover->move(PopupPlace::place(anchor, popover->size(), PopupPlace::roomAround(anchor),
                                    rtl ? PopupPlace::Side::before : PopupPlace::Side::after, 6)
                      .topLeft);
    popover->show();
    m_popover = popover;
}

void FriendHours::enterEvent(QEnterEvent* event)
{
    setPointerInside(true);
    DayCard::enterEvent(event);
}

void FriendHours::leaveEvent(QEvent* event)
{
    setPointerInside(false);
    DayCard::leaveEvent(event);
}

void FriendHours::hideEvent(QHideEvent* event)
{
    setPointerInside(false);
    DayCard::hideEvent(event);
}
