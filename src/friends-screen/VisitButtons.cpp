#include "friends-screen/VisitButtons.h"

#include "friends-screen/ScreenParts.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QPainter>

#include <cmath>

namespace {

HiBack::Services hiBackServices(const ScreenServices& s)
{
    return {.friends = s.friends,
            .sending = s.sending,
            .account = s.account,
            .texts = s.texts,
            .defaults = s.defaults,
            .clock = s.clock,
            .sound = s.sound,
            .acts = s.acts,
            .modals = s.modals};
}

const QString replyIcon = QStringLiteral("arrowshape.turn.up.left.fill");
constexpr qreal roundSide = 22;
constexpr qreal pillIcon = 9, pillGap = 4, pillPadX = 8, pillPadY = 3.5;

QFont pillFont()
{
    return Fonts::ui(11, QFont::DemiBold);
}

// A circle of `side` with a 1-point ring drawn inside it.
void paintDisc(QPainter& painter, qreal side, const QColor& fill, const QColor& ring)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.setPen(QPen(ring, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
}

bool insideCircle(const QPoint& pos, qreal side)
{
    const QPointF d = QPointF(pos) - QPointF(side / 2, side / 2);
    return std::hypot(d.x(), d.y()) <= side / 2;
}

} // namespace

// ---- ReplyPill

ReplyPill::ReplyPill(const ScreenServices& s, const friendsrecords::Visit& visit, bool compact, bool round, QWidget* parent)
    : QAbstractButton(parent), m_theme(s.theme), m_model(new HiBack(hiBackServices(s), visit, this)),
      m_round(round), m_sound(Chime::tap, s.sound), m_press(new PressMotion(this))
{
    m_label = m_model->label(compact);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(ToolTip::plain(m_model->helpText()));
    setAccessibleName(m_model->label(false));
    setFixedSize(sizeHint());
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, m_model, &HiBack::send);
    connect(m_model, &HiBack::sendingChanged, this, [this](bool sending) { setEnabled(!sending); });
    connect(m_model, &HiBack::answered, this, &ReplyPill::answered);
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize ReplyPill::sizeHint() const
{
    if (m_round)
        return {int(roundSide), int(roundSide)};
    const QFont font = pillFont();
    const qreal width = pillPadX + pillIcon + pillGap + TextFit::width(font, m_label) + pillPadX;
    const qreal height = std::max(pillIcon, TextFit::lineHeight(font)) + 2 * pillPadY;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

bool ReplyPill::hitButton(const QPoint& pos) const
{
    return m_round ? insideCircle(pos, roundSide) : ContinuousCorners::capsule(rect()).contains(pos);
}

void ReplyPill::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    const QColor accent = m_theme.color(palette.accent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const QColor fill = m_press->darkened(m_theme.color(palette.accentSoft));
    QColor ring = accent;
    const qreal ratio = devicePixelRatioF();
    if (m_round) {
        ring.setAlphaF(0.35);
        paintDisc(painter, roundSide, fill, ring);
        const qreal glyph = 8.5;
        painter.drawImage(QRectF((roundSide - glyph) / 2, (roundSide - glyph) / 2, glyph, glyph),
                          Icons::render(replyIcon, QSizeF(glyph, glyph), accent, ratio));
        return;
    }
    ring.setAlphaF(0.30);
    painter.fillPath(ContinuousCorners::capsule(rect()), fill);
    painter.setPen(QPen(ring, 1));
    painter.drawPath(ContinuousCorners::insideCapsuleStroke(rect()));
    const qreal mid = height() / 2.0;
    painter.drawImage(QRectF(pillPadX, mid - pillIcon / 2, pillIcon, pillIcon),
                      Icons::render(replyIcon, QSizeF(pillIcon, pillIcon), accent, ratio));
    painter.setPen(accent);
    const qreal textLeft = pillPadX + pillIcon + pillGap;
    TextFit::draw(painter, QRectF(textLeft, 0, width() - textLeft - pillPadX, height()), m_label, pillFont());
}

// ---- ReplayButton

ReplayButton::ReplayButton(const ScreenServices& s, const friendsrecords::Visit& visit, QWidget* parent)
    : QAbstractButton(parent), m_theme(s.theme), m_model(new VisitReplay(s.visits, s.later, visit, this)),
      m_sound(Chime::tap, s.sound), m_press(new PressMotion(this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    const QString help = s.texts.rendered(Phrase("watch it again"));
    setToolTip(ToolTip::plain(help));
    setAccessibleName(help);
    setFixedSize(sizeHint());
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, m_model, &VisitReplay::replay);
    connect(m_model, &VisitReplay::playingChanged, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

bool ReplayButton::hitButton(const QPoint& pos) const
{
    return insideCircle(pos, roundSide);
}

void ReplayButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    paintDisc(painter, roundSide, m_press->darkened(m_theme.color(palette.card)), m_theme.color(palette.border));
    const qreal glyph = 8.5;
    painter.drawImage(QRectF((roundSide - glyph) / 2, (roundSide - glyph) / 2, glyph, glyph),
                      Icons::render(m_model->symbol(), QSizeF(glyph, glyph), m_theme.color(palette.text),
                                    devicePixelRatioF()));
}
