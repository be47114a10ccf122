#include "mascot/MascotFeelings.h"

#include "mascot/MascotMemory.h"
#include "mascot/StoredRecord.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/ReferenceDate.h"

#include <algorithm>
#include <cmath>

namespace {

const QString feelingsKey = QStringLiteral("mascotFeelings");
const std::array<std::pair<const char*, std::optional<QDateTime> MascotFeelings::Saved::*>, 4> optionalDates{{
    {"lastTap", &MascotFeelings::Saved::lastTap},
    {"forgivenAt", &MascotFeelings::Saved::forgivenAt},
    {"unmutedAt", &MascotFeelings::Saved::unmutedAt},
    {"walkDealAt", &MascotFeelings::Saved::walkDealAt},
}};

double feltSeconds(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

MascotFeelings::MascotFeelings(const platform::Clock& clock, platform::Defaults& defaults, MascotMemory& memory,
                               QObject* parent)
    : QObject(parent), m_defaults(defaults), m_memory(memory)
{
    m_saved.at = clock.now();
    if (const auto object = StoredRecord::read(defaults, feelingsKey, clock)) {
        if (const auto saved = decode(*object))
            m_saved = *saved;
        else
            qWarning().noquote() << QStringLiteral("Vantel: %1 lacks a required value; starting afresh").arg(feelingsKey);
    }
}

MascotFeelings::Saved MascotFeelings::decayed(const QDateTime& at) const
{
    Saved saved = m_saved;
    const double elapsed = std::max(0.0, feltSeconds(m_saved.at, at));  // a clock set back adds nothing
    saved.hurt = m_saved.hurt * std::exp2(-elapsed / hurtHalfLife);
    saved.warmth = 0.5 + (m_saved.warmth - 0.5) * std::exp2(-elapsed / warmthHalfLife);
    saved.at = at;
    return saved;
}

void MascotFeelings::change(const QDateTime& now, const std::function<void(Saved&)>& body)
{
    m_saved = decayed(now);
    body(m_saved);
    // Each body moves towards one bound; this keeps the other one too, whatever the clock did.
    m_saved.hurt = std::clamp(m_saved.hurt, 0.0, 1.0);
    m_saved.warmth = std::clamp(m_saved.warmth, 0.0, 1.0);
    write();
}

void MascotFeelings::shushEnded(qint64 minutes, const QDateTime& now)
{
    // A negative length (the clock set back during the mute) counts as no mute at all.
    double amount = std::min(double(std::max<qint64>(minutes, 0)) / 150.0, 1.0) * 0.85;
    if (m_saved.unmutedAt && feltSeconds(*m_saved.unmutedAt, now) < 2700)
        amount += 0.15;
    m_saved.unmutedAt = now;
    change(now, [amount](Saved& s) {
        s.hurt = std::min(s.hurt + amount, 1.0);
        s.steps = 0;
    });
}

void MascotFeelings::treated(double amount, const QDateTime& now)
{
    change(now, [amount](Saved& s) {
        s.hurt = std::max(s.hurt - 1.5 * amount, 0.0);
        s.warmth = std::min(s.warmth + amount, 1.0);
    });
}

std::optional<MascotFeelings::MakingUp> MascotFeelings::tapped(const QDateTime& now)
{
    if (decayed(now).hurt < hurtThreshold) {
        change(now, [](Saved& s) { s.warmth = std::min(s.warmth + 0.01, 1.0); });
        return std::nullopt;
    }
    // Too quick to count; a last tap in the future (clock set back) never blocks the next.
    if (m_saved.lastTap) {
        const double since = feltSeconds(*m_saved.lastTap, now);
        if (since >= 0 && since < 6)
            return Step{std::max<qint64>(m_saved.steps - 1, 0)};
    }
    MakingUp result = Step{};
    change(now, [&](Saved& s) {
        s.lastTap = now;
        const qint64 counted = s.steps;
        s.hurt = std::max(s.hurt - (0.1 + 0.05 * double(counted)), 0.0);
        s.steps = counted + 1;
        if (s.hurt < hurtThreshold) {
            s.hurt = 0;
            s.steps = 0;
            s.forgivenAt = now;
            s.warmth = std::min(s.warmth + 0.06, 1.0);
            result = Forgiven{};
        } else {
            result = Step{counted};
        }
    });
    if (std::holds_alternative<Forgiven>(result))
        m_memory.note(MascotMemory::Event::madeUp(), now);
    return result;
}

void MascotFeelings::pokedWhileShushed(const QDateTime& now)
{
    change(now, [](Saved& s) { s.hurt = std::min(s.hurt + 0.04, 1.0); });
}

void MascotFeelings::offeredWalk(const QDateTime& now)
{
    change(now, [&](Saved& s) { s.walkDealAt = now; });
}

bool MascotFeelings::walkDealStands(const QDateTime& breakStart) const
{
    if (!m_saved.walkDealAt)
        return false;
    const double after = feltSeconds(*m_saved.walkDealAt, breakStart);
    return after >= -60 && after < 10800;
}

void MascotFeelings::keptWalk(const QDateTime& now)
{
    change(now, [&](Saved& s) {
        s.hurt = 0;
        s.steps = 0;
        s.forgivenAt = now;
        s.walkDealAt.reset();
        s.warmth = std::min(s.warmth + 0.06, 1.0);
    });
}

std::optional<MascotFeelings::Saved> MascotFeelings::decode(const QJsonObject& object)
{
    const auto hurt = StoredRecord::seconds(object.value(QStringLiteral("hurt")));
    const auto warmth = StoredRecord::seconds(object.value(QStringLiteral("warmth")));
    const auto at = StoredRecord::seconds(object.value(QStringLiteral("at")));
    const auto steps = StoredRecord::integer(object.value(QStringLiteral("steps")));
    if (!hurt || !warmth || !at || !steps)
        return std::nullopt;
    // Kept in range whatever was stored, so no later step can leave 0 to 1.
    Saved saved{std::clamp(*hurt, 0.0, 1.0), std::clamp(*warmth, 0.0, 1.0), ReferenceDate::date(*at),
                std::clamp<qint64>(*steps, 0, mostSteps), {}, {}, {}, {}};
    for (const auto& [name, field] : optionalDates)
        if (const auto date = StoredRecord::seconds(object.value(QLatin1String(name))))
            saved.*field = ReferenceDate::date(*date);
    return saved;
}

QJsonObject MascotFeelings::encode(const Saved& saved)
{
    QJsonObject record{{QStringLiteral("hurt"), saved.hurt},
                       {QStringLiteral("warmth"), saved.warmth},
                       {QStringLiteral("at"), ReferenceDate::seconds(saved.at)},
                       {QStringLiteral("steps"), QJsonValue(saved.steps)}};
    for (const auto& [name, field] : optionalDates)
        if (const auto& date = saved.*field)
            record.insert(QLatin1String(name), ReferenceDate::seconds(*date));
    return record;
}

void MascotFeelings::write()
{
    StoredRecord::write(m_defaults, feelingsKey, encode(m_saved));
    emit changed();
}
