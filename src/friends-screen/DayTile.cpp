#include "friends-screen/DayTile.h"

#include "friends-screen/ScreenParts.h"
#include "ui/Bar.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/Motion.h"
#include "ui/MotionViews.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "text/Phrase.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

DayTile::DayTile(const Theme& theme, const InterfaceText& texts, friendday::Tile tile, QWidget* parent)
    : DayCard(theme, parent), m_tile(std::move(tile)), m_fade(new MovingValue(0, [this] { fade(); }, this))
{
    setMinimumHeight(least);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(5);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolIcon(theme, m_tile.icon, 10, &Palette::accent, this));
    // Each line stays on one line, shrinking a little before it is cut.
    auto* title = new TextLine(theme, m_tile.title, Fonts::ui(11, QFont::Medium), &Palette::secondary, this);
    title->setMinimumScale(0.8);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title, 1);
    column->addLayout(header);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(6);
    auto* value = new TextLine(theme, m_tile.value, Fonts::ui(17, QFont::DemiBold, Fonts::Design::monospaced),
                               &Palette::text, this);
    value->setMinimumScale(0.6);
    value->setObjectName(QStringLiteral("value"));
    figures->addWidget(value, 0, Qt::AlignBaseline);
    if (m_tile.unit) {
        auto* unit = new PlainText(theme, *m_tile.unit, Fonts::ui(10.5), &Palette::secondary, false, this);
        unit->setObjectName(QStringLiteral("unit"));
        figures->addWidget(unit, 0, Qt::AlignBaseline);
    }
    if (m_tile.yoursText) {
        auto* yours = new TextLine(theme, texts.rendered(Phrase::of("you ", *m_tile.yoursText)), Fonts::ui(10.5),
                                   &Palette::tertiary, this);
        yours->setMinimumScale(0.75);
        yours->setObjectName(QStringLiteral("yours"));
        figures->addWidget(yours, 0, Qt::AlignBaseline);
    }
    figures->addStretch(1);
    column->addLayout(figures);

    if (const auto bars = friendday::bars(m_tile))
        column->addWidget(new DayTileBars(theme, *bars, this));
    column->addStretch(1);
}

DayTile::~DayTile()
{
    delete m_card;
}

HoverCard* DayTile::card() const
{
    return m_card && m_card->isVisibleTo(m_card->parentWidget()) ? m_card.data() : nullptr;
}

void DayTile::fade()
{
    if (!m_card)
        return;
    const qreal opacity = m_fade->value();
    m_cardOpacity->setOpacity(opacity);
    m_cardOpacity->setEnabled(opacity < 1);
    // The value passes through its new end for a moment as a move is set up; the card shows again
    // as soon as it is back above nothing.
    if (opacity <= 0 && !m_hovering)
        m_card->hide();
    else if (opacity > 0 && m_card->isHidden())
        m_card->show();
}

void DayTile::setPointerInside(bool inside)
{
    // A tile with nothing more to say never hovers.
    const bool hovering = inside && m_tile.more.has_value();
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    const Motion motion = onScreen(this, Motion::easeOut(0.15));
    if (!m_hovering) {
        m_fade->moveTo(0, motion);
        return;
    }
    if (!m_card && window() != this) {
        auto* text = new PlainText(theme(), *m_tile.more, Fonts::ui(11.5), &Palette::secondary, true);
        text->setFixedWidth(270);
        m_card = new HoverCard(theme(), text, window());  // over the grid's neighbours and edges
        m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_cardOpacity = new QGraphicsOpacityEffect(m_card);
        m_cardOpacity->setOpacity(m_fade->value());
        m_card->setGraphicsEffect(m_cardOpacity);
    }
    if (m_card) {
        m_card->adjustSize();
        placeCard();
        m_card->show();
        m_card->raise();  // over the neighbouring tiles
        m_fade->moveTo(1, motion);
    }
}

void DayTile::placeCard()
{
    // The card's bottom edge floats 6 points above the tile's top, its leading edges lined up.
    if (m_card)
        m_card->move(mapTo(m_card->parentWidget(), QPoint(0, -6 - m_card->height())));
}

void DayTile::enterEvent(QEnterEvent* event)
{
    setPointerInside(true);
    DayCard::enterEvent(event);
}

void DayTile::leaveEvent(QEvent* event)
{
    setPointerInside(false);
    DayCard::leaveEvent(event);
}

void DayTile::resizeEvent(QResizeEvent* event)
{
    placeCard();
    DayCard::resizeEvent(event);
}

void DayTile::moveEvent(QMoveEvent* event)
{
    placeCard();
    DayCard::moveEvent(event);
}

void DayTile::hideEvent(QHideEvent* event)
{
    setPointerInside(false);
    DayCard::hideEvent(event);
}

DayTileBars::DayTileBars(const Theme& theme, friendday::Bars bars, QWidget* parent)
    : ThemedWidget(theme, parent), m_bars(bars)
{
    setFixedHeight(3 + 2 + 3);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

qreal DayTileBars::barWidth(double fraction, qreal width)
{
    return std::min(width, std::max(3.0, fraction * width));
}

void DayTileBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const auto bar = [&](qreal top, double fraction, Color Palette::*tint) {
        painter.fillPath(ContinuousCorners::capsule(QRectF(0, top, w, 3)), role(&Palette::track));
        painter.fillPath(ContinuousCorners::capsule(Bar::filledPart(QRectF(0, top, w, 3), barWidth(fraction, w), layoutDirection())),
                         role(tint));
    };
    bar(0, m_bars.theirs, &Palette::accent);
    bar(5, m_bars.yours, &Palette::tertiary);
}
