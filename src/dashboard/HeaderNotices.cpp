#include "dashboard/HeaderNotices.h"

#include "economy/Payout.h"

QString HeaderNotices::status(const MascotState& state, const QString& name, const QDateTime& now,
                              std::optional<int> bedtime)
{
    return Nudge::status(state, name, now, bedtime, m_voice);
}

QString HeaderNotices::rested(const QString& name, int hours)
{
    return body(Nudge::Rested{hours}, name);
}

QString HeaderNotices::dimmed(const QString& name, const ScreenDimmer::Report& note)
{
    return body(Nudge::Dimmed{note.from, note.to}, name);
}

QString HeaderNotices::softened(const QString& name, int count)
{
    return body(Nudge::Softened{count}, name);
}

QString HeaderNotices::points(const QString& name, const Payout& payout)
{
    return body(Nudge::Points{payout.amount, payout.keys, payout.isWelcome, payout.interest.value_or(0),
                              payout.bonus.value_or(0), payout.days.value_or(1)},
                name);
}
