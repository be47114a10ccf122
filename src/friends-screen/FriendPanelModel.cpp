#include "friends-screen/FriendPanelModel.h"

#include "friends-screen/StatsSeen.h"
#include "games/Duels.h"
#include "games/HideAndSeek.h"

namespace {

bool revealsDarts(const HideAndSeek* seek)
{
    return seek && seek->revealing() && seek->revealing()->nook == HideAndSeek::Nook::friendDarts;
}

} // namespace

FriendPanelModel::FriendPanelModel(Services services, FriendPanelState& state, QObject* parent)
    : QObject(parent), s(services), m_state(state), m_tab(state.tab()), m_revealsDarts(revealsDarts(services.seek))
{
    if (s.seek)
        connect(s.seek, &HideAndSeek::changed, this, &FriendPanelModel::followSeek);
    if (s.duels)
        connect(s.duels, &Duels::changed, this, &FriendPanelModel::changed);
    connect(&m_state, &FriendPanelState::changed, this, [this] {
        if (m_state.tab() != m_tab) {
            m_tab = m_state.tab();
            markLooked();
        }
        emit changed();
    });
}

void FriendPanelModel::setPerson(const friendsrecords::Person& person)
{
    const bool another = m_person && m_person->id != person.id;
    const bool first = !m_person;
    m_person = person;
    if (another && !(m_state.tab() == Tab::send && m_state.drafting()))
        m_state.setTab(Tab::day);
    if (first || another)
        markLooked();
    emit changed();
}

void FriendPanelModel::appeared()
{
    if (revealsDarts(s.seek))
        m_state.setTab(Tab::darts);
}

// Only a change to the darts nook moves the tab: while it stays revealed, the user may leave.
void FriendPanelModel::followSeek()
{
    const bool now = revealsDarts(s.seek);
    if (now && !m_revealsDarts)
        m_state.setTab(Tab::darts);
    m_revealsDarts = now;
}

void FriendPanelModel::markLooked()
{
    if (m_person && m_state.tab() == Tab::day)
        StatsSeen::mark(m_person->id, s.defaults, s.clock);
}

bool FriendPanelModel::statsDot() const
{
    return m_person && m_state.tab() != Tab::day && StatsSeen::isNew(*m_person, s.defaults, s.clock);
}

std::optional<duelrecords::Duel> FriendPanelModel::dartsBadge() const
{
    if (!m_person || !s.duels || m_state.tab() == Tab::darts)
        return std::nullopt;
    std::optional<duelrecords::Duel> duel = s.duels->duelWith(m_person->id);
    if (!duel || !duel->yourMove())
        return std::nullopt;
    return duel;
}
