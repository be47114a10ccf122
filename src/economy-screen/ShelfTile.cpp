#include "economy-screen/ShelfTile.h"

#include "economy-screen/CollectionParts.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "text/Fmt.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/LockedLook.h"
#include "ui/MotionViews.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QPainter>

#include <algorithm>

namespace {

QFont tileTitleFont() { return Fonts::ui(11.5, QFont::Medium); }
constexpr qreal tileTitleShrink = 0.85;
constexpr int tileHeight = 100;       // with a title of one line
constexpr int tileTitleSpace = 8;     // the title's sides

// The title as it stands on the tile: one line, shrunk a little if it must; else two, broken at the
// space that leaves the longer line shortest, both in one font.
struct TileTitle {
    QStringList lines;
    QFont font;
    bool whole = true;
};

TileTitle tileTitle(const QString& title, qreal width)
{
    const QFont font = tileTitleFont();
    if (TextFit::fits(font, title, width, tileTitleShrink) || !title.contains(u' '))
        return {{title}, TextFit::shrunk(font, title, width, tileTitleShrink), TextFit::fits(font, title, width, tileTitleShrink)};
    QStringList lines;
    qreal longest = 0;
    for (qsizetype at = title.indexOf(u' '); at > 0; at = title.indexOf(u' ', at + 1)) {
        const QStringList split{title.left(at), title.mid(at + 1)};
        const qreal longer = std::max(TextFit::width(font, split[0]), TextFit::width(font, split[1]));
        if (lines.isEmpty() || longer < longest) {
            lines = split;
            longest = longer;
        }
    }
    const QString& wider = TextFit::width(font, lines[0]) >= TextFit::width(font, lines[1]) ? lines[0] : lines[1];
    return {lines, TextFit::shrunk(font, wider, width, tileTitleShrink), TextFit::fits(font, wider, width, tileTitleShrink)};
}

} // namespace

ShelfTile::ShelfTile(const CardServices& services, shelves::Tile tile, Picture picture, std::function<void()> action,
                     QWidget* parent)
    : QAbstractButton(parent), s(services), m_press(new PressMotion(this)), m_tile(std::move(tile)),
      m_picture(std::move(picture)),
      m_action(std::move(action)),
      // A tile that speaks has no press sound of its own.
      m_sound(m_tile.voice ? std::nullopt : std::optional(Chime::tap), s.sound)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(88);
    if (m_tile.market)
        setToolTip(ToolTip::plain(shelves::marketTooltip(m_tile.rarity, s.texts)));
    // Its picture is its own; the rest is the kit's. Assistive technology reads the title it shows,
    // which its help (the market's, while not owned) leaves out.
    setAccessibleName(m_tile.title);
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, &ShelfTile::tapped);
}

void ShelfTile::tapped()
{
    if (m_tile.market) {
        if (m_popover)
            return;
        m_popover = openMarket(s, this, *m_tile.market, [self = QPointer(this)] {
            if (self)
                self->m_popover = nullptr;
        });
        return;
    }
    if (m_tile.voice && s.babble)
        s.babble(Mascot::written(*m_tile.voice).toLower() + QLatin1Char('!'), *m_tile.voice);
    if (m_action)
        m_action();
}

void ShelfTile::setHovering(bool hovering)
{
    if (!m_tile.gift)
        return;
    if (hovering && !m_gift) {
        auto* card = new GiftCard(s, *m_tile.gift);
        m_gift = new Popover(s.theme, this, card, Popover::Edge::top);
        m_gift->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A hover card must not take the pointer's clicks away from the tile.
        m_gift->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        if (s.theme.windowsBlend())
            m_gift->setAttribute(Qt::WA_TranslucentBackground);
        m_gift->open();
    } else if (!hovering && m_gift) {
        m_gift->close();
        m_gift = nullptr;
    }
}

bool ShelfTile::titleFits() const
{
    return tileTitle(m_tile.title, width() - tileTitleSpace).whole;
}

int ShelfTile::heightForWidth(int width) const
{
    // Two lines of title take one line more.
    const TileTitle title = tileTitle(m_tile.title, width - tileTitleSpace);
    return tileHeight + int(title.lines.size() - 1) * int(TextFit::lineHeight(title.font));
}

void ShelfTile::enterEvent(QEnterEvent*) { setHovering(true); }
void ShelfTile::leaveEvent(QEvent*) { setHovering(false); }

void ShelfTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const Palette& palette = s.theme.palette();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(ContinuousCorners::rect(box, 12), s.theme.color(m_tile.selected ? palette.accentSoft : palette.card));
    if (m_tile.selected)
        painter.strokePath(ContinuousCorners::insideStroke(box, 12, 1.5), QPen(s.theme.color(palette.accent), 1.5));
    else if (m_tile.rarity == Rarity::legendary)
        painter.strokePath(ContinuousCorners::insideStroke(box, 12, 1),
                           QPen(collection::faded(s.theme.color(rarityColour(Rarity::legendary)), 0.6), 1));
    else
        painter.strokePath(ContinuousCorners::insideStroke(box, 12, 1), QPen(s.theme.color(palette.border), 1));

    // The picture, 48 × 48, 8 below the top; locked: grey and faint.
    const QRectF picture((width() - 48) / 2.0, 8, 48, 48);
    if (m_picture) {
        if (m_tile.market) {
            const qreal ratio = devicePixelRatioF();
            QImage image(QSize(int(48 * ratio), int(48 * ratio)), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                QPainter inner(&image);
                inner.setRenderHint(QPainter::Antialiasing);
                m_picture(inner, QRectF(0, 0, 48, 48));
            }
            greyOut(image);
            painter.save();
            painter.setOpacity(0.4);
            painter.drawImage(picture, image);
            painter.restore();
        } else {
            painter.save();
            painter.setClipRect(picture.adjusted(-4, -4, 4, 4));
            m_picture(painter, picture);
            painter.restore();
        }
    }
    // The title, and under it the mark row at the tile's foot.
    painter.setPen(s.theme.color(m_tile.market ? palette.secondary : palette.text));
    const TileTitle title = tileTitle(m_tile.title, width() - tileTitleSpace);
    const qreal line = TextFit::lineHeight(title.font);
    for (qsizetype i = 0; i < title.lines.size(); ++i)
        TextFit::draw(painter, QRectF(tileTitleSpace / 2.0, picture.bottom() + 4 + qreal(i) * line, width() - tileTitleSpace, 16),
                      title.lines[i], title.font, Qt::AlignHCenter);
    const QRectF mark(0, height() - 20, width(), 16);
    const QFont font = Fonts::ui(10, QFont::DemiBold);
    const auto offer = m_tile.market ? s.inventory.offer(*m_tile.market) : std::nullopt;
    if (offer) {
        const bool owned = offer->kind == Inventory::Offer::Kind::owned;
        const bool ready = offer->kind == Inventory::Offer::Kind::ready;
        const QString text = owned ? QString() : Fmt(s.defaults, s.texts.translations(), s.texts.words()).integer(offer->price);
        const QFont digits = Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced);
        const qreal tagWidth = owned ? 11 : 14 + TextFit::width(digits, text);
        const qreal x = (width() - tagWidth) / 2;
        if (owned) {
            const QImage check = Icons::render(QStringLiteral("checkmark"), QSizeF(11, 11), s.theme.color(palette.accent),
                                               devicePixelRatioF());
            painter.drawImage(QRectF(x, mark.center().y() - 5.5, 11, 11), check);
        } else {
            Coin::draw(painter, QRectF(x, mark.center().y() - 5.5, 11, 11), Coin::Metal::gold);
            painter.setPen(s.theme.color(ready ? palette.text : palette.tertiary));
            TextFit::draw(painter, QRectF(x + 14, mark.top(), tagWidth, mark.height()), text, digits);
        }
    } else {
        const QString text = m_tile.rarity ? rarity::name(*m_tile.rarity, s.texts) : s.texts.rendered(Phrase("Starter"));
        const QColor colour = m_tile.rarity ? s.theme.color(rarityColour(*m_tile.rarity)) : s.theme.color(palette.secondary);
        const qreal textWidth = TextFit::width(font, text) + 12;
        const QRectF capsule((width() - textWidth) / 2, mark.top(), textWidth, mark.height());
        painter.fillPath(ContinuousCorners::capsule(capsule),
                         m_tile.rarity ? collection::faded(colour, 0.12) : s.theme.color(palette.track));
        painter.setPen(colour);
        painter.setFont(font);
        painter.drawText(capsule, Qt::AlignCenter, text);
    }
    // The gift badge.
    if (m_tile.gift) {
        const QRectF badge(5, 5, 17, 17);
        painter.setPen(Qt::NoPen);
        painter.setBrush(s.theme.color(palette.accent));
        painter.drawEllipse(badge);
        const QImage gift = Icons::render(QStringLiteral("gift.fill"), QSizeF(9, 9), Qt::white, devicePixelRatioF());
        painter.drawImage(QRectF(badge.center() - QPointF(4.5, 4.5), QSizeF(9, 9)), gift);
    }
}
