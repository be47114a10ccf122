#include "watchers/LidWatch.h"

#include "activity/DayKey.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/LidSensor.h"
#include "platform/Session.h"
#include "watchers/KeptDays.h"

#include <QDebug>

#include <cstdlib>

int LidWatch::Day::usedMinutes() const
{
    int total = 0;
    for (const auto& [angle, spent] : minutes)
        total += spent;
    return total;
}

std::optional<int> LidWatch::median(const std::map<int, int>& minutes)
{
    qint64 total = 0;
    for (const auto& [angle, spent] : minutes)
        total += spent;
    if (total < 1)
        return std::nullopt;
    qint64 running = 0;
    for (const auto& [angle, spent] : minutes) {
        running += spent;
        if (2 * running >= total)
            return angle;
    }
    return std::nullopt;
}

QList<QDateTime> LidWatch::moves(const QDateTime& from, const QDateTime& to) const
{
    QList<QDateTime> inside;
    for (const QDateTime& at : m_moves)
        if (from <= at && at <= to)
            inside.append(at);
    return inside;
}

std::optional<int> LidWatch::usual(const QList<Day>& days)
{
    std::map<int, int> summed;
    int kept = 0;
    for (const Day& day : days) {
        if (day.usedMinutes() < 30)
            continue;
        ++kept;
        for (const auto& [angle, spent] : day.minutes)
            summed[angle] += spent;
    }
    if (kept < 3)
        return std::nullopt;
    return median(summed);
}

LidWatch::LidWatch() : LidWatch(Services{}) {}

LidWatch::LidWatch(Services services, QObject* parent) : QObject(parent)
{
    attach(services);
}

LidWatch::~LidWatch() = default;

void LidWatch::attach(Services services)
{
    m_services = services;
    restore();
}

QDateTime LidWatch::now() const
{
    return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
}

QString LidWatch::dayKey(const QDateTime& at) const
{
    return m_services.clock ? DayKey(*m_services.clock).string(at) : at.date().toString(Qt::ISODate);
}

void LidWatch::restore()
{
    const QDateTime at = now();
    m_today = Day{};
    m_today.day = dayKey(at);
    m_days.clear();
    if (auto saved = KeptDays::restore<Saved>(m_services.defaults, platform::keys::lidDays, at)) {
        m_today = std::move(saved->today);
        m_days = std::move(saved->days);
    }
}

void LidWatch::rollOver(const QDateTime& at)
{
    if (!KeptDays::rollOver(m_today, m_days, dayKey(at)))
        return;
    m_usual = usual(m_days);
    m_dirty = true;
}

void LidWatch::persist()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (m_services.defaults)
        m_services.defaults->set(platform::keys::lidDays, Saved{m_today, m_days}.encode());
}

void LidWatch::start(const ContextSource& context)
{
    m_context = &context;
    if (m_started)
        return;
    m_started = true;
    if (!m_services.sensors)
        return;
    m_sensor = m_services.sensors->open();
    if (!m_sensor)
        return;  // no hinge: quiet for the life of the program
    m_hasLid = true;
    rollOver(now());
    m_usual = usual(m_days);
    m_builtIn = m_services.sensors->builtInScreenOn();
    if (platform::Session* session = m_services.session) {
        // Only the session's own sources (logind, the screensaver) say these; nothing else is heard.
        connect(session, &platform::Session::screensAsleepChanged, this,
                [this](bool asleep) { pause(QStringLiteral("asleep"), asleep); });
        connect(session, &platform::Session::aboutToSleep, this, [this] { pause(QStringLiteral("sleeping"), true); });
        connect(session, &platform::Session::woke, this, [this] { pause(QStringLiteral("sleeping"), false); });
        connect(session, &platform::Session::lockedChanged, this,
                [this](bool locked) { pause(QStringLiteral("locked"), locked); });
        connect(session, &platform::Session::activeChanged, this,
                [this](bool active) { pause(QStringLiteral("away"), !active); });
        if (session->screensAsleep())
            m_paused.insert(QStringLiteral("asleep"));
        if (session->locked())
            m_paused.insert(QStringLiteral("locked"));
        if (!session->active())
            m_paused.insert(QStringLiteral("away"));
    }
}

void LidWatch::pause(const QString& reason, bool begins)
{
    if (begins) {
        if (reason == QLatin1String("asleep") || reason == QLatin1String("sleeping"))
            closing();
        m_paused.insert(reason);
    } else {
        m_paused.remove(reason);
    }
}

void LidWatch::screensChanged()
{
    if (!m_hasLid || !m_services.sensors)
        return;
    const bool on = m_services.sensors->builtInScreenOn();
    if (m_builtIn && !on)
        closing();
    m_builtIn = on;
}

void LidWatch::closing()
{
    if (!m_hasLid || !m_sensor)
        return;
    m_lidMotion.closing(m_sensor->read(), now());
}

void LidWatch::sample(const QDateTime& at, bool present)
{
    if (!m_hasLid || !present || !m_paused.isEmpty() || !m_builtIn)
        return;
    const qint64 wait = m_lidMotion.moving ? 900 : 1900;
    if (m_lastRead.isValid() && m_lastRead.msecsTo(at) < wait)
        return;
    m_lastRead = at;
    if (!m_sensor) {
        if (m_lostAt && m_lostAt->msecsTo(at) < 600'000)
            return;
        m_lostAt = at;
        m_sensor = m_services.sensors ? m_services.sensors->open() : nullptr;
        if (!m_sensor)
            return;
    }
    const auto degrees = m_sensor->read();
    if (!degrees) {
        if (++m_failures >= 3) {
            m_failures = 0;
            m_sensor.reset();
            m_lostAt = at;
        }
        return;
    }
    m_failures = 0;
    rollOver(at);
    const int shifts = m_lidMotion.shifts;
    const auto moment = m_lidMotion.read(*degrees, at, m_usual);
    m_motion = Motion{m_lidMotion.angle, m_lidMotion.readAt, m_lidMotion.restSeconds};
    if (m_lidMotion.shifts > shifts) {
        ++m_today.moves;
        m_moves.removeIf([&](const QDateTime& t) { return t.msecsTo(at) >= 10'800'000; });
        m_moves.append(at);
        m_dirty = true;
    }
    if (!m_lastMinute.isValid() || m_lastMinute.msecsTo(at) >= 60'000) {
        m_lastMinute = at;
        ++m_today.minutes[*degrees];
        if (m_lidMotion.zone == LidMotion::Zone::upright)
            ++m_today.uprightMinutes;
        else if (m_lidMotion.zone == LidMotion::Zone::reclined)
            ++m_today.reclinedMinutes;
        m_dirty = true;
    }
    if (moment)
        happened(*moment, at);
    persist();
}

void LidWatch::happened(const LidMotion::Moment& moment, const QDateTime& at)
{
    if (moment.kind == Moment::fiddled)
        ++m_today.fiddles;
    else if (moment.kind == Moment::squeezed)
        ++m_today.squeezes;
    m_dirty = true;
    static const QHash<Moment, int> coolDowns{
        {Moment::squeezed, 1200}, {Moment::opened, 300},  {Moment::lowered, 900},
        {Moment::raised, 900},    {Moment::reclined, 2700}, {Moment::upright, 2700},
        {Moment::fiddled, 1800},  {Moment::held, 10800},  {Moment::slouched, 7200},
    };
    const QString key = moment.kindName();
    if (const auto last = m_told.constFind(key);
        last != m_told.cend() && last->msecsTo(at) < qint64(coolDowns.value(moment.kind)) * 1000)
        return;
    m_told.insert(key, at);
    News news;
    news.what = moment.kind;
    news.at = at;
    news.context = m_context ? m_context->lidContext() : Context{};
    news.angle = moment.angle;
    news.from = moment.from;
    news.to = moment.to;
    news.after = moment.after;
    news.slept = moment.slept;
    news.swings = moment.swings;
    news.seconds = moment.seconds;
    news.minutes = moment.minutes;
    emit moved(news);
}

bool LidWatch::stillTrue(const News& news) const
{
    if (!m_lidMotion.angle)
        return false;
    const int angle = *m_lidMotion.angle;
    switch (news.what) {
    case Moment::squeezed: return m_lidMotion.zone == LidMotion::Zone::nearlyShut;
    case Moment::reclined:
    case Moment::slouched: return m_lidMotion.zone == LidMotion::Zone::reclined;
    case Moment::upright: return angle >= 82 && angle <= 98;
    case Moment::held: return std::abs(angle - news.angle) < 5;
    case Moment::opened:
    case Moment::lowered:
    case Moment::raised:
    case Moment::fiddled: return true;
    }
    return true;
}
