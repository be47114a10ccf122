#include "app/Reminders.h"

#include "platform/ReferenceDate.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"

std::optional<Nudge> Reminders::breakRule(double level, double idle, const QDateTime& now, const QTimeZone& zone,
                                          bool enabled, int breakMinutes)
{
    if (level < 0.5 && m_lastBreakLevel) {
        m_lastBreakLevel.reset();
        persist();
    }
    const QDate today = now.toTimeZone(zone).date();
    m_breaksSent.removeIf([&](const QDateTime& d) { return d.toTimeZone(zone).date() != today; });
    const bool recent = !m_breaksSent.isEmpty() && m_breaksSent.last().secsTo(now) < breakSpacing;
    if (!enabled || idle >= 5 || recent || m_breaksSent.size() >= breaksPerDay || level < 1.0
        || (m_lastBreakLevel && *m_lastBreakLevel + 0.5 > level))
        return std::nullopt;
    m_lastBreakLevel = level;
    m_breaksSent.append(now);
    persist();
    return Nudge(Nudge::BreakDue{level, int(level * breakMinutes)});
}

std::optional<Nudge> Reminders::bedtimeRule(double level, double idle, const QDateTime& now, bool enabled,
                                            const std::function<std::optional<int>()>& pastBedtime,
                                            std::optional<int> usualBedtime)
{
    if (!enabled || idle >= 5 || level < 0.75)
        return std::nullopt;
    const auto past = pastBedtime();
    if (!past || *past < 30)
        return std::nullopt;
    if (m_lastBedtime && m_lastBedtime->secsTo(now) < bedtimeSpacing)
        return std::nullopt;
    if (!m_breaksSent.isEmpty() && m_breaksSent.last().secsTo(now) < 900)
        return std::nullopt;
    m_lastBedtime = now;
    m_defaults.set(platform::keys::lastBedtimeNudge, now);
    return Nudge(Nudge::Bedtime{level, now, usualBedtime});
}

std::optional<Nudge> Reminders::eyeRule(const QDateTime& now, const QDateTime& sessionStart, platform::Random& random,
                                        const std::function<MascotState::Mood()>& mood)
{
    const bool breakRecent = !m_breaksSent.isEmpty() && m_breaksSent.last().secsTo(now) < 600;
    if (!m_defaults.get(platform::keys::eyeReminders))
        return std::nullopt;
    const QDateTime reference = m_lastEye.value_or(sessionStart);
    if (reference.secsTo(now) < eyeInterval)
        return std::nullopt;
    m_lastEye = now;
    if (breakRecent || !random.chance(eyeChance))
        return std::nullopt;
    return Nudge(Nudge::Eyes{mood ? mood() : MascotState::Mood::calm});
}

void Reminders::restore()
{
    m_lastBedtime = m_defaults.find(platform::keys::lastBedtimeNudge);
    m_breaksSent.clear();
    if (const auto list = m_defaults.find(platform::keys::breakRemindersSent)) {
        for (const QVariant& item : *list) {
            const auto type = platform::Defaults::typeOf(item);
            if (type != platform::Defaults::Type::Double && type != platform::Defaults::Type::Integer) {
                m_breaksSent.clear();
                break;
            }
            m_breaksSent.append(ReferenceDate::date(item.toDouble()));
        }
    }
    m_lastBreakLevel = m_defaults.find(platform::keys::lastBreakReminderLevel);
}

void Reminders::persist()
{
    QVariantList sent;
    for (const QDateTime& d : m_breaksSent)
        sent.append(ReferenceDate::seconds(d));
    m_defaults.set(platform::keys::breakRemindersSent, sent);
    if (m_lastBreakLevel)
        m_defaults.set(platform::keys::lastBreakReminderLevel, *m_lastBreakLevel);
    else
        m_defaults.remove(platform::keys::lastBreakReminderLevel);
}
