#include "watchers/NightWatch.h"

#include "platform/Clock.h"
#include "platform/PowerLog.h"
#include "platform/ReferenceDate.h"
#include "platform/Session.h"
#include "watchers/KeptRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {

constexpr qint64 kLongAbsence = 10'800;      // s away before a return counts as a night
constexpr qint64 kReadSpacing = 3'600;       // s between successful reads
constexpr int kReadsADay = 4;
constexpr qint64 kFirstCutOff = 691'200;     // 8 days back when no night is kept
constexpr qint64 kLaterCutOff = 129'600;     // 36 hours back otherwise
constexpr qint64 kKeptFor = 1'209'600;       // 14 days
constexpr int kKept = 30;
constexpr qint64 kFreshNight = 7'200;        // a night this recent is told from the log
constexpr qint64 kSameNight = 1'800;         // nights ending this close to the last told are one
constexpr std::chrono::seconds kStartDelay{45};
constexpr std::chrono::seconds kBackDelay{20};
constexpr std::chrono::seconds kLimit{20};

// Milliseconds from `from` to `to`, for the rules' second limits without rounding.
qint64 ms(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to);
}

std::optional<double> numberAt(const QJsonObject& object, const char* key, bool* ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isDouble())
        *ok = false;
    return value.toDouble();
}

} // namespace

QByteArray NightWatch::Saved::encode() const
{
    QJsonArray list;
    for (const ComputerNight& night : nights)
        list.append(night.toJson());
    QJsonObject object{{QStringLiteral("nights"), list}};
    if (lastRead)
        object.insert(QStringLiteral("lastRead"), ReferenceDate::seconds(*lastRead));
    if (told)
        object.insert(QStringLiteral("told"), ReferenceDate::seconds(*told));
    object.insert(QStringLiteral("readsOn"), readsOn);
    object.insert(QStringLiteral("reads"), reads);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<NightWatch::Saved> NightWatch::Saved::decode(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue list = object.value(QLatin1String("nights"));
    const QJsonValue readsOn = object.value(QLatin1String("readsOn"));
    const QJsonValue reads = object.value(QLatin1String("reads"));
    if (!list.isArray() || !readsOn.isString() || !reads.isDouble())
        return std::nullopt;
    const double count = reads.toDouble();
    if (count != std::floor(count) || std::abs(count) > 1e9)
        return std::nullopt;
    Saved saved;
    for (const QJsonValue& value : list.toArray()) {
        auto night = ComputerNight::fromJson(value);
        if (!night)
            return std::nullopt;
        saved.nights.append(std::move(*night));
    }
    bool ok = true;
    if (const auto at = numberAt(object, "lastRead", &ok))
        saved.lastRead = ReferenceDate::date(*at);
    if (const auto at = numberAt(object, "told", &ok))
        saved.told = ReferenceDate::date(*at);
    if (!ok)
        return std::nullopt;
    saved.readsOn = readsOn.toString();
    saved.reads = int(count);
    return saved;
}

NightWatch::NightWatch(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_clock(m_services.clock), m_dayKey(m_clock),
      m_saved(KeptRecord::restore<Saved>(m_services.defaults, platform::keys::macNights))
{
    m_services.later = KeptRecord::orTimer(std::move(m_services.later), this);
}

void NightWatch::start(std::function<Window()> window)
{
    if (m_started)
        return;
    m_started = true;
    m_window = std::move(window);
    if (platform::Session* session = m_services.session) {
        connect(session, &platform::Session::aboutToSleep, this, &NightWatch::willSleep);
        connect(session, &platform::Session::woke, this, &NightWatch::back);
        connect(session, &platform::Session::screensAsleepChanged, this, [this](bool asleep) {
            if (asleep)
                screensDark();
            else
                back();
        });
    }
    const QDateTime now = m_clock.now();
    if (!m_saved.lastRead || ms(*m_saved.lastRead, now) > kLongAbsence * 1000)
        m_services.later(kStartDelay, [this] { read(std::nullopt); });
}

QList<ComputerNight> NightWatch::week(const QDateTime& now) const
{
    QList<ComputerNight> week;
    for (const ComputerNight& night : m_saved.nights) {
        if (night.isNight && ms(night.back, now) < 604'800'000)
            week.append(night);
    }
    return week;
}

std::optional<ComputerNight> NightWatch::lastNight(double hours, const QDateTime& now) const
{
    for (auto it = m_saved.nights.crbegin(); it != m_saved.nights.crend(); ++it) {
        if (it->isNight && double(ms(it->back, now)) < hours * 3'600'000.0)
            return *it;
    }
    return std::nullopt;
}

void NightWatch::willSleep()
{
    m_sleptAt = m_clock.now();
}

void NightWatch::screensDark()
{
    if (!m_darkAt)
        m_darkAt = m_clock.now();
}

void NightWatch::back()
{
    const std::optional<QDateTime> slept = std::exchange(m_sleptAt, std::nullopt);
    const std::optional<QDateTime> dark = std::exchange(m_darkAt, std::nullopt);
    std::optional<QDateTime> left = slept;
    if (dark && (!left || *dark < *left))
        left = dark;
    const QDateTime now = m_clock.now();
    if (!left || ms(*left, now) < kLongAbsence * 1000)
        return;
    // What the return itself shows, for when the log says nothing better.
    ComputerNight live = ComputerNight::make(*left, now, {}, {}, now, window(), m_clock.timeZone());
    live.slept = slept;
    live.darkWakes.reset();
    m_services.later(kBackDelay, [this, live] { read(live); });
}

void NightWatch::read(std::optional<ComputerNight> live)
{
    const QDateTime now = m_clock.now();
    m_dayKey.checkZone();
    const QString today = m_dayKey.string(now);
    if (m_saved.readsOn != today) {
        m_saved.readsOn = today;
        m_saved.reads = 0;
    }
    if (m_reading || m_saved.reads >= kReadsADay
        || (m_saved.lastRead && ms(*m_saved.lastRead, now) < kReadSpacing * 1000)) {
        if (live)
            pass(*live);
        return;
    }
    m_reading = true;
    ++m_saved.reads;
    const QDateTime since = now.addSecs(-(m_saved.nights.isEmpty() ? kFirstCutOff : kLaterCutOff));
    QPointer<NightWatch> self(this);
    m_services.log.read(since, kLimit, [self, live](std::optional<PowerLog::Reading> reading, double) {
        if (!self)
            return;
        self->m_reading = false;
        if (reading)
            self->take(*reading, self->m_clock.now(), live);
        else if (live)
            self->pass(*live);
    });
}

void NightWatch::take(const PowerLog::Reading& reading, const QDateTime& now, const std::optional<ComputerNight>& live)
{
    m_saved.lastRead = now;
    m_holders = reading.holders;
    const std::optional<QDateTime> boot = m_services.log.bootTime();
    const Window pair = window();

    QList<ComputerNight> fresh;
    for (const auto& [left, back] : ComputerNight::stretches(reading.events, now)) {
        if (ms(left, back) < kLongAbsence * 1000)
            continue;
        ComputerNight night = ComputerNight::make(left, back, reading.events, reading.holders, now, pair, m_clock.timeZone());
        if (!reading.showsDarkWakes)
            night.darkWakes.reset();
        if (boot && left < *boot && *boot < back) {
            night.restarted = true;
            night.keptUp.clear();
        }
        fresh.append(std::move(night));
    }

    const QDateTime cut = fresh.isEmpty() ? now : fresh.first().left;
    QList<ComputerNight> kept;
    for (const ComputerNight& night : std::as_const(m_saved.nights)) {
        if (night.back < cut)
            kept.append(night);
    }
    kept.append(fresh);
    kept.removeIf([&](const ComputerNight& night) { return ms(night.back, now) >= kKeptFor * 1000; });
    if (kept.size() > kKept)
        kept.remove(0, kept.size() - kKept);
    m_saved.nights = std::move(kept);
    persist();

    if (!fresh.isEmpty() && ms(fresh.last().back, now) < kFreshNight * 1000) {
        if (!fresh.last().restarted)
            pass(fresh.last());
        return;
    }
    if (live)
        pass(*live);
}

void NightWatch::pass(const ComputerNight& night)
{
    if (m_saved.told && (night.back < *m_saved.told || ms(*m_saved.told, night.back) < kSameNight * 1000))
        return;
    m_saved.told = night.back;
    persist();
    if (heard)
        heard(night);
}

void NightWatch::persist()
{
    KeptRecord::store(m_services.defaults, platform::keys::macNights, m_saved.encode());
}
