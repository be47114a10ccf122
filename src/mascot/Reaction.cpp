#include "mascot/Reaction.h"

#include "platform/Clock.h"

#include <algorithm>
#include <iterator>
#include <utility>

void Reaction::keep(const QString& line)
{
    m_kept = line;
    m_keptAt = m_clock.now();
}

std::optional<QString> Reaction::take(double within)
{
    auto kept = std::exchange(m_kept, std::nullopt);
    if (!kept || m_keptAt.msecsTo(m_clock.now()) >= qint64(within * 1000))
        return std::nullopt;
    return kept;
}

QDate Reaction::today() const
{
    return m_clock.now().date();
}

void Reaction::noteOpened()
{
    if (m_openedOn != today()) {
        m_openedOn = today();
        m_opened = 0;
        m_toldMilestone = 0;
    }
    ++m_opened;
}

int Reaction::openedToday() const
{
    return m_openedOn == today() ? m_opened : 0;
}

std::optional<int> Reaction::openedMilestone()
{
    const int count = openedToday();
    if (count == m_toldMilestone || std::find(std::begin(milestones), std::end(milestones), count) == std::end(milestones))
        return std::nullopt;
    m_toldMilestone = count;
    return count;
}

QString Reaction::openedAgain(int) const { return {}; }
std::optional<QString> Reaction::greeting(const QDateTime&) { return std::nullopt; }
std::optional<QString> Reaction::heard(const SoundWatch::News&, const KeyStore&, const MascotState&, const QDateTime&)
{
    return std::nullopt;
}
std::optional<QString> Reaction::lid(const LidWatch::News&, MascotCharacter, const KeyStore&, const MascotState&,
                                     const QDateTime&)
{
    return std::nullopt;
}
QString Reaction::pokedALot(int) const { return {}; }
QString Reaction::whispered(bool) const { return {}; }
