#include "friends-screen/VisitButtons.h"

#include "friends-screen/ScreenParts.h"
#include "ui/ContinuousCorners.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"
#include "ui/ToolTip.h"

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

bool insideCircle(const QPoint& pos, qreal side)
{
    const QPointF d = QPointF(pos) - QPointF(side / 2, side / 2);
    return std::hypot(d.x(), d.y()) <= side / 2;
}

} // namespace

// ---- ReplyPill

ReplyPill::ReplyPill(const ScreenServices& s, const friendsrecords::Visit& visit, bool compact, bool round, QWidget* parent)
    : QPushButton(parent), m_model(new HiBack(hiBackServices(s), visit, this)), m_round(round),
      m_sound(Chime::tap, s.sound), m_press(new PressMotion(this))
{
    KitStyle::dress(this, s.theme, round ? KitStyle::Kind::softDisc : KitStyle::Kind::softPill);
    KitStyle::setSymbol(this, replyIcon);
    if (!round)
        setText(m_model->label(compact));
    setCursor(Qt::PointingHandCursor);
    setToolTip(ToolTip::plain(m_model->helpText()));
    setAccessibleName(m_model->label(false));
    setFixedSize(sizeHint());
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, m_model, &HiBack::send);
    connect(m_model, &HiBack::sendingChanged, this, [this](bool sending) { setEnabled(!sending); });
    connect(m_model, &HiBack::answered, this, &ReplyPill::answered);
}

QSize ReplyPill::sizeHint() const
{
    if (m_round)
        return {KitStyle::discSide, KitStyle::discSide};
    return KitStyle::softPillSize(text());
}

bool ReplyPill::hitButton(const QPoint& pos) const
{
    return m_round ? insideCircle(pos, KitStyle::discSide) : ContinuousCorners::capsule(rect()).contains(pos);
}

// ---- ReplayButton

ReplayButton::ReplayButton(const ScreenServices& s, const friendsrecords::Visit& visit, QWidget* parent)
    : QPushButton(parent), m_model(new VisitReplay(s.visits, s.later, visit, this)), m_sound(Chime::tap, s.sound),
      m_press(new PressMotion(this))
{
    KitStyle::dress(this, s.theme, KitStyle::Kind::smallDisc);
    KitStyle::setSymbol(this, m_model->symbol());
    setCursor(Qt::PointingHandCursor);
    const QString help = s.texts.rendered(Phrase("watch it again"));
    setToolTip(ToolTip::plain(help));
    setAccessibleName(help);
    setFixedSize(sizeHint());
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, m_model, &VisitReplay::replay);
    connect(m_model, &VisitReplay::playingChanged, this, [this] { KitStyle::setSymbol(this, m_model->symbol()); });
}

QSize ReplayButton::sizeHint() const
{
    return {KitStyle::discSide, KitStyle::discSide};
}

bool ReplayButton::hitButton(const QPoint& pos) const
{
    return insideCircle(pos, KitStyle::discSide);
}
