#include "games/PeekingMotion.h"

#include "ui/Motion.h"

namespace {

QRectF peekRectPlus(const QRectF& a, const QRectF& b, double k)
{
    return {a.x() + b.x() * k, a.y() + b.y() * k, a.width() + b.width() * k, a.height() + b.height() * k};
}

// `base` moved by `k` times `offset`, component by component.
Peeking::Pose peekShifted(const Peeking::Pose& base, const Peeking::Pose& offset, double k)
{
    return {peekRectPlus(base.square, offset.square, k), peekRectPlus(base.visible, offset.visible, k),
            base.tilt + offset.tilt * k};
}

Peeking::Pose peekDifference(const Peeking::Pose& a, const Peeking::Pose& b)
{
    return peekShifted(a, b, -1);
}

} // namespace

PeekingMotion::PeekingMotion(std::function<void()> changed, QObject* parent)
    : QObject(parent), m_changed(std::move(changed)),
      m_presence(new MovingValue(0, [this] { m_changed(); }, this)),
      m_move(new MovingValue(1, [this] { m_changed(); }, this)),
      m_bubble(new MovingValue(0, [this] { m_changed(); }, this))
{
    for (MovingValue* value : {m_presence, m_move, m_bubble})
        connect(value, &QAbstractAnimation::finished, this, &PeekingMotion::settled);
}

void PeekingMotion::follow(const std::optional<Shown>& next, const Motion& motion)
{
    if (next == m_shown)
        return;  // nothing new to show: a move under way goes on
    const std::optional<Drawn> now = drawn();
    if (!next) {
        if (m_shown && now) {
            // Off it goes, as it stands.
            m_leaving = now;
            m_shown.reset();
            m_presence->moveTo(0, motion);
        }
    } else if (!m_shown) {
        // In it comes, bubble and all, from as far as a figure still leaving had gone.
        m_leaving.reset();
        m_leavingLine.reset();
        m_shown = next;
        m_offset = {};
        m_move->moveTo(1, Motion::instant());
        m_bubble->moveTo(1, Motion::instant());
        m_presence->moveTo(1, motion);
    } else {
        const std::optional<QString> before = m_shown->line;
        m_shown = next;
        m_offset = now ? peekDifference(now->pose, Peeking::pose(next->figure)) : Peeking::Pose{};
        if (m_offset != Peeking::Pose{}) {
            m_move->moveTo(0, Motion::instant());
            m_move->moveTo(1, motion);
        }
        if (!before && next->line) {
            m_leavingLine.reset();
            m_bubble->moveTo(0, Motion::instant());
            m_bubble->moveTo(1, motion);
        } else if (before && !next->line) {
            m_leavingLine = before;
            m_bubble->moveTo(0, motion);
        }
        m_presence->moveTo(1, motion);  // a figure still coming in goes on coming
    }
    settled();
    m_changed();
}

void PeekingMotion::carry(const std::optional<Shown>& next)
{
    if (!next || !m_shown) {
        // Out of sight, or into sight, at once.
        m_leaving.reset();
        m_leavingLine.reset();
        m_offset = {};
        m_move->moveTo(1, Motion::instant());
        m_presence->moveTo(next ? 1 : 0, Motion::instant());
        m_bubble->moveTo(next && next->line ? 1 : 0, Motion::instant());
    }
    m_shown = next;
    m_changed();
}

std::optional<PeekingMotion::Drawn> PeekingMotion::drawn() const
{
    if (!m_shown) {
        if (!m_leaving)
            return std::nullopt;
        Drawn leaving = *m_leaving;
        leaving.figure = Peeking::figureIn(m_presence->value());
        return leaving;
    }
    const Peeking::Figure& figure = m_shown->figure;
    Drawn now{*m_shown,
              peekShifted(Peeking::pose(figure), m_offset, 1 - m_move->value()),
              Peeking::figureIn(m_presence->value()),
              m_shown->line ? m_shown->line : m_leavingLine,
              Peeking::bubbleIn(m_bubble->value()),
              Peeking::onRight(figure)};
    return now;
}

bool PeekingMotion::moving() const
{
    for (const MovingValue* value : {m_presence, m_move, m_bubble})
        if (value->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

void PeekingMotion::settled()
{
    // What has gone all the way out is forgotten.
    bool dropped = false;
    if (m_leaving && m_presence->state() != QAbstractAnimation::Running && m_presence->value() <= 0) {
        m_leaving.reset();
        dropped = true;
    }
    if (m_leavingLine && m_bubble->state() != QAbstractAnimation::Running && m_bubble->value() <= 0) {
        m_leavingLine.reset();
        dropped = true;
    }
    if (dropped)
        m_changed();
}
