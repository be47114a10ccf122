#include "games/HideAndSeekLayer.h"

#include "economy/Inventory.h"
#include "mascot/MascotCanvas.h"
#include "platform/DefaultsKey.h"
#include "ui/BubbleShape.h"
#include "ui/FocusRing.h"
#include "ui/Fonts.h"
#include "ui/MotionViews.h"
#include "ui/SoftShadow.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

// The figure's click area, and nothing else: a widget the size of the figure's square (grown by
// the click margin) masked to the click area, so that every other click reaches the view below.
class PeekingTarget final : public QWidget {
public:
    static constexpr int margin = 6;

    PeekingTarget(HideAndSeek& game, QWidget* parent) : QWidget(parent), m_game(game)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("peeking"));
        hide();
    }

    void place(const Peeking::Figure& figure, const QString& toolTip)
    {
        const QRectF square = Peeking::place(figure);
        const QRect frame = square.adjusted(-margin, -margin, margin, margin).toAlignedRect();
        setGeometry(frame);
        const QRectF click = Peeking::clickArea(figure).translated(square.topLeft() - QPointF(frame.topLeft()));
        setMask(QRegion(click.toAlignedRect()));
        setToolTip(toolTip);
        show();
        raise();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_game.tapped();
    }

private:
    HideAndSeek& m_game;
};

namespace {

// The character the user chose when it may be shown: the first one always, any other once owned.
MascotCharacter seekCharacter(const platform::Defaults& defaults, const Inventory* inventory)
{
    const auto chosen = Mascot::characterFromRaw(defaults.get(platform::keys::mascot));
    if (!chosen || *chosen == MascotCharacter::razare)
        return MascotCharacter::razare;
    if (inventory && inventory->owns(QStringLiteral("character.") + Mascot::rawValue(*chosen)))
        return *chosen;
    return MascotCharacter::razare;
}

// The costumes worn, never the lamp's.
QList<Costume> seekCostumes(const Inventory* inventory)
{
    QList<Costume> costumes;
    if (!inventory)
        return costumes;
    for (const auto slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const auto it = inventory->equipped().find(slot); it != inventory->equipped().end())
            costumes.append(it->second);
    return costumes;
}

QFont seekLineFont()
{
    return Fonts::ui(13, QFont::Medium);
}

// Where the bubble goes over the figure's square: above it, towards the middle of the window.
QRectF seekBubbleRect(const QRectF& square, bool right, const QString& line)
{
    const double s = square.width();
    const QFontMetricsF metrics(seekLineFont());
    const QSizeF text(std::ceil(metrics.horizontalAdvance(line)), std::ceil(metrics.height()));
    const QSizeF size(text.width() + 26, text.height() + 8 + 8 + BubbleShape::tailHeight);
    const double x = right ? square.right() - size.width() - 0.7 * s : square.left() + 0.7 * s;
    return {QPointF(x, square.top() - 0.75 * s), size};
}

void paintSeekBubble(QPainter& p, const QRectF& rect, bool right, const QString& line, const Theme& theme)
{
    const BubbleShape shape{right, false, false};
    const Shade shade = theme.shade();
    SoftShadow(8, QPointF(0, 3), 0.14).paint(p, shape.body(rect), BubbleShape::cornerRadius, p.device()->devicePixelRatioF());
    const QPainterPath path = shape.path(rect);
    p.fillPath(path, theme.palette().card.resolve(shade));
    p.strokePath(path, QPen(theme.palette().border.resolve(shade), 1));
    p.setFont(seekLineFont());
    p.setPen(theme.palette().text.resolve(shade));
    p.drawText(QRectF(rect.left() + 13, rect.top() + 8, rect.width() - 26, rect.height() - 16 - BubbleShape::tailHeight),
               Qt::AlignLeft | Qt::AlignVCenter, line);
}

} // namespace

HideAndSeekLayer::HideAndSeekLayer(Services services, QWidget* host)
    : QWidget(host), s(std::move(services)), m_motion(new PeekingMotion([this] {
          showWhileDrawn();
          update();
      }, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("hideAndSeekLayer"));
    // The click area is a sibling, not a child: nothing inside a layer that lets clicks through
    // could take one.
    m_target = new PeekingTarget(s.game, host);
    host->installEventFilter(this);
    connect(&s.game, &HideAndSeek::changed, this, &HideAndSeekLayer::refresh);
    connect(&s.game.frames(), &HidingFrames::changed, this, &HideAndSeekLayer::refresh);
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    if (s.inventory) {
        connect(s.inventory, &Inventory::equippedChanged, this, qOverload<>(&QWidget::update));
        connect(s.inventory, &Inventory::ownedChanged, this, qOverload<>(&QWidget::update));
    }
    setGeometry(host->rect());
    refresh();
}

HideAndSeekLayer::~HideAndSeekLayer()
{
    delete m_target.data();
}

QWidget* HideAndSeekLayer::target() const
{
    return m_target;
}

std::optional<QRectF> HideAndSeekLayer::frameRect(QObject* frame) const
{
    auto* widget = qobject_cast<QWidget*>(frame);
    QWidget* host = parentWidget();
    if (!widget || !host || !host->isAncestorOf(widget) || !widget->isVisibleTo(host) || widget->visibleRegion().isEmpty())
        return std::nullopt;
    // Only the part in sight counts: a section half scrolled away hides the mascot at the edge of
    // what shows, not over whatever covers the rest.
    const QRect seen = widget->visibleRegion().boundingRect();
    return QRectF(QRect(widget->mapTo(host, seen.topLeft()), seen.size()));
}

void HideAndSeekLayer::follow()
{
    // Any move, resize, show or hide of a frame or of what holds it (a scroll, a card opening)
    // moves the figure with it.
    for (const QPointer<QObject>& watched : std::as_const(m_watched))
        if (watched)
            watched->removeEventFilter(this);
    m_watched.clear();
    const auto watch = [this](QObject* frame) {
        for (auto* widget = qobject_cast<QWidget*>(frame); widget && widget != parentWidget(); widget = widget->parentWidget()) {
            widget->installEventFilter(this);
            m_watched.append(widget);
        }
    };
    for (HidingPlace place : Hiding::allPlaces)
        watch(s.game.frames().frame(place));
    for (HidingNook nook : Hiding::allNooks)
        watch(s.game.frames().frame(nook));
}

void HideAndSeekLayer::refresh()
{
    follow();
    const Peeking::Frames frames{
        .window = QRectF(rect()),
        .tab = s.game.tab(),
        .place = [this](HidingPlace place) { return frameRect(s.game.frames().frame(place)); },
        .nook = [this](HidingNook nook) { return frameRect(s.game.frames().frame(nook)); },
    };
    auto now = Peeking::shown(s.game.round(), frames);
    if (now && isHidden()) {
        // On screen before the move starts, so that it moves rather than jumps.
        show();
        stack();
    }
    // A new moment of the game moves the figure there with a spring; a frame that moved only
    // carries it along.
    if (m_round != s.game.round()) {
        m_round = s.game.round();
        m_motion->follow(now, onScreen(this, Peeking::motion()));
    } else if (now != m_motion->shown()) {
        m_motion->carry(now);
    }
    m_shown = std::move(now);
    showWhileDrawn();
    if (!m_target)
        return;
    if (m_shown) {
        m_target->place(m_shown->figure, m_shown->figure.out ? QString() : s.say(Phrase("there you are…")));
        stack();
    } else {
        m_target->hide();
    }
}

void HideAndSeekLayer::showWhileDrawn()
{
    // Hidden while it draws nothing: a layer over the whole window would otherwise be painted again
    // for every change anywhere beneath it.
    const bool draws = m_motion->drawn().has_value();
    if (draws == isVisibleTo(parentWidget()))
        return;
    setVisible(draws);
    if (draws)
        stack();
}

void HideAndSeekLayer::stack()
{
    raise();
    if (m_target)
        m_target->raise();
    // Hidden in a nook of an open card, the figure is over the card; anywhere else its spot is in
    // the dashboard beneath, and a card shown over the dashboard covers it too.
    const auto& spot = s.game.round().spot;
    QObject* frame = !spot ? nullptr
                     : spot->nook ? s.game.frames().frame(*spot->nook)
                     : spot->place ? s.game.frames().frame(*spot->place)
                                   : nullptr;
    auto* within = qobject_cast<QWidget*>(frame);
    QWidget* host = parentWidget();
    if (!host)
        return;
    bool covered = false;
    for (QObject* child : host->children())
        if (auto* layer = qobject_cast<QWidget*>(child); layer && layer != this && layer != m_target
                                                          && layer->property(FocusRing::coversControls).toBool()
                                                          && !(within && layer->isAncestorOf(within))) {
            stackUnder(layer);
            if (m_target)
                m_target->stackUnder(layer);
            covered = true;
        }
    // Over the card, none of the mask the card's layer gave what lay beneath it holds.
    if (!covered && !mask().isEmpty())
        clearMask();
}

bool HideAndSeekLayer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == parentWidget())
            setGeometry(parentWidget()->rect());
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        // On the next turn, once the layout has settled.
        QMetaObject::invokeMethod(this, &HideAndSeekLayer::refresh, Qt::QueuedConnection);
        break;
    case QEvent::ChildAdded:
        // A card opened over the layer: stay on top of it.
        if (watched == parentWidget() && m_shown)
            QMetaObject::invokeMethod(this, &HideAndSeekLayer::refresh, Qt::QueuedConnection);
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void HideAndSeekLayer::paint(QPainter& p, const Peeking::Shown& shown, MascotCharacter character,
                             const QList<Costume>& costumes, const Theme& theme)
{
    paintDrawn(p, PeekingMotion::Drawn{shown, Peeking::pose(shown.figure), {}, shown.line, {}, Peeking::onRight(shown.figure)},
               character, costumes, theme);
}

void HideAndSeekLayer::paintDrawn(QPainter& p, const PeekingMotion::Drawn& drawn, MascotCharacter character,
                             const QList<Costume>& costumes, const Theme& theme)
{
    const QRectF square = drawn.pose.square;
    const double s = square.width();
    if (s <= 0 || drawn.figure.opacity <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Coming in or going, the figure and its bubble grow or shrink about the figure's feet.
    p.setOpacity(p.opacity() * drawn.figure.opacity);
    p.setTransform(Peeking::grown(QPointF(square.center().x(), square.bottom()), drawn.figure.scale), true);

    MascotCanvas canvas;
    canvas.character = character;
    canvas.state.mood = drawn.shown.celebrating ? MascotState::Mood::celebrating : MascotState::Mood::calm;
    canvas.state.warmth = 0.5;
    canvas.costumes = costumes;
    p.save();
    p.translate(square.topLeft());
    p.translate(s / 2, s);
    p.rotate(drawn.pose.tilt);
    p.translate(-s / 2, -s);
    p.setClipRect(drawn.pose.visible);
    canvas.paint(p, QSizeF(s, s), theme.palette(), theme.shade());
    p.restore();

    if (drawn.line && !drawn.line->isEmpty() && drawn.bubble.opacity > 0) {
        const QRectF rect = seekBubbleRect(square, drawn.onRight, *drawn.line);
        p.setOpacity(p.opacity() * drawn.bubble.opacity);
        p.setTransform(Peeking::grown(drawn.onRight ? rect.bottomRight() : rect.bottomLeft(), drawn.bubble.scale), true);
        paintSeekBubble(p, rect, drawn.onRight, *drawn.line, theme);
    }
    p.restore();
}

void HideAndSeekLayer::paintEvent(QPaintEvent*)
{
    const auto drawn = m_motion->drawn();
    if (!drawn)
        return;
    QPainter painter(this);
    paintDrawn(painter, *drawn, seekCharacter(s.defaults, s.inventory), seekCostumes(s.inventory), s.theme);
}
