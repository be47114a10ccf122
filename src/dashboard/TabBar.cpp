#include "dashboard/TabBar.h"

#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "games/Duels.h"
#include "text/InterfaceText.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

TabBar::Label::Label(const Theme& theme, QString symbol, QString title, bool selected, QWidget* parent)
    : ThemedWidget(theme, parent), m_symbol(std::move(symbol)), m_title(std::move(title)), m_selected(selected),
      m_font(Fonts::ui(14, selected ? QFont::DemiBold : QFont::Normal)), m_slotFont(Fonts::ui(14, QFont::DemiBold)),
      m_badgeFont(Fonts::ui(10, QFont::Bold))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TabBar::Label::setBadge(int count)
{
    count = std::max(count, 0);
    if (count == m_badge)
        return;
    m_badge = count;
    updateGeometry();
    update();
}

qreal TabBar::Label::titleSlot() const
{
    // Sized by the semibold title whatever the tab shows, so selection never changes the width.
    return std::ceil(TextFit::width(m_slotFont, m_title));
}

qreal TabBar::Label::badgeWidth() const
{
    if (m_badge < 1)
        return 0;
    return std::max(badgeSide, std::ceil(TextFit::width(m_badgeFont, QString::number(m_badge)) + 8));
}

QSize TabBar::Label::sizeHint() const
{
    qreal w = padding + symbolSize + spacing + titleSlot() + padding;
    if (m_badge >= 1)
        w += spacing + badgeWidth();
    const qreal line = std::max({symbolSize, TextFit::lineHeight(m_slotFont), m_badge >= 1 ? badgeSide : 0.0});
    return {int(std::ceil(w)), int(std::ceil(padding + line + padding + underline))};
}

void TabBar::Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal middle = (height() - underline) / 2;
    qreal x = padding;
    const QColor symbolInk = color(m_selected ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::secondary));
    painter.drawImage(QPointF(x, middle - symbolSize / 2),
                      Icons::render(m_symbol, QSizeF(symbolSize, symbolSize), symbolInk, devicePixelRatioF()));
    x += symbolSize + spacing;
    const qreal line = TextFit::lineHeight(m_slotFont);
    painter.setPen(color(m_selected ? ThemeColor(&Palette::text) : ThemeColor(&Palette::secondary)));
    TextFit::draw(painter, QRectF(x, middle - line / 2, titleSlot(), line), m_title, m_font, Qt::AlignHCenter);
    x += titleSlot();
    if (m_badge >= 1) {
        x += spacing;
        const QRectF badge(x, middle - badgeSide / 2, badgeWidth(), badgeSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(&Palette::accent));
        painter.drawRoundedRect(badge, badgeSide / 2, badgeSide / 2);
        painter.setPen(Qt::white);
        TextFit::draw(painter, badge, QString::number(m_badge), m_badgeFont, Qt::AlignHCenter);
    }
    if (m_selected)
        painter.fillRect(QRectF(0, height() - underline, width(), underline), color(&Palette::accent));
}

TabBar::TabBar(const Theme& theme, DashboardTab current, const InterfaceText& texts, PressSound::Player sound,
               Waiting waiting, QWidget* parent)
    : ThemedWidget(theme, parent), m_current(current), m_waiting(waiting)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (DashboardTab tab : Dashboard::allTabs) {
        const QString title = texts(Dashboard::title(tab));
        auto* label = new Label(theme, Dashboard::symbol(tab), title, tab == current);
        auto* button = new BareButton(theme, label, Chime::flip, sound, this);
        button->setText(title);
        button->setObjectName(Dashboard::rawValue(tab));
        connect(button, &QAbstractButton::clicked, this, [this, tab] { emit selected(tab); });
        m_buttons << button;
        m_labels << label;
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    if (m_waiting.friends)
        connect(m_waiting.friends, &FriendsState::incomingChanged, this, &TabBar::updateBadge);
    if (m_waiting.duels)
        connect(m_waiting.duels, &Duels::changed, this, &TabBar::updateBadge);
    updateBadge();
}

BareButton* TabBar::button(DashboardTab tab) const
{
    return m_buttons.value(int(tab));
}

TabBar::Label* TabBar::label(DashboardTab tab) const
{
    return m_labels.value(int(tab));
}

int TabBar::badgeCount() const
{
    const qsizetype incoming = m_waiting.friends ? m_waiting.friends->incoming().size() : 0;
    const qsizetype duels = m_waiting.duels ? m_waiting.duels->waitingOnYou().size() : 0;
    return int(std::min<qsizetype>(incoming + duels, 9999));
}

void TabBar::updateBadge()
{
    label(DashboardTab::friends)->setBadge(badgeCount());
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(QRectF(0, height() - 1, width(), 1), color(&Palette::border));
}
