#include "economy-screen/MarketItem.h"

#include "economy-screen/CollectionParts.h"
#include "economy-screen/CollectionShelves.h"
#include "economy-screen/WheelViews.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/LockedLook.h"
#include "ui/MotionViews.h"
#include "ui/NoteBubble.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QPainter>

#include <algorithm>

MarketItem::MarketItem(const CardServices& services, Collectible item, QWidget* parent)
    : QAbstractButton(parent), s(services), m_item(std::move(item)), m_press(new PressMotion(this)),
      m_sound(Chime::tap, s.sound)
{
    setCursor(Qt::PointingHandCursor);
    if (!isMove())
        sinkWithPress(this, m_press);  // a note's row is its bubble and tag
    setToolTip(ToolTip::plain(shelves::marketTooltip(isMove() ? std::optional(m_item.rarity()) : std::nullopt, s.texts)));
    // Its picture is its own; the rest is the kit's. Assistive technology reads the item's title,
    // which its help leaves out and a note's bubble only shows.
    setAccessibleName(title());
    kitButton(this, m_sound);
    if (const auto* note = std::get_if<Note>(&m_item.payload())) {
        m_bubble = new NoteBubble(s.theme, s.texts, *note, s.texts.language(), false, false, 0, this);
        m_bubble->setAttribute(Qt::WA_TransparentForMouseEvents);
        lockedLook(m_bubble, true);
    }
    m_tag = offerTagFor(s, m_item, this);
    if (m_tag)
        m_tag->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_popover)
            return;
        m_popover = openMarket(s, this, m_item, [self = QPointer(this)] {
            if (self)
                self->m_popover = nullptr;
        });
    });
}

void MarketItem::setHovering(bool hovering)
{
    if (hovering == m_hovering || !isMove())
        return;
    m_hovering = hovering;
    update();
}

void MarketItem::enterEvent(QEnterEvent*) { setHovering(true); }
void MarketItem::leaveEvent(QEvent*) { setHovering(false); }

QSize MarketItem::sizeHint() const
{
    if (m_bubble)
        return {280, heightForWidth(280)};
    return {280, 30};
}
QSize MarketItem::minimumSizeHint() const { return {60, m_bubble ? 30 : 30}; }

int MarketItem::heightForWidth(int width) const
{
    if (!m_bubble)
        return 30;
    return std::max(m_bubble->heightForWidth(bubbleWidth(width)), 20);
}

int MarketItem::bubbleWidth(int width) const
{
    // As wide as the note wants, short of the tag; the height follows the width it is given.
    const int room = width - (m_tag ? m_tag->sizeHint().width() + 8 : 0) - 4;
    return std::max(40, std::min(room, m_bubble->sizeHint().width()));
}

void MarketItem::resizeEvent(QResizeEvent*)
{
    if (m_bubble) {
        const int across = bubbleWidth(width());
        m_bubble->setGeometry(0, 0, across, m_bubble->heightForWidth(across));
    }
    if (m_tag) {
        m_tag->resize(m_tag->sizeHint());
        m_tag->move(width() - (isMove() ? 9 : 0) - m_tag->width(), (height() - m_tag->height()) / 2);
    }
}

namespace {
QFont moveTitleFont() { return Fonts::ui(12.5, QFont::Medium); }
constexpr qreal moveTitleShrink = 0.8;
} // namespace

QRectF MarketItem::titleRect() const
{
    const qreal left = 5 + 20 + 8;  // after the lock
    const qreal right = width() - 9 - (m_tag ? m_tag->width() + 2 : 0);
    return {left, 0, right - left, qreal(height())};
}

QString MarketItem::title() const
{
    return m_item.title(s.texts.language(), s.texts.translations(), s.texts.words());
}

bool MarketItem::titleFits() const
{
    return !isMove() || TextFit::fits(moveTitleFont(), title(), titleRect().width(), moveTitleShrink);
}

void MarketItem::paintEvent(QPaintEvent*)
{
    if (!isMove())
        return;
    const Theme& theme = s.theme;
    const Look look{title(),
                    titleRect(),
                    m_hovering,
                    m_press->amount(),
                    {theme.color(rarityColour(m_item.rarity())).rgba(), theme.color(theme.palette().background).rgba(),
                     theme.color(theme.palette().border).rgba(), theme.color(theme.palette().track).rgba(),
                     theme.color(theme.palette().tertiary).rgba(), theme.color(theme.palette().secondary).rgba()}};
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void MarketItem::paintLook(QPainter& painter, const Look& look) const
{
    const auto colour = [&](int i) { return QColor::fromRgba(look.colours[size_t(i)]); };
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::capsule(box), look.hovering ? collection::faded(colour(0), 0.08) : colour(1));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box, 1),
                       QPen(look.hovering ? collection::faded(colour(0), 0.5) : colour(2), 1));
    const QRectF lock(5, (height() - 20) / 2.0, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(3));
    painter.drawEllipse(lock);
    const QImage icon = Icons::render(QStringLiteral("lock.fill"), QSizeF(8.5, 8.5), colour(4), devicePixelRatioF());
    painter.drawImage(QRectF(lock.center() - QPointF(4.25, 4.25), QSizeF(8.5, 8.5)), icon);
    painter.setPen(colour(5));
    TextFit::draw(painter, look.titleBox, look.title, moveTitleFont(), Qt::AlignLeft, moveTitleShrink);
}
