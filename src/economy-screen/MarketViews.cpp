#include "economy-screen/MarketViews.h"

#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelViews.h"
#include "economy-screen/WatchPill.h"
#include "economy/Inventory.h"
#include "economy/SpinFigures.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "mascot/EntranceScenery.h"
#include "mascot/LampStage.h"
#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "mascot/StageMascots.h"
#include "mascot/StreetLamp.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/Buttons.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/PreviewBubble.h"
#include "ui/Palette.h"
#include "ui/PlainText.h"
#include "ui/PopupPlace.h"
#include "ui/RoundButton.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QLabel* plainLabel(const Theme& theme, const QString& text, const QFont& font, ThemeColor colour, QWidget* parent,
                   Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new PlainText(theme, text, font, colour, true, parent);
    label->setAlignment(alignment);
    return label;
}

// A symbol and a text side by side.
QWidget* symbolLabel(const Theme& theme, const QString& symbol, const QString& text, const QFont& font,
                     ThemeColor colour, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    box->addStretch(1);
    auto* icon = new QLabel(row);
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    QImage image = Icons::render(symbol, QSizeF(size, size), colour.resolve(theme), 2);
    icon->setPixmap(QPixmap::fromImage(image));
    box->addWidget(icon);
    box->addWidget(new TextLine(theme, text, font, colour, row));
    box->addStretch(1);
    return row;
}

// A round icon button of the showcase: a symbol in the text colour on a card-filled circle 26 across.
RoundButton* showcaseButton(const CardServices& s, const QString& symbol, const QString& help, QWidget* parent)
{
    const RoundButton::Paint paint{.fill = &Palette::card,
                                   .ring = &Palette::border,
                                   .ringOpacity = 1,
                                   .symbol = &Palette::text,
                                   .symbolSide = 11,
                                   .disabledSymbol = std::nullopt};
    return new RoundButton(s.theme, symbol, paint, 26, help, s.sound, parent);
}

// The showcase's character: the figure is painted by the stage, the button only takes the clicks.
// It is a kit button named after the character; it has no press sound, as the character speaks.
class FigureButton final : public QAbstractButton {
public:
    FigureButton(const QString& name, QWidget* parent) : QAbstractButton(parent)
    {
        setAccessibleName(name);
        kitButton(this, m_silent);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    PressSound m_silent;
};

} // namespace

// ---- the offer tag ----

OfferTag::OfferTag(const CardServices& services, Inventory::Offer offer, QWidget* parent)
    : ThemedWidget(services.theme, parent), m_offer(offer)
{
    if (offer.kind != Inventory::Offer::Kind::owned)
        m_text = Fmt(services.defaults, services.texts.translations(), services.texts.words()).integer(offer.price);
    setFixedSize(sizeHint());
}

QSize OfferTag::sizeHint() const
{
    if (m_offer.kind == Inventory::Offer::Kind::owned)
        return {12, 16};
    const qreal text = TextFit::width(Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced), m_text);
    return {int(std::ceil(11 + 3 + text)), 16};
}

void OfferTag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_offer.kind == Inventory::Offer::Kind::owned) {
        const QImage check = Icons::render(QStringLiteral("checkmark"), QSizeF(11, 11), role(&Palette::accent),
                                           devicePixelRatioF());
        painter.drawImage(QRectF(0.5, 2.5, 11, 11), check);
        return;
    }
    Coin::draw(painter, QRectF(0, (height() - 11) / 2.0, 11, 11), Coin::Metal::gold);
    painter.setPen(role(m_offer.kind == Inventory::Offer::Kind::ready ? &Palette::text : &Palette::tertiary));
    TextFit::draw(painter, QRectF(14, 0, width() - 14, height()), m_text,
                  Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced));
}

OfferTag* offerTagFor(const CardServices& services, const Collectible& item, QWidget* parent)
{
    const auto offer = services.inventory.offer(item);
    return offer ? new OfferTag(services, *offer, parent) : nullptr;
}

// ---- the popover ----

Popover::Popover(const Theme& theme, QWidget* anchor, QWidget* content, Edge edge)
    : ThemedWidget(theme, anchor ? anchor->window() : nullptr), m_anchor(anchor), m_content(content), m_edge(edge),
      m_blends(theme.windowsBlend())
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Where the desktop does not blend, see-through pixels would show black: a square card, no arrow.
    if (m_blends)
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    content->setParent(this);
    box->addWidget(content);
    pointAt(edge);
}

void Popover::pointAt(Edge edge)
{
    m_edge = edge;
    const int a = m_blends ? int(arrow) : 0;
    layout()->setContentsMargins(0, edge == Edge::bottom ? a : 0, 0, edge == Edge::top ? a : 0);
    adjustSize();
}

QPoint Popover::placement() const
{
    if (!m_anchor)
        return pos();
    const QRect anchor(m_anchor->mapToGlobal(QPoint()), m_anchor->size());
    return PopupPlace::place(anchor, sizeHint(), PopupPlace::roomAround(anchor),
                             m_edge == Edge::bottom ? PopupPlace::Side::below : PopupPlace::Side::above)
        .topLeft;
}

void Popover::open()
{
    adjustSize();
    if (m_anchor) {
        // Kept on the screen: flipped to the anchor's other edge when it does not fit on this one.
        const QRect anchor(m_anchor->mapToGlobal(QPoint()), m_anchor->size());
        const PopupPlace::Place at =
            PopupPlace::place(anchor, sizeHint(), PopupPlace::roomAround(anchor),
                              m_edge == Edge::bottom ? PopupPlace::Side::below : PopupPlace::Side::above);
        const Edge edge = at.side == PopupPlace::Side::below ? Edge::bottom : Edge::top;
        if (edge != m_edge)
            pointAt(edge);  // the arrow moves to the other end; the size stays
        move(at.topLeft);
    }
    show();
}

void Popover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_blends) {
        painter.fillRect(rect(), role(&Palette::card));
        painter.setPen(QPen(role(&Palette::border), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal a = arrow;
    const QRectF card = QRectF(rect()).adjusted(0.5, m_edge == Edge::bottom ? a : 0.5, -0.5,
                                                m_edge == Edge::top ? -a : -0.5);
    QPainterPath path = ContinuousCorners::rect(card, 12);
    // The arrow points at the anchor's middle, wherever the card was moved to stay on screen.
    qreal x = width() / 2.0;
    if (m_anchor && isWindow())
        x = std::clamp(qreal(m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, 0)).x() - pos().x()), 20.0,
                       width() - 20.0);
    QPainterPath tip;
    if (m_edge == Edge::bottom) {
        tip.moveTo(x - a, card.top() + 1);
        tip.lineTo(x, card.top() - a + 1);
        tip.lineTo(x + a, card.top() + 1);
    } else {
        tip.moveTo(x - a, card.bottom() - 1);
        tip.lineTo(x, card.bottom() + a - 1);
        tip.lineTo(x + a, card.bottom() - 1);
    }
    tip.closeSubpath();
    path = path.united(tip);
    painter.fillPath(path, role(&Palette::card));
    painter.strokePath(path, QPen(role(&Palette::border), 1));
}

void Popover::hideEvent(QHideEvent* event)
{
    ThemedWidget::hideEvent(event);
    if (!m_reported && !event->spontaneous()) {
        m_reported = true;
        emit closed();
        close();
    }
}

// ---- the showcase ----

Showcase::Showcase(const CardServices& services, Collectible item, std::function<void()> replay, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_item(std::move(item)), m_onReplay(std::move(replay)),
      m_model(std::make_unique<ShowcaseModel>(m_item, services.watch))
{
    setFixedSize(204, 150);
    m_frames = new QTimer(this);
    m_frames->setInterval(16);
    connect(m_frames, &QTimer::timeout, this, [this] {
        if (!m_cue)
            return;
        const double length = std::max(0.1, Mascot::length(m_cue->act));
        m_progress = std::min(1.0, double(s.clock.monotonicMs() - m_startedMs) / 1000.0 / length);
        if (m_progress >= 1)
            m_frames->stop();
        update();
    });
    const auto kind = m_item.kind();
    if (kind != Collectible::Kind::entrance) {
        m_replay = showcaseButton(s, QStringLiteral("arrow.counterclockwise"), s.texts.rendered(Phrase("play it again")),
                                  this);
        m_replay->move(8, height() - 8 - 26);
        connect(m_replay, &QAbstractButton::clicked, this, [this] {
            if (m_onReplay)
                m_onReplay();
        });
    }
    if (m_model->canWatch()) {
        if (kind == Collectible::Kind::entrance) {
            auto* pill = new WatchPill(s, this);
            pill->move(width() - 8 - pill->width(), 8);
            m_watch = pill;
        } else {
            m_watch = showcaseButton(s, QStringLiteral("macwindow"),
                                     s.texts.rendered(Phrase("watch it come in on your screen, as a friend would")), this);
            m_watch->move(width() - 8 - 26, height() - 8 - 26);
        }
        connect(m_watch, &QAbstractButton::clicked, this, [this] { m_model->watch(s.inventory, s.defaults); });
        connect(m_model.get(), &ShowcaseModel::changed, this, &Showcase::refresh);
    }
    if (kind == Collectible::Kind::character) {
        // The character itself takes clicks: it says its name and hops again.
        auto* figure = new FigureButton(m_item.title(s.texts.language(), s.texts.translations(), s.texts.words()), this);
        figure->setGeometry((width() - 92) / 2, height() + 14 - 124 + (124 - 92), 92, 92);
        figure->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("tap to hear it"))));
        connect(figure, &QAbstractButton::clicked, this, [this] {
            const auto character = std::get<MascotCharacter>(m_item.payload());
            if (s.babble)
                s.babble(Mascot::written(character).toLower() + QLatin1Char('!'), character);
            if (m_onReplay)
                m_onReplay();
        });
        m_figure = figure;
    }
    if (kind == Collectible::Kind::note) {
        // Held up as a friend's preview shows it: lower-cased by the interface language's rules.
        const Note note = std::get<Note>(m_item.payload());
        auto* bubble = new PreviewBubble(
            s.theme, s.texts.lower(note.text(s.texts.language(), s.texts.translations(), s.texts.words())), note, this);
        bubble->setGeometry(bubble->placed(QPoint(8, 8), width() - 16));
        m_bubble = bubble;
    }
    if (const auto* costume = std::get_if<Costume>(&m_item.payload()); costume && market::isLamp(*costume) && s.stages) {
        // The lamp for sale stands as the street lamp over the live mascot, lighting it.
        m_lamp = s.stages->underLamp(figureSide, this);
        m_lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_lamp->move(figureSquare().topLeft().toPoint() - m_lamp->mascotRect().topLeft());
        m_lamp->lower();
    }
    connect(&s.inventory, &Inventory::changed, this, &Showcase::refresh);
    connect(&s.inventory, &Inventory::equippedChanged, this, &Showcase::refresh);
    refresh();
}

QRectF Showcase::figureSquare() const
{
    // The stage: bottom-aligned in a 130 × 124 frame, 14 down; the figure's feet stay clear of the
    // edge. A lamp stands beside the figure, which keeps to the right of it.
    const QRectF frame((width() - 130) / 2.0, (height() - 124) / 2.0 + 14, 130, 124);
    QRectF square(frame.center().x() - figureSide / 2, frame.bottom() - 12 - figureSide, figureSide, figureSide);
    if (const auto* costume = std::get_if<Costume>(&m_item.payload()); costume && market::isLamp(*costume))
        square.translate(14, 0);
    return square;
}

void Showcase::refresh()
{
    if (m_watch)
        m_watch->setEnabled(!m_model->watching());
    if (m_lamp)
        m_lamp->set(figure(), worn(), std::get<Costume>(m_item.payload()), Portraits::state(MascotState::Mood::calm),
                    m_cue ? std::optional(MascotHost::Cue{m_cue->act, m_cue->take}) : std::nullopt);
    update();
}

void Showcase::setTake(int take, bool celebrating)
{
    const auto next = market::cue(m_item, take, celebrating);
    const bool again = next && (!m_cue || m_cue->take != next->take);
    m_cue = next;
    if (m_lamp) {
        refresh();
        return;
    }
    if (again) {
        m_startedMs = s.clock.monotonicMs();
        m_progress = 0;
        if (!m_hold)
            m_frames->start();
    }
    update();
}

void Showcase::holdAt(std::optional<double> progress)
{
    m_hold = progress;
    if (progress)
        m_frames->stop();
    update();
}

MascotCharacter Showcase::figure() const { return shelves::shownCharacter(s.inventory, s.defaults); }

QList<Costume> Showcase::worn() const
{
    QList<Costume> list;
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const auto worn = s.inventory.equipped().find(slot); worn != s.inventory.equipped().end())
            list.append(worn->second);
    return list;
}

void Showcase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::rect(box, 14), role(&Palette::background));
    const QColor glow = theme().color(rarityColour(m_item.rarity()));
    const Shade shade = theme().shade();

    if (const auto* entrance = std::get_if<Entrance>(&m_item.payload())) {
        EntrancePortrait portrait{*entrance, figure(), worn()};
        painter.save();
        painter.translate((width() - 150) / 2.0, (height() - 122) / 2.0 + 2);
        portrait.paint(painter, QSizeF(150, 122), theme().palette(), shade);
        painter.restore();
    } else {
        constexpr qreal size = figureSide;
        const QRectF square = figureSquare();
        const qreal bottom = square.bottom();
        const qreal middle = width() / 2.0;  // the floor's; a lamp's figure stands right of it
        const QPointF centre(middle, bottom - size * 0.6 + size * 0.08);
        QRadialGradient light(centre, size * 0.6);
        QColor inner = glow;
        inner.setAlphaF(0.3f);
        QColor outer = glow;
        outer.setAlphaF(0);
        light.setColorAt(0, inner);
        light.setColorAt(1, outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawEllipse(centre, size * 0.6, size * 0.6);
        QColor shadow = role(&Palette::text);
        shadow.setAlphaF(0.1f);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(middle, bottom - size * 0.045 - size * 0.07), size * 0.28, size * 0.045);
        if (m_lamp)
            return paintEdge(painter, glow);  // the live figure under its lamp stands over this floor

        MascotCanvas canvas = Portraits::still(figure(), worn());
        canvas.margin = 0.06;
        std::optional<Costume> lamp;
        if (const auto* costume = std::get_if<Costume>(&m_item.payload())) {
            if (market::isLamp(*costume)) {
                // The street lamp stands beside the figure, which keeps everything it wears.
                lamp = *costume;
                painter.save();
                painter.translate(square.left() - 0.5 * size, square.top() - 0.2 * size);
                StreetLamp::paint(painter, 1.5 * size, StreetLamp::Part::post, LampStage::level, lamp,
                                  theme().palette(), shade);
                painter.restore();
            } else {
                QList<Costume> dressed{*costume};
                for (const Costume other : canvas.costumes)
                    if (other.slot() != costume->slot())
                        dressed.append(other);
                canvas.costumes = dressed;
            }
        } else if (const auto* character = std::get_if<MascotCharacter>(&m_item.payload())) {
            canvas.character = *character;
        }
        if (m_cue) {
            canvas.act = m_cue->act;
            canvas.progress = m_hold.value_or(m_progress);
            if (!m_hold && m_progress >= 1)
                canvas.act.reset();
        }
        painter.save();
        painter.translate(square.topLeft());
        canvas.paint(painter, square.size(), theme().palette(), shade);
        painter.restore();
        if (lamp) {
            painter.save();
            painter.translate(square.left() - 0.5 * size, square.top() - 0.2 * size);
            StreetLamp::paint(painter, 1.5 * size, StreetLamp::Part::light, LampStage::level, lamp, theme().palette(),
                              shade);
            painter.restore();
        }
    }
    paintEdge(painter, glow);
}

void Showcase::paintEdge(QPainter& painter, QColor glow) const
{
    glow.setAlphaF(0.35f);
    painter.strokePath(ContinuousCorners::insideStroke(QRectF(rect()), 14, 1), QPen(glow, 1));
}

// ---- the buy card ----

BuyCard::BuyCard(const CardServices& services, Collectible item, std::function<void()> done, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_done(std::move(done))
{
    m_model = std::make_unique<BuyCardModel>(
        BuyCardModel::Services{s.inventory, s.defaults,
                               [this](Chime chime) {
                                   if (s.effects.play)
                                       s.effects.play(chime, 0);
                               },
                               s.effects.act, s.treat},
        item);
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    m_showcase = new Showcase(s, item, [this] { m_model->raiseTake(); }, this);
    column->addWidget(m_showcase, 0, Qt::AlignHCenter);
    auto* name = new QWidget(this);
    auto* nameBox = new QVBoxLayout(name);
    nameBox->setContentsMargins(0, 0, 0, 0);
    nameBox->setSpacing(5);
    nameBox->addWidget(plainLabel(theme(), item.title(s.texts.language(), s.texts.translations(), s.texts.words()),
                                  Fonts::ui(15, QFont::Bold, Fonts::Design::rounded), &Palette::text, name));
    nameBox->addWidget(new RarityTag(s, item.rarity(), name), 0, Qt::AlignHCenter);
    column->addWidget(name);
    m_column = column;
    m_arrival = new MovingValue(0, [this] {
        auto* fade = m_rows ? qobject_cast<QGraphicsOpacityEffect*>(m_rows->graphicsEffect()) : nullptr;
        if (!fade)
            return;
        // The spring passes its end a little: the section shows whole from there on.
        if (m_arrival->value() >= 1 || m_arrival->state() == QAbstractAnimation::Stopped)
            m_rows->setGraphicsEffect(nullptr);
        else
            fade->setOpacity(std::clamp<qreal>(m_arrival->value(), 0, 1));
    }, this);
    connect(m_model.get(), &BuyCardModel::changed, this, &BuyCard::rebuild);
    rebuild();
    // The showcase performs once the popover has opened.
    s.later(std::chrono::milliseconds(350), [card = QPointer<BuyCardModel>(m_model.get())] {
        if (card)
            card->raiseTake();
    });
}

void BuyCard::rebuild()
{
    m_showcase->setTake(m_model->take(), m_model->bought());
    // A purchase made here: the yours section springs in where the offer was.
    const bool arrives = m_model->bought() && m_arrival->target() == 0;
    delete m_rows;
    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    const QFont hint = Fonts::ui(11.5);
    if (m_model->bought()) {
        rows->setSpacing(8);
        rows->addWidget(symbolLabel(s.theme, QStringLiteral("checkmark.circle.fill"), s.texts.rendered(Phrase("It's yours")),
                                    Fonts::ui(13.5, QFont::Bold, Fonts::Design::rounded), &Palette::accent, m_rows));
        if (auto use = m_model->use()) {
            m_use = new PillButton(s.theme, s.texts.rendered(use->title), true, Chime::press, s.sound, m_rows);
            connect(m_use, &QAbstractButton::clicked, this, [this, action = use->action] {
                action();
                if (m_done)
                    m_done();
            });
            rows->addWidget(m_use, 0, Qt::AlignHCenter);
        } else {
            rows->addWidget(plainLabel(theme(), s.texts.rendered(Phrase("Pick it when you say hello to a friend.")), hint,
                                       &Palette::tertiary, m_rows));
        }
    } else {
        const auto offer = m_model->offer();
        using Kind = Inventory::Offer::Kind;
        const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
        if (offer && offer->kind != Kind::owned) {
            auto* price = new QWidget(m_rows);
            auto* box = new QHBoxLayout(price);
            box->setContentsMargins(0, 0, 0, 0);
            box->setSpacing(5);
            box->addStretch(1);
            auto* coin = new Coin(17, Coin::Metal::gold, price);
            coin->setAccessibleName(s.texts.rendered(spinfigures::balancePhrase(fmt.integer(offer->price))));
            box->addWidget(coin);
            box->addWidget(new TextLine(s.theme, fmt.integer(offer->price),
                                        Fonts::ui(18, QFont::Bold, Fonts::Design::monospaced), &Palette::text, price));
            box->addStretch(1);
            rows->addWidget(price);
        }
        if (offer && offer->kind == Kind::ready) {
            m_buy = new PillButton(s.theme, s.texts.rendered(m_model->buying() ? Phrase("Buying…") : Phrase("Buy")), true,
                                   Chime::press, s.sound, m_rows);
            m_buy->setEnabled(!m_model->buying());
            connect(m_buy, &QAbstractButton::clicked, m_model.get(), &BuyCardModel::buy);
            rows->addWidget(m_buy, 0, Qt::AlignHCenter);
        } else if (offer && offer->kind == Kind::shortBy) {
            rows->addWidget(plainLabel(theme(), s.texts.rendered(Phrase::of(fmt.integer(offer->by), " points short")),
                                       Fonts::ui(12.5, QFont::DemiBold), &Palette::secondary, m_rows));
            rows->addWidget(plainLabel(theme(), s.texts.rendered(Phrase::of("You have ", fmt.integer(s.inventory.points()), ".")),
                                       hint, &Palette::tertiary, m_rows));
        } else if (offer && offer->kind == Kind::owned) {
            rows->addWidget(symbolLabel(s.theme, QStringLiteral("checkmark.circle.fill"), s.texts.rendered(Phrase("Yours")),
                                        Fonts::ui(12.5, QFont::DemiBold), &Palette::accent, m_rows));
        }
        if (const auto& problem = m_model->problem())
            rows->addWidget(plainLabel(theme(), BuyCardModel::message(*problem, s.texts), hint,
                                       FixedColors::red, m_rows));
        if (!offer || offer->kind != Kind::owned)
            rows->addWidget(plainLabel(theme(), s.texts.rendered(Phrase("Or try your luck on the wheel.")), Fonts::ui(11),
                                       &Palette::tertiary, m_rows));
    }
    m_column->addWidget(m_rows);
    if (arrives)
        m_arrival->moveTo(1, onScreen(this, Motion::spring(0.4, 0.65)));
    if (m_arrival->state() != QAbstractAnimation::Stopped && m_arrival->value() < 1) {
        auto* fade = new QGraphicsOpacityEffect(m_rows);
        fade->setOpacity(std::clamp<qreal>(m_arrival->value(), 0, 1));
        m_rows->setGraphicsEffect(fade);
    }
    m_rows->show();  // at once, also inside a card already on screen
    if (QWidget* popover = window(); popover != this && popover->isVisible())
        popover->adjustSize();
    adjustSize();
}

QStringList BuyCard::rowTexts() const
{
    QStringList texts;
    const auto children = m_rows->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->text().isEmpty())
            texts.append(label->text());
        else if (const auto* line = dynamic_cast<const TextLine*>(child))
            texts.append(line->text());
        else if (const auto* button = dynamic_cast<const PillButton*>(child))
            texts.append(QStringLiteral("[") + button->text() + QStringLiteral("]"));
    }
    return texts;
}

void BuyCard::paintEvent(QPaintEvent*)
{
    if (isWindow()) {
        QPainter painter(this);
        painter.fillRect(rect(), role(&Palette::card));
    }
}

// ---- the gift card ----

GiftCard::GiftCard(const CardServices& services, Inventory::Gift gift, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_gift(std::move(gift))
{
    setMinimumWidth(230);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addSpacing(54);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    m_title = plainLabel(theme(), {}, Fonts::ui(13, QFont::DemiBold), &Palette::text, this, Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(false);
    m_date = plainLabel(theme(), {}, Fonts::ui(11.5), &Palette::secondary, this, Qt::AlignLeft | Qt::AlignVCenter);
    m_status = plainLabel(theme(), {}, Fonts::ui(11.5, QFont::Medium), &Palette::secondary, this,
                          Qt::AlignLeft | Qt::AlignVCenter);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(18, 0, 0, 0);  // the gift symbol is painted there
    titleRow->addWidget(m_title);
    lines->addLayout(titleRow);
    lines->addWidget(m_date);
    lines->addWidget(m_status);
    row->addLayout(lines, 1);
    if (s.friends)
        connect(s.friends, &FriendsState::friendsChanged, this, &GiftCard::refresh);
    refresh();
}

QString GiftCard::titleText() const { return m_title->text(); }
QString GiftCard::statusText() const { return m_status->text(); }

void GiftCard::refresh()
{
    std::optional<market::Person> giver;
    if (s.friends)
        for (const market::Person& person : s.friends->friends())
            if (person.id == m_gift.from) {
                giver = person;
                break;
            }
    const QDateTime now = s.clock.now();
    m_title->setText(s.texts.rendered(market::giftTitle(m_gift.nickname)));
    m_title->setToolTip(ToolTip::plain(m_title->text()));
    m_date->setText(market::giftDate(m_gift.at, s.texts));
    m_status->setText(market::giftStatus(giver, now, s.texts));
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, role(market::giverNow(giver, now) == market::GiverNow::free ? &Palette::accent
                                                                                                       : &Palette::secondary));
    m_status->setPalette(palette);
}

void GiftCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isWindow())
        painter.fillRect(rect(), role(&Palette::card));
    const QRectF box(14, (height() - 54) / 2.0, 54, 54);
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::accentSoft));
    painter.drawEllipse(box);
    QList<Costume> costumes;
    for (const QString& raw : m_gift.costumes)
        if (const auto costume = Costume::fromRawValue(raw))
            costumes.append(*costume);
    const MascotCanvas canvas =
        Portraits::still(Mascot::characterFromRaw(m_gift.character).value_or(MascotCharacter::razare), costumes);
    painter.save();
    painter.translate(box.center() + QPointF(-25, -25 + 3));
    canvas.paint(painter, QSizeF(50, 50), theme().palette(), theme().shade());
    painter.restore();
    if (m_title) {
        const QRect title = m_title->geometry();
        const QImage icon =
            Icons::render(QStringLiteral("gift.fill"), QSizeF(13, 13), role(&Palette::text), devicePixelRatioF());
        painter.drawImage(QRectF(title.left() - 18, title.center().y() - 6.5, 13, 13), icon);
    }
}

// ---- opening the market ----

Popover* openMarket(const CardServices& services, QWidget* anchor, const Collectible& item, std::function<void()> closed)
{
    auto holder = std::make_shared<QPointer<Popover>>();
    auto* card = new BuyCard(services, item, [holder] {
        if (*holder)
            (*holder)->close();
    });
    auto* popover = new Popover(services.theme, anchor, card, Popover::Edge::bottom);
    *holder = popover;
    QObject::connect(popover, &Popover::closed, popover, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    popover->open();
    return popover;
}

// ---- the buyable wrapper ----

Buyable::Buyable(const CardServices& services, Collectible item, QWidget* content, QWidget* parent)
    : QAbstractButton(parent), s(services), m_item(std::move(item)), m_content(content), m_sound(Chime::tap, s.sound)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    content->setParent(this);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->addWidget(content);
    // What it wraps is drawn by its own views; the rest is the kit's, named after the item.
    setAccessibleName(m_item.title(s.texts.language(), s.texts.translations(), s.texts.words()));
    kitButton(this, m_sound);
    sinkWithPress(this, new PressMotion(this));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_popover)
            return;
        m_popover = openMarket(s, this, m_item, [self = QPointer(this)] {
            if (self)
                self->m_popover = nullptr;
        });
    });
}

QSize Buyable::sizeHint() const { return m_content->sizeHint(); }

void Buyable::paintEvent(QPaintEvent*) {}
