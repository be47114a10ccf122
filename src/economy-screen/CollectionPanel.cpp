#include "economy-screen/CollectionPanel.h"

#include "economy-screen/MarketViews.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "friends/Friends.h"
#include "games/HideAndSeek.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/ChipPicker.h"
#include "ui/ColorDot.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/NoteBubble.h"
#include "ui/Palette.h"
#include "ui/ScrollBars.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QColor faded(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

// A button's press sound, played at press-down.
void soundOnPress(QAbstractButton* button, std::optional<Chime> chime, const PressSound::Player& player)
{
    auto sound = std::make_shared<PressSound>(chime, player);
    QObject::connect(button, &QAbstractButton::pressed, button, [sound] { sound->pressedChanged(true); });
    QObject::connect(button, &QAbstractButton::released, button, [sound] { sound->pressedChanged(false); });
}

QLabel* wrapped(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QVBoxLayout* column(QWidget* widget, int spacing)
{
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

// The ring of the collection: the owned share, clockwise from the top.
class CollectionRing final : public ThemedWidget {
public:
    CollectionRing(const Theme& theme, double share, QWidget* parent) : ThemedWidget(theme, parent), m_share(share)
    {
        setFixedSize(38, 38);
    }
    void setShare(double share)
    {
        m_share = share;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        painter.setPen(QPen(role(&Palette::track), 5));
        painter.drawEllipse(box);
        if (m_share > 0) {
            painter.setPen(QPen(role(&Palette::accent), 5, Qt::SolidLine, Qt::RoundCap));
            painter.drawArc(box, 90 * 16, -int(std::lround(m_share * 360 * 16)));
        }
    }

private:
    double m_share;
};

// The header of a rarity row: its dot, its name and owned/all.
QWidget* rowHeader(const CardServices& s, std::optional<Rarity> rarity, int owned, int total, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* box = new QHBoxLayout(header);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    if (rarity) {
        box->addWidget(new ColorDot(s.theme, rarityColour(*rarity), 7, header));
        box->addWidget(new TextLine(s.theme, rarity::name(*rarity, s.texts), Fonts::ui(12, QFont::DemiBold),
                                    rarityColour(*rarity), header));
    } else {
        box->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("Starter")), Fonts::ui(12, QFont::DemiBold),
                                    &Palette::secondary, header));
    }
    box->addWidget(new TextLine(s.theme, shelves::rowCount(owned, total), Fonts::ui(11, QFont::Normal,
                                Fonts::Design::monospaced), &Palette::tertiary, header));
    box->addStretch(1);
    return header;
}

template <typename T>
QWidget* rarityRows(const CardServices& s, const QList<shelves::Row<T>>& rows,
                    const std::function<QWidget*(const QList<T>&, QWidget*)>& content, QWidget* parent)
{
    auto* all = new QWidget(parent);
    auto* box = column(all, 14);
    for (const shelves::Row<T>& row : rows) {
        auto* block = new QWidget(all);
        auto* blockBox = column(block, 7);
        blockBox->addWidget(rowHeader(s, row.rarity, row.owned, int(row.items.size()), block));
        blockBox->addWidget(content(row.items, block));
        box->addWidget(block);
    }
    return all;
}

// A grid of tiles: as many columns of at least 88 as fit, 8 apart.
QWidget* tileGrid(const QList<QWidget*>& tiles, int width, QWidget* parent)
{
    auto* grid = new QWidget(parent);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(8);
    const int columns = std::max(1, (width + 8) / (88 + 8));
    for (int i = 0; i < tiles.size(); ++i) {
        tiles[i]->setParent(grid);
        layout->addWidget(tiles[i], i / columns, i % columns);
    }
    for (int c = 0; c < columns; ++c)
        layout->setColumnStretch(c, 1);
    return grid;
}

// A costume's picture on its tile: a lamp as its symbol in its rarity's colour, anything else on
// the given character, calm, wearing only it.
ShelfTile::Picture costumePicture(const Theme& theme, Costume costume, MascotCharacter character)
{
    return [&theme, costume, character](QPainter& painter, const QRectF& box) {
        if (costume.slot() == Costume::Slot::lamp) {
            const QImage icon = Icons::render(costume.symbol(), QSizeF(24, 24), theme.color(rarityColour(rarityOf(costume))),
                                              painter.device()->devicePixelRatioF());
            painter.drawImage(QRectF(box.center() - QPointF(12, 12), QSizeF(24, 24)), icon);
            return;
        }
        painter.save();
        painter.translate(box.topLeft());
        Portraits::still(character, {costume}).paint(painter, box.size(), theme.palette(), theme.shade());
        painter.restore();
    };
}

} // namespace

// ---- the play button ----

namespace {
class HeartButton final : public QAbstractButton {
public:
    HeartButton(const Theme& theme, QWidget* parent)
        : QAbstractButton(parent), m_theme(theme), m_press(new PressMotion(this))
    {
        setFixedSize(26, 22);
        setCursor(Qt::PointingHandCursor);
    }
    void setFavorite(bool favorite)
    {
        m_favorite = favorite;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_press->apply(painter, rect());
        const QColor colour = m_favorite ? m_theme.color(FixedColors::red) : m_theme.color(m_theme.palette().tertiary);
        const QImage icon = Icons::render(m_favorite ? QStringLiteral("heart.fill") : QStringLiteral("heart"),
                                          QSizeF(12, 12), colour, devicePixelRatioF());
        if (m_favorite) {
            // The filled heart: the outline's shape filled in.
            QPainterPath heart;
            const QRectF b(5, 5, 12, 12);
            heart.moveTo(b.center().x(), b.bottom() - 1);
            heart.cubicTo(b.left() - 2, b.top() + 6, b.left() + 2, b.top() - 1, b.center().x(), b.top() + 3);
            heart.cubicTo(b.right() - 2, b.top() - 1, b.right() + 2, b.top() + 6, b.center().x(), b.bottom() - 1);
            painter.fillPath(heart, colour);
        }
        painter.drawImage(QRectF(5, 5, 12, 12), icon);
    }
    bool hitButton(const QPoint& pos) const override { return QRectF(0, 0, 22, 22).contains(pos); }

private:
    const Theme& m_theme;
    bool m_favorite = false;
    PressMotion* m_press;
};
} // namespace

PlayButton::PlayButton(const CardServices& services, MascotAct act, PlayChipModel& model, QWidget* parent)
    : QAbstractButton(parent), s(services), m_act(act), m_model(model), m_press(new PressMotion(this)),
      // Lit with a lively spring at a tap; the light fades out once the move is over.
      m_playing(new FlagLook(this, model.playing(), {QStringLiteral("waveform"), QStringLiteral("play.fill")},
                             Motion::spring(0.25, 0.6), Motion::easeOut(0.3))),
      m_wave(new QVariantAnimation(this))
{
    m_wave->setStartValue(0.0);
    m_wave->setEndValue(1.0);
    m_wave->setDuration(1200);
    m_wave->setLoopCount(-1);
    connect(m_wave, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(Qt::PointingHandCursor);
    setToolTip(ToolTip::plain(market::playTooltip(act, s.texts)));
    soundOnPress(this, Chime::tap, s.sound);
    connect(this, &QAbstractButton::clicked, &m_model, &PlayChipModel::tap);
    connect(&m_model, &PlayChipModel::changed, this, &PlayButton::follow);
    auto* heart = new HeartButton(s.theme, this);
    m_heart = heart;
    connect(heart, &QAbstractButton::clicked, this, [this] {
        const Chime chime = market::toggleFavorite(s.defaults, m_act);
        if (s.effects.play)
            s.effects.play(chime, 0);
        if (s.friends)
            s.friends->profileChanged();
    });
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::favoriteMove.name)
            refresh();
    });
    refresh();
}

MovingValue* PlayButton::glow() const
{
    return m_playing->amount();
}

SymbolSwap* PlayButton::icon() const
{
    return m_playing->symbol();
}

void PlayButton::follow()
{
    const bool playing = m_model.playing();
    m_playing->follow(playing);
    if (playing && m_wave->state() != QAbstractAnimation::Running)
        m_wave->start();
    else if (!playing)
        m_wave->stop();
    update();
}

bool PlayButton::heartShown() const { return m_hovering || market::isFavorite(s.defaults, m_act); }

void PlayButton::refresh()
{
    const bool favorite = market::isFavorite(s.defaults, m_act);
    static_cast<HeartButton*>(m_heart)->setFavorite(favorite);
    m_heart->setVisible(heartShown());
    m_heart->setToolTip(ToolTip::plain(market::heartTooltip(favorite, s.texts)));
    update();
}

void PlayButton::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    refresh();
}

QSize PlayButton::sizeHint() const { return {130, 30}; }
QSize PlayButton::minimumSizeHint() const { return {10, 30}; }

void PlayButton::enterEvent(QEnterEvent*) { setHovering(true); }
void PlayButton::leaveEvent(QEvent*) { setHovering(false); }
void PlayButton::resizeEvent(QResizeEvent*) { m_heart->move(width() - 4 - 22, (height() - 22) / 2); }

void PlayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const qreal shine = glow()->value();  // a lively spring: it may pass 1 a little
    const qreal lit = std::clamp<qreal>(shine, 0, 1);
    const QColor colour = s.theme.color(rarityColour(Collectible(m_act).rarity()));
    const QColor text = s.theme.color(s.theme.palette().text);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (lit > 0) {
        // The glow of the performance.
        for (int i = 3; i >= 1; --i)
            painter.strokePath(ContinuousCorners::capsule(box), QPen(faded(colour, lit * 0.45 / (i + 1)), i * 2.5));
    }
    const QColor rest = m_hovering ? faded(colour, 0.14) : s.theme.color(s.theme.palette().card);
    painter.fillPath(ContinuousCorners::capsule(box), m_press->darkened(blended(rest, faded(colour, 0.24), lit)));
    const qreal line = 1 + 0.5 * lit;
    const QColor restLine = m_hovering ? faded(colour, 0.6) : s.theme.color(s.theme.palette().border);
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box, line), QPen(blended(restLine, colour, lit), line));
    // The icon on its disc.
    const QRectF disc(box.left() + 5, box.center().y() - 10, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    paintIcon(painter, QRectF(disc.center() - QPointF(4.5, 4.5), QSizeF(9, 9)));
    // The title, and the arrival moves' window.
    const qreal left = disc.right() + 8;
    qreal right = box.right() - 26;
    if (market::isArrival(m_act)) {
        const QImage window = Icons::render(QStringLiteral("macwindow"), QSizeF(10.5, 10.5),
                                            s.theme.color(s.theme.palette().tertiary), devicePixelRatioF());
        painter.drawImage(QRectF(right - 10.5, box.center().y() - 5.25, 10.5, 10.5), window);
        right -= 14;
    }
    painter.setPen(blended(text, colour, lit));
    TextFit::draw(painter, QRectF(left, box.top(), right - left, box.height()),
                  Mascot::title(m_act, s.texts.language(), s.texts.translations(), s.texts.words()),
                  Fonts::ui(12.5, shine >= 0.5 ? QFont::DemiBold : QFont::Medium), Qt::AlignLeft, 0.8);
}

// The play symbol gives way to the waveform; while the move plays, a light runs across the waveform
// again and again, the rest of it dimmed.
void PlayButton::paintIcon(QPainter& painter, const QRectF& box) const
{
    if (!m_model.playing() || icon()->progress()->value() < 1) {
        icon()->paint(painter, box, Qt::white, devicePixelRatioF());
        return;
    }
    const QImage wave = Icons::render(QStringLiteral("waveform"), box.size(), Qt::white, devicePixelRatioF());
    painter.save();
    painter.setOpacity(painter.opacity() * 0.45);
    painter.drawImage(box, wave);
    painter.restore();
    const qreal at = m_wave->currentValue().toReal();
    const qreal band = box.width() / 3;
    const QRectF lit(box.left() - band + at * (box.width() + band), box.top(), band, box.height());
    painter.save();
    painter.setClipRect(lit.intersected(box));
    painter.drawImage(box, wave);
    painter.restore();
}

// ---- market chips and rows ----

MarketItem::MarketItem(const CardServices& services, Collectible item, QWidget* parent)
    : QAbstractButton(parent), s(services), m_item(std::move(item)), m_press(new PressMotion(this))
{
    setCursor(Qt::PointingHandCursor);
    if (!isMove())
        sinkWithPress(this, m_press);  // a note's row is its bubble and tag
    soundOnPress(this, Chime::tap, s.sound);
    setToolTip(ToolTip::plain(shelves::marketTooltip(isMove() ? std::optional(m_item.rarity()) : std::nullopt, s.texts)));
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
    const int room = width - (m_tag ? m_tag->width() + 8 : 0) - 4;
    return std::max(m_bubble->heightForWidth(std::max(40, room)), 20);
}

void MarketItem::resizeEvent(QResizeEvent*)
{
    const int tagWidth = m_tag ? m_tag->width() : 0;
    if (m_bubble) {
        const int room = width() - (m_tag ? tagWidth + 8 : 0) - 4;
        const int bubbleWidth = std::min(room, m_bubble->sizeHint().width());
        m_bubble->setGeometry(0, 0, bubbleWidth, m_bubble->heightForWidth(bubbleWidth));
    }
    if (m_tag)
        m_tag->move(width() - (isMove() ? 9 : 0) - tagWidth, (height() - m_tag->height()) / 2);
}

void MarketItem::paintEvent(QPaintEvent*)
{
    if (!isMove())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const QColor colour = s.theme.color(rarityColour(m_item.rarity()));
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::capsule(box),
                     m_hovering ? faded(colour, 0.08) : s.theme.color(s.theme.palette().background));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box, 1),
                       QPen(m_hovering ? faded(colour, 0.5) : s.theme.color(s.theme.palette().border), 1));
    const QRectF lock(5, (height() - 20) / 2.0, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(s.theme.color(s.theme.palette().track));
    painter.drawEllipse(lock);
    const QImage icon = Icons::render(QStringLiteral("lock.fill"), QSizeF(8.5, 8.5),
                                      s.theme.color(s.theme.palette().tertiary), devicePixelRatioF());
    painter.drawImage(QRectF(lock.center() - QPointF(4.25, 4.25), QSizeF(8.5, 8.5)), icon);
    const qreal left = lock.right() + 8;
    const qreal right = width() - 9 - (m_tag ? m_tag->width() + 2 : 0);
    painter.setPen(s.theme.color(s.theme.palette().secondary));
    TextFit::draw(painter, QRectF(left, 0, right - left, height()),
                  m_item.title(s.texts.language(), s.texts.translations(), s.texts.words()), Fonts::ui(12.5, QFont::Medium),
                  Qt::AlignLeft, 0.8);
}

// ---- shelf tiles ----

ShelfTile::ShelfTile(const CardServices& services, shelves::Tile tile, Picture picture, std::function<void()> action,
                     QWidget* parent)
    : QAbstractButton(parent), s(services), m_press(new PressMotion(this)), m_tile(std::move(tile)),
      m_picture(std::move(picture)),
      m_action(std::move(action))
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(88, 100);
    // A tile that speaks has no press sound of its own.
    soundOnPress(this, m_tile.voice ? std::nullopt : std::optional(Chime::tap), s.sound);
    if (m_tile.market)
        setToolTip(ToolTip::plain(shelves::marketTooltip(m_tile.rarity, s.texts)));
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
        m_gift->setAttribute(Qt::WA_TranslucentBackground);
        m_gift->open();
    } else if (!hovering && m_gift) {
        m_gift->close();
        m_gift = nullptr;
    }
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
                           QPen(faded(s.theme.color(rarityColour(Rarity::legendary)), 0.6), 1));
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
    // The title.
    painter.setPen(s.theme.color(m_tile.market ? palette.secondary : palette.text));
    TextFit::draw(painter, QRectF(4, picture.bottom() + 4, width() - 8, 16), m_tile.title, Fonts::ui(11.5, QFont::Medium),
                  Qt::AlignHCenter);
    // The mark row: the offer, else the rarity, else "Starter".
    const QRectF mark(0, picture.bottom() + 24, width(), 16);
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
                         m_tile.rarity ? faded(colour, 0.12) : s.theme.color(palette.track));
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

// ---- the panel ----

CollectionPanel::CollectionPanel(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 18, 18, 18);
    box->setSpacing(14);

    auto* header = new QWidget(this);
    auto* headerBox = new QHBoxLayout(header);
    headerBox->setContentsMargins(0, 0, 0, 0);
    headerBox->setSpacing(12);
    const auto count = shelves::count(s.inventory);
    auto* ring = new CollectionRing(s.theme, count.share(), header);
    m_ring = ring;
    headerBox->addWidget(ring);
    auto* titles = new QWidget(header);
    auto* titleBox = column(titles, 2);
    titleBox->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("Collection & market")),
                                     Fonts::ui(16, QFont::Bold, Fonts::Design::rounded), &Palette::text, titles));
    m_count = new TextLine(s.theme, s.texts.rendered(shelves::countPhrase(count)),
                           Fonts::ui(12, QFont::Normal, Fonts::Design::monospaced), &Palette::secondary, titles);
    titleBox->addWidget(m_count);
    headerBox->addWidget(titles, 1);
    box->addWidget(header);

    QList<ChipPicker::Option> options;
    for (const Shelf shelf : shelves::allShelves)
        options.append({s.texts.rendered(shelves::chip(shelf)), int(shelf)});
    m_picker = new ChipPicker(s.theme, options, int(m_shelf), {}, std::nullopt, true, s.sound, this);
    connect(m_picker, &ChipPicker::selected, this, [this](const QVariant& value) { setShelf(Shelf(value.toInt())); });
    box->addWidget(m_picker, 0, Qt::AlignLeft);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    ScrollBars::follow(*m_scroll, s.theme);
    box->addWidget(m_scroll, 1);

    auto* footer = new QWidget(this);
    auto* footerBox = new QHBoxLayout(footer);
    footerBox->setContentsMargins(0, 0, 0, 0);
    footerBox->setSpacing(6);
    auto* icon = new SymbolIcon(s.theme, shelves::footerSymbol(count), 10.5, &Palette::tertiary, footer);
    m_footerIcon = icon;
    footerBox->addWidget(icon, 0, Qt::AlignTop);
    m_footerText = wrapped(s.texts.rendered(shelves::footer(count)), Fonts::ui(12), role(&Palette::tertiary), footer);
    footerBox->addWidget(m_footerText, 1);
    box->addWidget(footer);

    m_nook = new QWidget(this);
    m_nook->setObjectName(QStringLiteral("collectionNotes"));  // the notes shelf's hiding place
    m_nook->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nook->hide();
    if (s.game)
        s.game->frames().tag(HidingNook::collectionNotes, m_nook);

    connect(&s.inventory, &Inventory::changed, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::ownedChanged, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::equippedChanged, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::pricesChanged, this, &CollectionPanel::changedLater);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::mascot.name || key == platform::keys::friendsEntrance.name ||
            key == platform::keys::language.name)
            changedLater();
    });
    if (s.game)
        connect(s.game, &HideAndSeek::changed, this, &CollectionPanel::followGame);
    build();
    if (s.game)
        followGame();
}

void CollectionPanel::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    // The market's prices, fresh each time the panel comes on screen.
    s.inventory.loadPrices();
    if (s.game)
        followGame();
}

void CollectionPanel::setShelf(Shelf shelf)
{
    if (shelf == m_shelf)
        return;
    m_shelf = shelf;
    m_picker->setSelection(int(shelf));
    m_scroll->verticalScrollBar()->setValue(0);
    build();
    emit shelfChanged(shelf);
}

void CollectionPanel::followGame()
{
    const auto spot = s.game->revealing();
    if (spot && spot->nook == HideAndSeek::Nook::collectionNotes)
        setShelf(Shelf::notes);
}

bool CollectionPanel::cardOpen() const
{
    // The openers carry no meta-object of their own: find them by their C++ type.
    const auto buttons = findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        if (const auto* item = dynamic_cast<const MarketItem*>(button); item && item->buying())
            return true;
        if (const auto* tile = dynamic_cast<const ShelfTile*>(button); tile && tile->buying())
            return true;
    }
    return false;
}

void CollectionPanel::changedLater()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &CollectionPanel::refresh);
}

void CollectionPanel::refresh()
{
    // The open market card stays with its tile: the shelf follows once it is closed.
    if (cardOpen()) {
        m_pending = true;
        QTimer::singleShot(250, this, &CollectionPanel::refresh);
        return;
    }
    m_pending = false;
    build();
}

QString CollectionPanel::countText() const { return m_count->text(); }
QString CollectionPanel::footerText() const { return m_footerText->text(); }

void CollectionPanel::build()
{
    const auto count = shelves::count(s.inventory);
    static_cast<CollectionRing*>(m_ring)->setShare(count.share());
    m_count->setText(s.texts.rendered(shelves::countPhrase(count)));
    m_footerText->setText(s.texts.rendered(shelves::footer(count)));
    static_cast<SymbolIcon*>(m_footerIcon)->setSymbol(shelves::footerSymbol(count));

    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 8, 0);
    box->setSpacing(16);
    switch (m_shelf) {
    case Shelf::moves: box->addWidget(moves()); break;
    case Shelf::wear: box->addWidget(wear()); break;
    case Shelf::characters: box->addWidget(characters()); break;
    case Shelf::notes: box->addWidget(notes()); break;
    case Shelf::ways: box->addWidget(ways()); break;
    }
    box->addStretch(1);
    m_content = content;
    m_scroll->setWidget(content);  // the old shelf goes with its widget
    content->setAutoFillBackground(false);  // the panel's own background shows through
    m_scroll->verticalScrollBar()->setValue(scrolled);
    m_nook->setVisible(m_shelf == Shelf::notes);
    m_nook->raise();
}

void CollectionPanel::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    m_nook->setGeometry(rect());
}

int CollectionPanel::shelfWidth() const
{
    // Before the first layout the viewport has no width yet: the panel's own fixed width stands in.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return std::max(m_scroll->viewport()->width(), sizeHint().width() - 36 - bar) - 8;
}

QWidget* CollectionPanel::moves()
{
    const auto title = [this](MascotAct act) {
        return Mascot::title(act, s.texts.language(), s.texts.translations(), s.texts.words());
    };
    const auto rows = shelves::byRarity<MascotAct>(
        shelves::moves(title), [](const MascotAct& act) { return shelves::marketRarity(act); },
        [this](const MascotAct& act) { return shelves::owns(s.inventory, act); });
    return rarityRows<MascotAct>(
        s, rows,
        [this](const QList<MascotAct>& acts, QWidget* parent) {
            auto* block = new QWidget(parent);
            auto* box = column(block, 6);
            auto* grid = new QWidget(block);
            auto* layout = new QGridLayout(grid);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(6);
            layout->setColumnStretch(0, 1);
            layout->setColumnStretch(1, 1);
            int owned = 0;
            for (const MascotAct act : acts) {
                if (!shelves::owns(s.inventory, act)) {
                    box->addWidget(new MarketItem(s, act, block));
                    continue;
                }
                PlayChipModel*& model = m_plays[int(act)];
                if (!model)
                    model = new PlayChipModel({s.later, s.effects.act, s.treat}, act, this);
                layout->addWidget(new PlayButton(s, act, *model, grid), owned / 2, owned % 2);
                ++owned;
            }
            if (owned > 0)
                box->insertWidget(0, grid);
            else
                delete grid;
            return block;
        },
        nullptr);
}

QWidget* CollectionPanel::notes()
{
    auto* shelf = new QWidget;
    auto* box = column(shelf, 16);
    box->addWidget(wrapped(s.texts.rendered(Phrase("Sent with a hello or a gift from the friends tab, and shown in your friend's language.")),
                           Fonts::ui(11.5), role(&Palette::tertiary), shelf));
    const auto title = [this](Note note) { return note.text(s.texts.language(), s.texts.translations(), s.texts.words()); };
    for (const Note::Kind kind : {Note::Kind::hello, Note::Kind::gift}) {
        auto* section = new QWidget(shelf);
        auto* sectionBox = column(section, 8);
        auto* header = new QWidget(section);
        auto* headerBox = new QHBoxLayout(header);
        headerBox->setContentsMargins(0, 0, 0, 0);
        headerBox->setSpacing(6);
        headerBox->addWidget(new SymbolIcon(s.theme, kind == Note::Kind::hello ? QStringLiteral("hand.wave.fill")
                                                                               : QStringLiteral("gift.fill"),
                                            11, &Palette::secondary, header));
        headerBox->addWidget(new TextLine(s.theme, s.texts.rendered(kind == Note::Kind::hello ? Phrase("With a hello")
                                                                                              : Phrase("With a gift")),
                                          Fonts::ui(12, QFont::DemiBold), &Palette::text, header));
        headerBox->addStretch(1);
        sectionBox->addWidget(header);
        const auto rows = shelves::byRarity<Note>(
            shelves::notes(kind, title), [](const Note& note) { return shelves::marketRarity(note); },
            [this](const Note& note) { return shelves::owns(s.inventory, note); });
        sectionBox->addWidget(rarityRows<Note>(
            s, rows,
            [this](const QList<Note>& list, QWidget* parent) {
                auto* block = new QWidget(parent);
                auto* blockBox = column(block, 6);
                for (const Note note : list) {
                    if (shelves::owns(s.inventory, note))
                        blockBox->addWidget(new NoteBubble(s.theme, s.texts, note, s.texts.language(), false, false, 0, block),
                                            0, Qt::AlignLeft);
                    else
                        blockBox->addWidget(new MarketItem(s, note, block));
                }
                return block;
            },
            section));
        box->addWidget(section);
    }
    return shelf;
}

QWidget* CollectionPanel::characters()
{
    const int width = shelfWidth();
    return rarityRows<MascotCharacter>(
        s, shelves::characterRows(s.inventory),
        [this, width](const QList<MascotCharacter>& list, QWidget* parent) {
            QList<QWidget*> tiles;
            for (const MascotCharacter character : list) {
                const Theme& theme = s.theme;
                tiles.append(new ShelfTile(
                    s, shelves::characterTile(s.inventory, s.defaults, character),
                    [&theme, character](QPainter& painter, const QRectF& box) {
                        painter.save();
                        painter.translate(box.topLeft());
                        Portraits::still(character).paint(painter, box.size(), theme.palette(), theme.shade());
                        painter.restore();
                    },
                    [this, character] { shelves::choose(s.inventory, s.defaults, character); }));
            }
            return tileGrid(tiles, width, parent);
        },
        nullptr);
}

QWidget* CollectionPanel::wear()
{
    const int width = shelfWidth();
    auto* shelf = new QWidget;
    auto* box = column(shelf, 14);
    box->addWidget(wrapped(s.texts.rendered(Phrase("One from each row at a time.")), Fonts::ui(11.5),
                           role(&Palette::tertiary), shelf));
    const auto title = [this](Costume costume) {
        return Collectible(costume).title(s.texts.language(), s.texts.translations(), s.texts.words());
    };
    const MascotCharacter shown = shelves::shownCharacter(s.inventory, s.defaults);
    for (const Costume::Slot slot : shelves::wearSlots) {
        const QList<Costume> list = shelves::wear(s.inventory, slot, title);
        auto* section = new QWidget(shelf);
        auto* sectionBox = column(section, 7);
        auto* header = new QWidget(section);
        auto* headerBox = new QHBoxLayout(header);
        headerBox->setContentsMargins(0, 0, 0, 0);
        headerBox->setSpacing(6);
        headerBox->addWidget(new SymbolIcon(s.theme, shelves::slotSymbol(slot), 11, &Palette::secondary, header));
        headerBox->addWidget(new TextLine(s.theme, Costume::slotTitle(slot, s.texts), Fonts::ui(12, QFont::DemiBold),
                                          &Palette::text, header));
        const int owned = int(std::count_if(list.begin(), list.end(),
                                            [this](Costume c) { return shelves::owns(s.inventory, c); }));
        headerBox->addWidget(new TextLine(s.theme, shelves::rowCount(owned, int(list.size())),
                                          Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced), &Palette::tertiary,
                                          header));
        headerBox->addStretch(1);
        headerBox->addSpacing(8);
        const auto worn = s.inventory.equipped().find(slot);
        const bool wearing = worn != s.inventory.equipped().end();
        headerBox->addWidget(new TextLine(s.theme, s.texts.rendered(shelves::wornLine(s.inventory, slot, title)),
                                          Fonts::ui(11.5),
                                          wearing ? ThemeColor(rarityColour(rarityOf(worn->second))) : &Palette::tertiary,
                                          header));
        sectionBox->addWidget(header);
        QList<QWidget*> tiles;
        for (const Costume costume : list)
            tiles.append(new ShelfTile(s, shelves::costumeTile(s.inventory, costume, title(costume)),
                                       costumePicture(s.theme, costume, shown),
                                       [this, costume] { shelves::choose(s.inventory, s.defaults, costume); }));
        sectionBox->addWidget(tileGrid(tiles, width, section));
        box->addWidget(section);
    }
    return shelf;
}

QWidget* CollectionPanel::ways()
{
    const int width = shelfWidth();
    auto* shelf = new QWidget;
    auto* box = column(shelf, 10);
    box->addWidget(wrapped(s.texts.rendered(Phrase("How your hellos arrive on a friend's screen.")), Fonts::ui(11.5),
                           role(&Palette::tertiary), shelf));
    const MascotCharacter shown = shelves::shownCharacter(s.inventory, s.defaults);
    QList<QWidget*> tiles;
    for (const Entrance entrance : Entrance::allCases()) {
        const Theme& theme = s.theme;
        tiles.append(new ShelfTile(
            s, shelves::wayTile(s.inventory, s.defaults, entrance,
                                entrance.title(s.texts.language(), s.texts.translations(), s.texts.words())),
            [&theme, entrance, shown](QPainter& painter, const QRectF& picture) {
                painter.save();
                painter.translate(picture.topLeft());
                EntrancePortrait{entrance, shown, {}}.paint(painter, picture.size(), theme.palette(), theme.shade());
                painter.restore();
            },
            [this, entrance] { shelves::choose(s.inventory, s.defaults, entrance); }));
    }
    box->addWidget(tileGrid(tiles, width, shelf));
    return shelf;
}

void CollectionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::rect(box, 18), role(&Palette::background));
    painter.strokePath(ContinuousCorners::insideStroke(box, 18, 1), QPen(role(&Palette::border), 1));
}
