#include "games/TossGame.h"

#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "games/DartsGame.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "text/Language.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"

#include <QHash>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

using Phase = DartsGame::Phase;
using Fonts::Design;
constexpr double pi = std::numbers::pi;
constexpr QRectF area{0, 0, DartsGame::width, DartsGame::height};
constexpr double cardFadeMs = 250;

struct Look {
    const Theme& theme;
    QColor role(Color Palette::*r) const { return theme.color(theme.palette().*r); }
    QColor fixed(Color c) const { return theme.color(c); }
};

QColor dimmed(QColor c, double alpha)
{
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

QColor mixed(const QColor& a, const QColor& b, double k)
{
    const auto mix = [k](float x, float y) { return float(x + (y - x) * k); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

void capsule(QPainter& p, const QRectF& r, const QColor& fill, std::optional<QColor> stroke)
{
    const double radius = r.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    if (stroke) {
        p.setPen(QPen(*stroke, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
}

void cardShape(QPainter& p, const QRectF& r, const Look& look, bool shadow)
{
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 20));
        p.drawRoundedRect(r.translated(0, 2), 16, 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.role(&Palette::card));
    p.drawRoundedRect(r, 16, 16);
    p.setPen(QPen(look.role(&Palette::border), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 15.5, 15.5);
}

// A symbol, at a ratio of at least 2, so it stays sharp when the view is drawn into a scaled image.
void symbol(QPainter& p, const QString& name, const QRectF& box, const QColor& tint)
{
    const qreal ratio = std::max<qreal>(p.device() ? p.device()->devicePixelRatioF() : 1, 2);
    p.drawImage(box, Icons::render(name, box.size(), tint, ratio));
}

// A text centred on a point.
void centred(QPainter& p, QPointF at, const QString& text, const QFont& font, const QColor& color)
{
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(text);
    p.drawText(QPointF(at.x() - w / 2, at.y() + (m.ascent() - m.descent()) / 2), text);
}

double textWidth(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Wrapped text's height in a width.
double wrappedHeight(const QString& text, const QFont& font, double width)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text).height();
}

void wrapped(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
             Qt::Alignment align)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, int(align) | Qt::TextWordWrap, text);
}

// One dart, pointing up, centred on the painter's origin: 24 x 48 points, tip 23 above the centre.
void dart(QPainter& p, const QColor& flights, int heat)
{
    if (heat >= 1) {
        const QColor glow = DartsGame::heatColor(heat);
        QRadialGradient g(QPointF(0, 0), 20 + 4 * heat);
        const double inner = 3.0 / (20 + 4 * heat);
        g.setColorAt(0, dimmed(glow, 0.16 + 0.06 * heat));
        g.setColorAt(inner, dimmed(glow, 0.16 + 0.06 * heat));
        g.setColorAt(1, dimmed(glow, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 40, 40);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(-3, -11, 6, 14), 2.5, 2.5);
    const auto grey = [](double white) { return QColor::fromRgbF(float(white), float(white), float(white)); };
    p.setBrush(grey(0.75));
    p.drawPolygon(QPolygonF({QPointF(0, -23), QPointF(-1.6, -12), QPointF(1.6, -12)}));
    p.setBrush(grey(0.22));
    p.drawRoundedRect(QRectF(-3, -12, 6, 14), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 255, 255, 89), 0.8));
    for (double y : {-9.0, -6.0, -3.0})
        p.drawLine(QPointF(-3, y), QPointF(3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(grey(0.4));
    p.drawRect(QRectF(-1, 2, 2, 12));
    p.setBrush(flights);
    p.drawPolygon(QPolygonF({QPointF(0, 7), QPointF(-8, 21), QPointF(0, 18)}));
    p.drawPolygon(QPolygonF({QPointF(0, 7), QPointF(8, 21), QPointF(0, 18)}));
}

void dartAt(QPainter& p, QPointF centre, double angle, double scale, const QColor& flights, int heat, double opacity = 1)
{
    p.save();
    p.setOpacity(p.opacity() * opacity);
    p.translate(centre);
    p.rotate(angle * 180 / pi);
    p.scale(scale, scale);
    dart(p, flights, heat);
    p.restore();
}

// A small dart of the count chips, in a 9 x 18 frame whose left edge is `x`.
void chipDart(QPainter& p, double x, double midY, const QColor& flights, double opacity)
{
    dartAt(p, QPointF(x + 4.5, midY), 0, 0.32, flights, 0, opacity);
}

QPointF bezier(QPointF from, QPointF to, double t)
{
    const QPointF k((from.x() + to.x()) / 2, std::min(from.y(), to.y()) - 70);
    return (1 - t) * (1 - t) * from + 2 * t * (1 - t) * k + t * t * to;
}

double wobble(double run, double amplitude)
{
    return amplitude * std::sin(4 * pi * run) * (1 - run);
}

QFont windFont()
{
    return Fonts::ui(11.5, QFont::Medium);
}

QFont windArrowFont()
{
    return Fonts::ui(13, QFont::Black);
}

QFont windStrengthFont()
{
    return Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced);
}

// The wind pill's arrows, one to three of them pointing where it blows; none for a still wind.
QString windArrows(int wind)
{
    if (wind == 0)
        return {};
    return QString(std::min(std::abs(wind), 3), wind < 0 ? QChar(0x2190) : QChar(0x2192));
}

// The back wall and the floor in perspective, with its seams and the marks of whole metres.
void drawRoom(QPainter& r, const Look& look)
{
    const QColor accent = look.role(&Palette::accent);
    const QColor border = look.role(&Palette::border);
    const double w = area.width(), h = area.height();
    const QColor soft = look.role(&Palette::accentSoft);
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, dimmed(soft, 0.55));
    wall.setColorAt(1, dimmed(soft, 0.25));
    r.fillRect(area, wall);
    QLinearGradient floor(w / 2, 34, w / 2, h);
    floor.setColorAt(0, dimmed(accent, 0.08));
    floor.setColorAt(1, dimmed(accent, 0.2));
    r.setPen(Qt::NoPen);
    r.setBrush(floor);
    r.drawPolygon(QPolygonF({QPointF(-40, h), QPointF(w + 40, h), QPointF(0.62 * w, 34), QPointF(0.38 * w, 34)}));
    QPainterPath lines;
    for (int k = -4; k <= 4; ++k) {
        lines.moveTo(w / 2 + 70 * k, h);
        lines.lineTo(w / 2 + 6 * k, 34);
    }
    for (int d = 2; d <= 8; ++d) {
        lines.moveTo(0, DartsGame::floorLine(d));
        lines.lineTo(w, DartsGame::floorLine(d));
    }
    r.setBrush(Qt::NoBrush);
    r.setPen(QPen(dimmed(border, 0.9), 1));
    r.drawPath(lines);
}

} // namespace

TossGame::TossGame(const Theme& theme, InterfaceText texts, PressSound::Player sound, DartsGame& game, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_game(&game)
{
    setFixedSize(350, 370);
    setMouseTracking(true);
    m_start = new PillButton(theme, QString(), true, Chime::press, sound, this);
    m_retry = new PillButton(theme, m_texts.rendered(Phrase("Try again")), false, Chime::tap, sound, this);
    m_start->hide();
    m_retry->hide();
    connect(m_start, &QAbstractButton::clicked, this, [this] {
        // The keyboard goes on to the board the button puts up: the button hides, and a focused
        // control hidden hands the focus on to the next of the window, which its scroll area
        // would scroll to.
        if (m_start->hasFocus())
            setFocus(Qt::OtherFocusReason);
        if (m_game)
            m_game->raise();
    });
    connect(m_retry, &QAbstractButton::clicked, this, [this] {
        if (m_game)
            m_game->setUp();
    });
    setFocusPolicy(Qt::TabFocus);
    m_keyPull.setInterval(16);
    connect(&m_keyPull, &QTimer::timeout, this, &TossGame::pullFromKeys);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        update();
        if (!m_game || !(m_game->moving(m_game->clock().monotonicMs()) || fading(m_game->clock().monotonicMs())))
            m_frames.stop();
    });
    m_minute.setSingleShot(true);
    m_second.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &TossGame::follow);
    connect(&m_second, &QTimer::timeout, this, &TossGame::follow);
    connect(&game, &DartsGame::changed, this, &TossGame::follow);
    follow();
}

TossGame::~TossGame() = default;

void TossGame::follow()
{
    if (m_game) {
        // The cards fade in and out; those already up when the view is made are simply there.
        const qint64 mono = m_game->clock().monotonicMs();
        const bool fresh = !std::exchange(m_followed, true);
        for (auto [fade, shows] : {std::pair{&m_closing, closes()}, std::pair{&m_starting, starts()}}) {
            if (fresh)
                *fade = motion::Fade::holding(shows ? 1 : 0);
            else
                fade->go(shows ? 1 : 0, mono, cardFadeMs);
        }
    }
    placeCards();
    schedule();
    update();
}

void TossGame::schedule()
{
    if (!m_game)
        return;
    const qint64 mono = m_game->clock().monotonicMs();
    if ((m_game->moving(mono) || fading(mono)) && !m_frames.isActive())
        m_frames.start();
    const QDateTime now = m_game->clock().now();
    const QDateTime start = DartsGame::timelineStart(m_game->inventory().hand(now).next, now);
    const qint64 since = start.msecsTo(now);
    m_minute.start(int(60000 - since % 60000));
    if (const auto deadline = m_game->deadline()) {
        // The shown second changes 50 ms before each whole second of the deadline.
        const qint64 left = *deadline - mono;
        qint64 wait = ((left - 50) % 1000 + 1000) % 1000;
        m_second.start(int(wait == 0 ? 1000 : wait));
    } else {
        m_second.stop();
    }
}

void TossGame::placeCards()
{
    if (!m_game)
        return;
    const DartsGame& g = *m_game;
    const bool starting = starts();
    if (!starting && m_start->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_start->setVisible(starting);
    if (starting) {
        const DartsGame::Card card = DartsGame::startCard(*g.duel());
        m_start->setText(m_texts.rendered(*card.button));
        m_start->resize(m_start->sizeHint());
    }
    m_retry->setVisible(g.unreachable());
    m_retry->resize(m_retry->sizeHint());
    update();
}

bool TossGame::closes() const
{
    return m_game->outOfThrows() && m_game->phase() != Phase::flying && !m_game->score();
}

bool TossGame::starts() const
{
    const DartsGame& g = *m_game;
    return !closes() && g.duel() && !g.deadline() && !g.raising() && g.phase() == Phase::ready && !g.score()
           && !g.standing();
}

void TossGame::keep(QPainter& p, Kept& kept, const QString& key, const QRectF& box,
                    const std::function<void(QPainter&)>& draw)
{
    // The picture's corner sits on a device pixel, so it lands where drawing directly would.
    const qreal ratio = std::max<qreal>(p.device() ? p.device()->devicePixelRatioF() : 1, 1);
    const QPointF corner(std::floor(box.left() * ratio) / ratio, std::floor(box.top() * ratio) / ratio);
    const QString full = key + u'|' + QString::number(ratio) + u'|' + QString::number(corner.x()) + u'|'
                         + QString::number(corner.y()) + u'|' + QString::number(box.width()) + u'|'
                         + QString::number(box.height());
    if (full != kept.key) {
        const QSize pixels(int(std::ceil((box.right() - corner.x()) * ratio)), int(std::ceil((box.bottom() - corner.y()) * ratio)));
        kept.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        kept.image.setDevicePixelRatio(ratio);
        kept.image.fill(Qt::transparent);
        QPainter q(&kept.image);
        q.setRenderHints(p.renderHints());
        q.translate(-corner);
        draw(q);
        kept.key = full;
    }
    p.drawImage(corner, kept.image);
}

bool TossGame::fading(qint64 at) const
{
    return m_closing.running(at) || m_starting.running(at);
}

bool TossGame::overHand(QPointF at) const
{
    const QPointF hand = DartsGame::rest + QPointF(m_game->pull().width(), m_game->pull().height());
    return QRectF(hand.x() - 16, hand.y() - 28, 32, 56).contains(at);
}

void TossGame::mousePressEvent(QMouseEvent* event)
{
    if (m_game && !m_game->cantThrow() && m_game->phase() != Phase::flying && overHand(event->position()))
        m_pressed = event->position();
}

TossGame::Corner TossGame::corner(int wind, const QString& still)
{
    const QString strength = wind != 0 ? QString::number(std::abs(wind)) : still;
    const double inner = 12 + 4
                         + (wind != 0 ? textWidth(windArrows(wind), windArrowFont()) + 4 + textWidth(strength, windStrengthFont())
                                      : textWidth(strength, windFont()));
    const QRectF pill(14, 10, inner + 18, 22);
    // The odds button follows the pill, whatever its width, centred on it.
    return {pill, QRectF(pill.right() + 4, pill.center().y() - 12, 24, 24)};
}

void TossGame::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_game)
        return;
    const QPointF at = event->position();
    if (m_pressed && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = at - *m_pressed;
        if (m_dragging || std::hypot(moved.x(), moved.y()) >= 2) {
            m_dragging = true;
            m_game->drag(QSizeF(moved.x(), moved.y()));
        }
        return;
    }
    // The odds button opens the scoring tooltip while the pointer rests on it.
    const QRectF odds = corner(m_game->round().wind, m_texts.rendered(Phrase("still"))).odds;
    m_game->setShowsOdds(m_game->freePlay() && odds.contains(at));
    if (overHand(at) && !m_game->cantThrow())
        setToolTip(m_texts.rendered(Phrase("pull the dart back, aim, let go")));
    else if (m_game->freePlay() && QRectF(14, 40, 110, 22).contains(at))
        setToolTip(m_texts.rendered(Phrase::of(
            "The board's heat: ", m_game->inventory().dartsHeat(), " of ", qint64(5),
            ". Good throws heat it, a bullseye a level and an inner ring half of one; hotter, the wind blows more "
            "often and harder, and the board stands farther off and smaller. A miss cools it, and so does a break.")));
    else
        setToolTip(QString());
}

void TossGame::mouseReleaseEvent(QMouseEvent*)
{
    const bool dragged = std::exchange(m_dragging, false);
    m_pressed.reset();
    if (dragged && m_game)
        m_game->release();
}

QSizeF TossGame::keyPull(double aimDegrees, double length)
{
    // The pull lies opposite the aim: pulled straight down, the dart flies straight up.
    const double radians = aimDegrees * std::numbers::pi / 180;
    return QSizeF(-std::sin(radians) * length, std::cos(radians) * length);
}

bool TossGame::event(QEvent* event)
{
    // Space is the dart's while the board has the keyboard, before any shortcut of the card.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        event->accept();
        return true;
    }
    return ThemedWidget::event(event);
}

void TossGame::pullFromKeys()
{
    if (!m_game || !m_spaceSince)
        return;
    const double held = double(m_game->clock().monotonicMs() - *m_spaceSince) / 1000;
    m_game->drag(keyPull(m_aim, std::min(held * pullPerSecond, DartsGame::fullPull)));
}

void TossGame::keyPressEvent(QKeyEvent* event)
{
    if (!m_game) {
        ThemedWidget::keyPressEvent(event);
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = (event->key() == Qt::Key_Right) != rtl;
        m_aim = std::clamp(m_aim + (right ? aimStep : -aimStep), -widestAim, widestAim);
        if (m_spaceSince)
            pullFromKeys();
        return;
    }
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && !m_spaceSince && !m_game->cantThrow() && m_game->phase() == Phase::ready) {
            m_spaceSince = m_game->clock().monotonicMs();
            m_keyPull.start();
            pullFromKeys();
        }
        return;
    default:
        ThemedWidget::keyPressEvent(event);
    }
}

void TossGame::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spaceSince) {
        pullFromKeys();
        m_spaceSince.reset();
        m_keyPull.stop();
        if (m_game)
            m_game->release();
        return;
    }
    ThemedWidget::keyReleaseEvent(event);
}

void TossGame::focusOutEvent(QFocusEvent* event)
{
    // A pull the keyboard lets go of elsewhere springs back rather than throwing.
    if (m_spaceSince && m_game) {
        m_spaceSince.reset();
        m_keyPull.stop();
        m_game->drag(QSizeF(0, 0));
        m_game->release();
    }
    ThemedWidget::focusOutEvent(event);
}

void TossGame::leaveEvent(QEvent*)
{
    if (m_game)
        m_game->setShowsOdds(false);
}

void TossGame::showEvent(QShowEvent*)
{
    // Coming on screen fetches the board afresh (free play) or reads the duel's running clock.
    if (m_game && m_game->phase() == Phase::ready && !m_game->score())
        m_game->setUp();
}

void TossGame::paintEvent(QPaintEvent*)
{
    if (!m_game)
        return;
    QPainter painter(this);
    paintAt(painter, m_game->clock().monotonicMs(), m_game->clock().now());
}

void TossGame::paintAt(QPainter& p, qint64 at, const QDateTime& now) const
{
    if (!m_game)
        return;
    const DartsGame& g = *m_game;
    const Look look{theme()};
    // Formatting is made only for the layers that write numbers in words; a frame in flight has none.
    const auto fmt = [this] { return Fmt(m_texts.defaults(), m_texts.translations(), m_texts.words()); };
    const auto duel = g.duel();
    const Inventory& wallet = g.inventory();
    const DartsGame::Round round = g.shownRound(at);
    const double scale = DartsGame::boardScale(round.distance);
    const QColor accent = look.role(&Palette::accent);
    const QColor gold = look.fixed(DartsGame::gold);
    const QColor secondary = look.role(&Palette::secondary);
    const QColor tertiary = look.role(&Palette::tertiary);
    const QColor textColor = look.role(&Palette::text);
    const QColor border = look.role(&Palette::border);
    const QColor card = look.role(&Palette::card);
    const QColor track = look.role(&Palette::track);
    const int heat = int(wallet.dartsHeat());
    const QColor flights = g.freePlay() && heat >= 3 ? DartsGame::heatColor(heat) : accent;
    const bool cant = g.cantThrow();
    // What the kept pictures' colours come from: the palette and the appearance.
    QString colours;
    for (const QColor& c : {accent, gold, secondary, tertiary, textColor, border, card, track, look.fixed(Theme::red)})
        colours += QString::number(c.rgba(), 16) + u',';

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(area);

    // 1. The room, drawn once for its colours and pixel ratio: it is the same in every frame.
    {
        const qreal ratio = std::max<qreal>(p.device() ? p.device()->devicePixelRatioF() : 1, 1);
        const QString key = QString::number(accent.rgba()) + u'|' + QString::number(look.role(&Palette::accentSoft).rgba())
                            + u'|' + QString::number(border.rgba()) + u'|' + QString::number(ratio);
        if (key != m_roomKey) {
            m_room = QImage((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            m_room.setDevicePixelRatio(ratio);
            m_room.fill(Qt::transparent);
            QPainter r(&m_room);
            r.setRenderHint(QPainter::Antialiasing);
            QPainterPath clip;
            clip.addRoundedRect(area, 18, 18);
            r.setClipPath(clip);
            drawRoom(r, look);
            m_roomKey = key;
        }
        p.drawImage(area, m_room);
    }

    // 2. The board, wobbling after a dart sticks.
    if (const double shown = g.boardOpacity(at); shown > 0) {
        p.save();
        p.setOpacity(shown);
        p.translate(wobble(g.shake(at), 4), 0);
        const double cx = round.center.x(), cy = round.center.y(), r = round.radius;
        const double f = DartsGame::floorLine(round.distance);
        const QString localeName = m_texts.language().localeIdentifier();
        if (localeName != m_locale.name())
            m_locale = QLocale(localeName);
        const QString distance = m_locale.toString(g.round().distance, 'f', 1) + QStringLiteral(" m");
        const QFont distanceFont = Fonts::ui(11, QFont::DemiBold, Design::monospaced);
        const QPointF distanceAt(cx + std::max(0.5 * r, 22.0) + 18, f - 8);
        const double distanceWidth = textWidth(distance, distanceFont);
        const auto board = [&](QPainter& q) {
            q.setPen(QPen(tertiary, std::max(0.07 * r, 2.0)));
            q.drawLine(QPointF(cx, cy + 0.8 * r), QPointF(cx, f));
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(0, 0, 0, 31));
            q.drawEllipse(QRectF(cx - 0.5 * r, f - 0.07 * r, r, 0.14 * r));
            q.setBrush(QColor::fromRgbF(0.12f, 0.14f, 0.15f));
            q.drawEllipse(round.center, 1.08 * r, 1.08 * r);
            static constexpr double reach[] = {0.12, 0.32, 0.62, 1.0};
            static constexpr int ringPoints[] = {150, 60, 25, 8};
            for (int i = 3; i >= 0; --i) {
                q.setPen(Qt::NoPen);
                q.setBrush(dimmed(look.fixed(DartsGame::ringColor(i)), i % 2 ? 0.85 : 0.95));
                q.drawEllipse(round.center, r * reach[i], r * reach[i]);
                q.setPen(QPen(QColor(255, 255, 255, 204), std::max(0.012 * r, 0.8)));
                q.setBrush(Qt::NoBrush);
                q.drawEllipse(round.center, r * reach[i], r * reach[i]);
            }
            if (r > 70) {
                const QFont font = Fonts::ui(std::max(0.12 * r, 9.0), QFont::Black, Design::rounded);
                for (int i = 1; i <= 3; ++i)
                    centred(q, QPointF(cx, cy - r * (reach[i - 1] + reach[i]) / 2), QString::number(ringPoints[i]), font,
                            Qt::white);
            }
            centred(q, distanceAt, distance, distanceFont, secondary);
        };
        // A still board is kept as a picture; a gliding one is drawn afresh in each frame (its
        // distance reads the new board's at once).
        if (round == g.round()) {
            const QRectF box = QRectF(cx - 1.08 * r, cy - 1.08 * r, 2.16 * r, 2.16 * r)
                                   .united(QRectF(cx - 0.5 * r, cy, r, f + 0.07 * r - cy))
                                   .united(QRectF(distanceAt.x() - distanceWidth / 2, f - 18, distanceWidth, 20))
                                   .adjusted(-3, -3, 3, 3);
            keep(p, m_boardPicture,
                 QString::number(cx) + u'|' + QString::number(cy) + u'|' + QString::number(r) + u'|' + distance + u'|'
                     + colours,
                 box, board);
        } else {
            board(p);
        }
        p.restore();
    }

    // 3. Stuck darts, always in the accent.
    for (const DartsGame::Stuck& s : g.stuck()) {
        const QPointF centre(s.point.x() - std::sin(s.angle) * 23 * scale, s.point.y() + std::cos(s.angle) * 23 * scale);
        dartAt(p, centre, s.angle, scale, accent, 0);
    }

    // 4. The corner: wind, odds, heat.
    {
        const QFont font = windFont();
        const int w = round.wind;
        const QString arrows = windArrows(w);
        const QString strength = w != 0 ? QString::number(std::abs(w)) : m_texts.rendered(Phrase("still"));
        const QFont arrowFont = windArrowFont();
        const QFont mono = windStrengthFont();
        const Corner laidOut = corner(w, strength);
        const QRectF pill = laidOut.wind, odds = laidOut.odds;
        const QColor fg = w == 0 ? tertiary : std::abs(w) <= 3 ? textColor : DartsGame::heatColor(std::abs(w) - 3);
        const double change = g.heatChange(at);
        const int before = int(g.heatFrom());
        const double bounce = g.flameBounce(at);
        const QString key = arrows + u'|' + strength + u'|' + QString::number(g.freePlay()) + u'|'
                            + QString::number(g.showsOdds()) + u'|' + QString::number(heat) + u'|'
                            + QString::number(before) + u'|' + QString::number(change) + u'|' + QString::number(bounce) + u'|'
                            + QString::number(fg.rgba(), 16) + u'|' + colours;
        p.save();
        p.setOpacity(duel ? g.boardOpacity(at) : 1);
        keep(p, m_cornerPicture, key, QRectF(10, 6, std::max(pill.right(), odds.right()) - 6, 56), [&](QPainter& q) {
            capsule(q, pill, dimmed(card, 0.9), border);
            symbol(q, QStringLiteral("wind"), QRectF(pill.left() + 9, pill.center().y() - 6, 12, 12),
                   fg);
            double x = pill.left() + 9 + 16;
            const double mid = pill.center().y();
            const auto run = [&](const QString& t, const QFont& f) {
                q.setFont(f);
                q.setPen(fg);
                const QFontMetricsF m(f);
                q.drawText(QPointF(x, mid + (m.ascent() - m.descent()) / 2), t);
                x += m.horizontalAdvance(t) + 4;
            };
            if (w != 0) {
                run(arrows, arrowFont);
                run(strength, mono);
            } else {
                run(strength, font);
            }
            if (g.freePlay()) {
                symbol(q, QStringLiteral("info.circle"), odds.adjusted(5, 5, -5, -5),
                       g.showsOdds() ? secondary : tertiary);
                // The heat gauge: a new level blends in and bounces the flame once.
                const auto shade = [change, before, heat](auto colourAt) {
                    return change >= 1 ? colourAt(heat) : mixed(colourAt(before), colourAt(heat), change);
                };
                const QRectF gauge(14, 38, 8 + 11 + 5 + 5 * 4 + 4 * 2 + 8, 19);
                capsule(q, gauge, dimmed(card, 0.9), shade([&](int h) {
                            return h >= 4 ? dimmed(DartsGame::heatColor(h), 0.6) : border;
                        }));
                {
                    const double grow = 1 + 0.6 * std::sin(pi * bounce) * (1 - bounce);
                    const QPointF flame(gauge.left() + 8 + 5.5, gauge.center().y());
                    q.save();
                    q.translate(flame);
                    q.scale(grow, grow);
                    symbol(q, QStringLiteral("flame.fill"), QRectF(-5.5, -5.5, 11, 11),
                           shade([&](int h) { return h != 0 ? DartsGame::heatColor(h) : tertiary; }));
                    q.restore();
                }
                for (int i = 1; i <= 5; ++i)
                    capsule(q, QRectF(gauge.left() + 8 + 11 + 5 + (i - 1) * 6, gauge.center().y() - 4.5, 4, 9),
                            shade([&](int h) { return i <= h ? DartsGame::heatColor(i) : track; }), std::nullopt);
            }
        });
        p.restore();
    }

    // 5. The aim guide.
    const QSizeF pull = g.shownPull(at);
    const double pullLength = DartsGame::length(pull);
    const QPointF hand = DartsGame::rest + QPointF(pull.width(), pull.height());
    if (g.phase() == Phase::aiming) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(dimmed(secondary, 0.7), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(151, 324), hand, QPointF(199, 324)}));
        if (pullLength > 8) {
            const QPointF aim = DartsGame::aimDirection(pull);
            const QPointF toBoard = round.center - DartsGame::rest;
            const double reach = std::hypot(toBoard.x(), toBoard.y());
            QPen dashed(dimmed(accent, 0.75), 2, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
            dashed.setDashPattern({2.5, 2.5});
            p.setPen(dashed);
            p.drawLine(DartsGame::rest, DartsGame::rest + reach * aim);
        }
    }

    // 6. The power meter.
    if ((g.phase() == Phase::ready || g.phase() == Phase::aiming) && !cant) {
        const double power = DartsGame::power(pull);
        const QFont mono = Fonts::ui(11, QFont::DemiBold, Design::monospaced);
        const double top = 296 - 62;
        centred(p, QPointF(322, top + 7), fmt().percent(std::lround(power * 100)), mono, textColor);
        const QRectF bar(317, top + 18, 10, 90);
        capsule(p, bar, track, std::nullopt);
        if (power > 0) {
            const QRectF fill(bar.left(), bar.bottom() - power * 90, 10, power * 90);
            QLinearGradient g2(fill.bottomLeft(), fill.topLeft());
            g2.setColorAt(0, accent);
            g2.setColorAt(0.5, gold);
            g2.setColorAt(1, QColor(255, 59, 48, 217));
            p.setPen(Qt::NoPen);
            p.setBrush(g2);
            p.drawRoundedRect(fill, 5, std::min(5.0, fill.height() / 2));
        }
        for (int i = 0; i < 10; ++i)
            p.fillRect(QRectF(bar.left(), bar.top() + 9 * i, 10, 1), QColor(255, 255, 255, 128));
        centred(p, QPointF(322, bar.bottom() + 11), m_texts.rendered(Phrase("power")), Fonts::ui(10.5, QFont::Medium),
                tertiary);
    }

    // 7. The flying dart; 8. the dart in hand.
    if (g.phase() == Phase::flying) {
        const double t = g.flight(at);
        const QPointF spot = bezier(g.from(), g.to(), t);
        const QPointF ahead = bezier(g.from(), g.to(), std::min(t + 0.02, 1.0));
        const double angle = std::atan2(ahead.x() - spot.x(), spot.y() - ahead.y());
        dartAt(p, spot, angle, 1 - t * (1 - scale), g.flyingFree() ? gold : flights, g.freePlay() ? heat : 0);
    } else {
        const QPointF aim = DartsGame::aimDirection(pull);
        const double angle = g.phase() == Phase::aiming ? std::atan2(aim.x(), -aim.y()) : 0;
        const double opacity = g.phase() == Phase::landed ? 0.35 : cant ? 0.2 : 1;
        const QColor own = g.freePlay() && wallet.freeTosses() >= 1 ? gold : flights;
        dartAt(p, hand + QPointF(wobble(g.refused(at), 6), 0), angle, 1, own, g.freePlay() && !cant ? heat : 0,
               opacity);
    }

    // 9. The count chip, top right.
    {
        const QFont mono = Fonts::ui(11, QFont::DemiBold, Design::monospaced);
        if (duel) {
            const bool clockRuns = g.deadline() && (g.phase() == Phase::ready || g.phase() == Phase::aiming);
            const int rounds = DartsGame::drawn(duel->rounds);
            const QString progress = m_texts.rendered(
                Phrase::of(std::min<qint64>(duel->mine.size() + 1, duel->rounds), " of ", qint64(duel->rounds)));
            const QString beyond = DartsGame::beyondDrawn(duel->rounds);
            double width = rounds * 10 + 6 + textWidth(progress, mono) + (beyond.isEmpty() ? 0 : textWidth(beyond, mono) + 3);
            const DartsGame::ClockFace face = clockRuns ? DartsGame::clockFace(*g.deadline() - at,
                                                                               DartsGame::clockSeconds(duel->aimFor))
                                                        : DartsGame::ClockFace{};
            if (clockRuns)
                width += 11 + 5 + 14 + 5 + 40 + 6 + 5 + 6;
            const QRectF chip(350 - 8 - width - 18, 8, width + 18, 30);
            const double fill = std::round(face.fill * 8) / 8;  // an eighth of a point is below a device pixel
            keep(p, m_chipPicture,
                 progress + u'|' + beyond + u'|' + QString::number(rounds) + u'|' + QString::number(duel->mine.size())
                     + u'|' + QString::number(clockRuns) + u'|' + QString::number(face.shown) + u'|'
                     + QString::number(face.urgent) + u'|' + QString::number(fill) + u'|' + colours,
                 chip.adjusted(-2, -2, 2, 2), [&](QPainter& q) {
                capsule(q, chip, dimmed(card, 0.92), border);
                q.setPen(QPen(border, 1));
                double x = chip.left() + 9;
                const double mid = chip.center().y();
                if (clockRuns) {
                    const QColor fg = face.urgent ? look.fixed(Theme::red) : textColor;
                    symbol(q, QStringLiteral("timer"), QRectF(x, mid - 5.5, 11, 11), fg);
                    x += 16;
                    const QFont number = Fonts::ui(12, QFont::Bold, Design::monospaced);
                    q.setFont(number);
                    q.setPen(fg);
                    q.drawText(QRectF(x, mid - 8, 14, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(face.shown));
                    x += 19;
                    capsule(q, QRectF(x, mid - 2, 40, 4), track, std::nullopt);
                    if (fill > 0)
                        capsule(q, QRectF(x, mid - 2, fill, 4), face.urgent ? look.fixed(Theme::red) : accent,
                                std::nullopt);
                    x += 46;
                    capsule(q, QRectF(x + 2, mid - 7, 1, 14), border, std::nullopt);
                    x += 11;
                }
                for (int i = 0; i < rounds; ++i) {
                    chipDart(q, x, mid, accent, i < duel->mine.size() ? 0.3 : 1);
                    x += 10;
                }
                if (!beyond.isEmpty()) {
                    centred(q, QPointF(x + textWidth(beyond, mono) / 2, mid), beyond, mono, secondary);
                    x += textWidth(beyond, mono) + 3;
                }
                centred(q, QPointF(x + 6 + textWidth(progress, mono) / 2, mid), progress, mono, secondary);
            });
        } else {
            const Inventory::Hand handNow = wallet.hand(now);
            const qint64 free = wallet.freeTosses();
            const int golds = DartsGame::drawn(free);
            const QString beyond = DartsGame::beyondDrawn(free);
            double width = 10 * 10 + golds * 10 + (free > 0 ? 5 : 0) + (beyond.isEmpty() ? 0 : textWidth(beyond, mono) + 2);
            const bool refilling = handNow.next.has_value();
            const QRectF chip(350 - 8 - std::max(width, 98.0) - 18, 8, std::max(width, 98.0) + 18, refilling ? 37 : 30);
            const double fill =
                refilling ? std::round(DartsGame::refillFill(now.msecsTo(*handNow.next) / 1000.0) * 8) / 8 : 0;
            keep(p, m_chipPicture,
                 QString::number(free) + u'|' + QString::number(handNow.darts) + u'|' + QString::number(refilling) + u'|'
                     + QString::number(fill) + u'|' + colours,
                 chip.adjusted(-2, -2, 2, 2), [&](QPainter& q) {
                capsule(q, chip, dimmed(card, 0.92), border);
                double x = chip.right() - 9 - width;
                const double mid = chip.top() + 15;
                for (int i = 0; i < golds; ++i) {
                    chipDart(q, x, mid, gold, 1);
                    x += 10;
                }
                if (!beyond.isEmpty()) {
                    centred(q, QPointF(x + textWidth(beyond, mono) / 2, mid), beyond, mono, gold);
                    x += textWidth(beyond, mono) + 2;
                }
                if (free > 0) {
                    capsule(q, QRectF(x + 2, mid - 6, 1, 12), border, std::nullopt);
                    x += 5;
                }
                for (int i = 0; i < 10; ++i) {
                    chipDart(q, x, mid, accent, i < handNow.darts ? 1 : 0.3);
                    x += 10;
                }
                if (refilling) {
                    const QRectF bar(chip.right() - 9 - 98, chip.bottom() - 8, 98, 3);
                    capsule(q, bar, track, std::nullopt);
                    capsule(q, QRectF(bar.left(), bar.top(), fill, 3),
                            accent, std::nullopt);
                }
            });
        }
    }

    // 10. The closing or start card.
    const auto drawCard = [&](const DartsGame::Card& c, QPointF centre, double width, std::optional<QWidget*> button,
                              const QFont& titleFont, const QFont& bodyFont, const QColor& symbolColor) {
        const QString title = m_texts.rendered(c.title);
        const QString body = c.body ? m_texts.rendered(*c.body) : QString();
        const double inner = width > 0 ? width : std::max({textWidth(title, titleFont), 250.0});
        const double bodyHeight = body.isEmpty() ? 0 : wrappedHeight(body, bodyFont, inner);
        const double buttonHeight = button ? (*button)->sizeHint().height() + 2 : 0;
        const double titleHeight = QFontMetricsF(titleFont).height();
        const double height = 22 + 8 + titleHeight + (body.isEmpty() ? 0 : 8 + bodyHeight) + (button ? 8 + buttonHeight : 0);
        const QRectF box(centre.x() - inner / 2 - 22, centre.y() - height / 2 - 16, inner + 44, height + 32);
        cardShape(p, box, look, true);
        double y = box.top() + 16;
        symbol(p, c.symbol, QRectF(centre.x() - 11, y, 22, 22), symbolColor);
        y += 30;
        centred(p, QPointF(centre.x(), y + titleHeight / 2), title, titleFont, textColor);
        y += titleHeight + 8;
        if (!body.isEmpty()) {
            wrapped(p, QRectF(centre.x() - inner / 2, y, inner, bodyHeight), body, bodyFont, secondary, Qt::AlignHCenter);
            y += bodyHeight + 8;
        }
        return y + 2;
    };
    if (const double shown = m_closing.at(at); shown > 0) {
        p.save();
        p.setOpacity(shown);
        const DartsGame::Card c =
            duel ? DartsGame::allThrownCard(*duel)
                 : DartsGame::closedCard(wallet.dartsDayDone(),
                                         DartsGame::waitMinutes(
                                             now.msecsTo(wallet.hand(now).next.value_or(now)) / 1000.0),
                                         fmt());
        drawCard(c, QPointF(175, 200), 0, std::nullopt, Fonts::ui(17, QFont::Bold, Design::rounded),
                 duel ? Fonts::ui(13, QFont::DemiBold, Design::monospaced) : Fonts::ui(12.5),
                 duel ? accent : secondary);
        p.restore();
    }
    if (const double shown = m_starting.at(at); shown > 0 && duel) {
        p.save();
        p.setOpacity(shown);
        const double y = drawCard(DartsGame::startCard(*duel), QPointF(175, 190), 230, m_start,
                                  Fonts::ui(17, QFont::Bold, Design::rounded), Fonts::ui(12), accent);
        m_start->move(int(175 - m_start->width() / 2.0), int(y));
        p.restore();
    }

    // 11. The away card.
    if (g.unreachable()) {
        const QFont font = Fonts::ui(15, QFont::Bold, Design::rounded);
        const QString text = m_texts.rendered(Phrase("Can't reach the board right now"));
        const double inner = std::max(textWidth(text, font), double(m_retry->sizeHint().width()));
        const double height = 20 + 8 + QFontMetricsF(font).height() + 8 + m_retry->sizeHint().height();
        const QRectF box(175 - inner / 2 - 22, 200 - height / 2 - 16, inner + 44, height + 32);
        cardShape(p, box, look, false);
        symbol(p, QStringLiteral("wifi.slash"), QRectF(165, box.top() + 16, 20, 20), secondary);
        centred(p, QPointF(175, box.top() + 16 + 28 + QFontMetricsF(font).height() / 2), text, font, textColor);
        m_retry->move(int(175 - m_retry->width() / 2.0),
                                               int(box.bottom() - 16 - m_retry->sizeHint().height()));
    }

    // 12. The pop-up: it springs in growing from 0.4 and leaves through the top edge, fading out.
    const auto popup = [&](const DartsGame::Score* score, double opacity, double grow, double gone) {
        const QPointF centre = DartsGame::popupCentre(*score);
        const QFont big = Fonts::ui(22, QFont::Black, Design::rounded);
        const QFont pillFont = Fonts::ui(11.5, QFont::Black, Design::rounded);
        std::vector<std::function<double(double)>> lines;  // each draws at a top y, gives its height
        const QString points = DartsGame::pointsText(score->points);
        lines.push_back([&](double top) {
            const double h = QFontMetricsF(big).height();
            centred(p, QPointF(centre.x(), top + h / 2 + 1), points, big, QColor(0, 0, 0, 51));
            centred(p, QPointF(centre.x(), top + h / 2), points, big, score->points >= 25 ? gold : secondary);
            return h;
        });
        const auto pillLine = [&](const QString& text, const QFont& font, const QColor& fg, const QColor& fill,
                                  std::optional<QColor> stroke, const QString& icon) {
            lines.push_back([&, text, font, fg, fill, stroke, icon](double top) {
                const double iconWidth = icon.isEmpty() ? 0 : 14;
                const double w = textWidth(text, font) + 16 + iconWidth;
                const double h = QFontMetricsF(font).height() + 6;
                const QRectF r(centre.x() - w / 2, top, w, h);
                capsule(p, r, fill, stroke);
                if (!icon.isEmpty())
                    symbol(p, icon, QRectF(r.left() + 8, r.center().y() - 5, 10, 10), fg);
                centred(p, QPointF(r.center().x() + iconWidth / 2, r.center().y()), text, font, fg);
                return h;
            });
        };
        if (score->freeWon)
            pillLine(m_texts.rendered(Phrase("+1 free throw")), pillFont, Qt::white, gold, std::nullopt, QString());
        else if (score->freeSpent)
            pillLine(m_texts.rendered(Phrase::of("today's ", qint64(DartsGame::freeADay), " free throws are won")),
                     Fonts::ui(11, QFont::Bold, Design::rounded), secondary, dimmed(card, 0.95), border, QString());
        if (score->heat) {
            const DartsGame::Card note = DartsGame::heatNote(*score->heat);
            const bool up = score->heat->up;
            pillLine(m_texts.rendered(note.title), Fonts::ui(11, QFont::Black, Design::rounded), up ? Qt::white : secondary,
                     up ? DartsGame::heatColor(score->heat->level) : dimmed(card, 0.95),
                     up ? std::nullopt : std::optional(border), note.symbol);
        }
        double total = QFontMetricsF(big).height() + (lines.size() - 1) * (QFontMetricsF(pillFont).height() + 6 + 3);
        p.save();
        p.setOpacity(std::clamp(opacity, 0.0, 1.0));
        p.translate(centre + QPointF(0, -gone * (centre.y() + total / 2)));
        p.scale(grow, grow);
        p.translate(-centre);
        double top = centre.y() - total / 2;
        for (const auto& line : lines)
            top += line(top) + 3;
        p.restore();
    };
    if (const auto& left = g.leavingScore(); left && g.leaving(at) < 1)
        popup(&*left, 1 - g.leaving(at), 1, g.leaving(at));
    if (const auto& score = g.score()) {
        const double in = g.popIn(at);
        popup(&*score, in, 0.4 + 0.6 * in, 0);
    }

    // 13. The line under the board, fading in and out.
    const auto feedbackPill = [&](const QString& feedback, double opacity) {
        if (opacity <= 0)
            return;
        p.save();
        p.setOpacity(opacity);
        const QFont font = Fonts::ui(12, QFont::DemiBold);
        const double w = textWidth(feedback, font) + 20;
        const double h = QFontMetricsF(font).height() + 8;
        const QRectF r(175 - w / 2, 296 - h / 2, w, h);
        capsule(p, r, dimmed(card, 0.92), border);
        centred(p, r.center(), feedback, font, secondary);
        p.restore();
    };
    if (const auto& gone = g.fadingFeedback())
        feedbackPill(*gone, g.fadingFeedbackOpacity(at));
    if (const auto& feedback = g.feedback())
        feedbackPill(*feedback, g.feedbackOpacity(at));

    // 14. The scoring tooltip, fading in and out.
    if (const double odds = g.oddsOpacity(at); odds > 0) {
        p.setOpacity(odds);
        const QFont titleFont = Fonts::ui(13, QFont::DemiBold);
        const QFont small = Fonts::ui(12, QFont::Medium);
        const QFont row = Fonts::ui(12);
        const QFont rowMono = Fonts::ui(12, QFont::Medium, Design::monospaced);
        const QFont line = Fonts::ui(12, QFont::DemiBold);
        const QFont rules = Fonts::ui(11);
        const QString freeLine = m_texts.rendered(Phrase::of("Bullseye: a free throw too, ", qint64(DartsGame::freeADay),
                                                             " a day · ", wallet.freeWonToday(), "/",
                                                             qint64(DartsGame::freeADay), " today"));
        const QString heatLine = m_texts.rendered(Phrase(
            "Good throws heat the board, and a hotter one's harder: more wind, farther, smaller. Misses and breaks cool it."));
        const QString rulesText = m_texts.rendered(Phrase::of(
            "Where it goes is down to you: the way you pull aims it, how hard has to suit the distance (too soft drops "
            "short, too hard flies high), and wind carries it its way. Luck only adds a wobble of a couple of points. A "
            "dart comes back every hour, up to ",
            qint64(Inventory::fullHand), " in hand. Darts win up to ", fmt().integer(DartsGame::dayCap),
            " a day past what they cost; then the board's shut till tomorrow."));
        const QList<Phrase> names{Phrase("Bullseye"), Phrase("Inner ring"), Phrase("Middle ring"), Phrase("Outer ring")};
        static constexpr int ringPoints[] = {150, 60, 25, 8};
        const double width = 250;
        const double rowH = QFontMetricsF(row).height();
        const double freeH = wrappedHeight(freeLine, line, width - 16);
        const double heatH = wrappedHeight(heatLine, line, width - 16);
        const double rulesH = wrappedHeight(rulesText, rules, width);
        const double height = QFontMetricsF(titleFont).height() + 6 + 5 * rowH + 4 * 3 + 6 + freeH + 6 + heatH + 6 + rulesH;
        const QRectF box(12, 40, width + 28, height + 24);
        cardShape(p, box, look, true);
        double y = box.top() + 12;
        const double left = box.left() + 14;
        p.setFont(titleFont);
        p.setPen(textColor);
        p.drawText(QRectF(left, y, width, QFontMetricsF(titleFont).height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m_texts.rendered(Phrase("The board")));
        p.setFont(small);
        p.setPen(secondary);
        p.drawText(QRectF(left, y, width, QFontMetricsF(titleFont).height()), Qt::AlignRight | Qt::AlignVCenter,
                   m_texts.rendered(Phrase::of(qint64(Inventory::tossPrice), " a throw")));
        y += QFontMetricsF(titleFont).height() + 6;
        double nameWidth = textWidth(m_texts.rendered(Phrase("Off the rings")), row);
        for (const Phrase& name : names)
            nameWidth = std::max(nameWidth, textWidth(m_texts.rendered(name), row));
        const double pointsRight = left + nameWidth + 18 + textWidth(QStringLiteral("+150"), rowMono);
        for (int i = 0; i <= 4; ++i) {
            const QRectF cell(left, y, width, rowH);
            p.setFont(row);
            p.setPen(i < 4 ? look.fixed(DartsGame::ringColor(i)) : tertiary);
            p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                       m_texts.rendered(i < 4 ? names[i] : Phrase("Off the rings")));
            p.setFont(rowMono);
            p.setPen(i < 4 ? textColor : tertiary);
            p.drawText(QRectF(left, y, pointsRight - left, rowH), Qt::AlignRight | Qt::AlignVCenter,
                       i < 4 ? QStringLiteral("+") + QString::number(ringPoints[i]) : QStringLiteral("0"));
            y += rowH + 3;
        }
        y += 3;
        symbol(p, QStringLiteral("gift.fill"), QRectF(left, y + 2, 12, 12), gold);
        wrapped(p, QRectF(left + 16, y, width - 16, freeH), freeLine, line, gold, Qt::AlignLeft);
        y += freeH + 6;
        symbol(p, QStringLiteral("flame.fill"), QRectF(left, y + 2, 12, 12),
               DartsGame::heatColor(3));
        wrapped(p, QRectF(left + 16, y, width - 16, heatH), heatLine, line, DartsGame::heatColor(3), Qt::AlignLeft);
        y += heatH + 6;
        wrapped(p, QRectF(left, y, width, rulesH), rulesText, rules, tertiary, Qt::AlignLeft);
    }
    p.restore();
}
