#include "watchers/DeviceWatch.h"

#include "platform/Cameras.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "watchers/SoundWatch.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Seconds from `from` to `to`.
double since(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid())
        return std::numeric_limits<double>::infinity();
    return double(from.msecsTo(to)) / 1000.0;
}

std::optional<double> secondsSince(const std::optional<QDateTime>& from, const QDateTime& to)
{
    if (!from)
        return std::nullopt;
    return since(*from, to);
}

} // namespace

DeviceWatch::DeviceWatch(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_clock(m_services.clock), m_dayKey(m_clock)
{
    if (!m_services.later) {
        m_services.later = [this](std::chrono::milliseconds delay, std::function<void()> work) {
            QTimer::singleShot(delay, this, std::move(work));
        };
    }
    readBattery = [this] { return PowerReader::battery(m_services.power); };
    restore();
}

// ---------------------------------------------------------------------------------------------
// The log

void DeviceWatch::restore()
{
    const QDateTime now = m_clock.now();
    m_log.today.day = m_dayKey.string(now);
    platform::Defaults* defaults = m_services.defaults;
    if (!defaults || !defaults->contains(platform::keys::deviceDays.name))
        return;
    QString why = QStringLiteral("not data");
    if (const auto data = defaults->find(platform::keys::deviceDays)) {
        if (auto log = DeviceLog::decode(*data, &why)) {
            m_log = std::move(*log);
            return;
        }
    }
    // A fresh log takes over, but the old one is kept aside for whoever wants it back.
    qWarning().noquote() << QStringLiteral("Vantel: could not read deviceDays: %1").arg(why);
    defaults->set(QStringLiteral("%1.unreadable-%2").arg(platform::keys::deviceDays.name).arg(now.toSecsSinceEpoch()),
                  defaults->value(platform::keys::deviceDays.name));
}

void DeviceWatch::rollOver(const QDateTime& now)
{
    if (m_log.rollOver(m_dayKey.string(now)))
        m_dirty = true;
}

void DeviceWatch::persist(const QDateTime& now, bool soon)
{
    if (!m_dirty)
        return;
    if (!soon && since(m_lastSaved, now) < 300)
        return;
    if (!m_services.defaults)
        return;
    m_dirty = false;
    m_lastSaved = now;
    m_services.defaults->set(platform::keys::deviceDays, m_log.encode());
}

std::optional<DeviceWatch::Day> DeviceWatch::yesterday()
{
    return m_log.yesterday(m_dayKey, m_clock.now());
}

std::optional<DeviceWatch::LevelAt> DeviceWatch::percent(const QDateTime& at)
{
    const QDateTime dayStart = m_dayKey.date(m_log.today.day).value_or(at);
    if (m_dayKey.string(at) != m_dayKey.string(dayStart))
        return std::nullopt;
    const int second = secondOfDay(at);
    std::optional<LevelAt> found;
    for (const Level& level : m_log.today.levels) {
        if (level.second <= second)
            found = LevelAt{level.percent, level.plugged};
    }
    return found;
}

int DeviceWatch::secondOfDay(const QDateTime& at)
{
    return int(m_dayKey.secondOfDay(at.toMSecsSinceEpoch()));
}

// ---------------------------------------------------------------------------------------------
// Start, sleep and quit

void DeviceWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    const QDateTime now = m_clock.now();
    rollOver(now);
    platform::PowerSource& power = m_services.power;
    connect(&power, &platform::PowerSource::thermalChanged, this,
            [this] { take(m_services.power.thermal(), m_clock.now()); });
    connect(&power, &platform::PowerSource::lowPowerModeChanged, this,
            [this] { takeLowPower(m_services.power.lowPowerMode(), m_clock.now()); });
    connect(&power, &platform::PowerSource::sourcesChanged, this,
            [this] { take(PowerReader::power(m_services.power), m_clock.now()); });
    connect(&m_services.cameras, &platform::Cameras::changed, this, &DeviceWatch::camerasChanged);

    // The first values tell nothing.
    m_thermal = power.thermal();
    m_lowPower = power.lowPowerMode();
    if (m_lowPower)
        m_lowPowerSince = now;
    take(PowerReader::power(power), now);
    camerasChanged();
}

void DeviceWatch::asleep(const QDateTime& now)
{
    if (m_camera) {
        if (!m_cameraOffSince)
            m_camera->end = now;
        endCamera(now, true);
    }
    // Whatever waits for the throttle is saved before the computer sleeps.
    persist(now, true);
}

void DeviceWatch::woke(const QDateTime& now)
{
    camerasChanged();
    take(PowerReader::power(m_services.power), now);
}

void DeviceWatch::quitting(const QDateTime& now)
{
    persist(now, true);
}

// ---------------------------------------------------------------------------------------------
// News

void DeviceWatch::setNews(std::optional<News> news)
{
    if (m_news == news)
        return;
    m_news = std::move(news);
    emit newsChanged();
}

void DeviceWatch::tell(News::What what, const QString& key, double coolDown, const QDateTime& now)
{
    // Held back by its cool-down, an event is dropped, never delayed.
    if (const auto told = m_told.constFind(key); told != m_told.constEnd() && since(*told, now) < coolDown)
        return;
    m_told.insert(key, now);
    setNews(News{std::move(what), now});
}

std::optional<DeviceWatch::News> DeviceWatch::takeNews(const QDateTime& now)
{
    if (!m_news)
        return std::nullopt;
    const News news = *m_news;
    setNews(std::nullopt);
    const double age = since(news.at, now);
    const bool onBattery = m_power && !m_power->plugged;
    const bool onCharger = m_power && m_power->plugged;
    const bool fresh = std::visit(
        [&](const auto& what) {
            using T = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<T, News::Low>) {
                return age <= 1200 && onBattery;
            } else if constexpr (std::is_same_v<T, News::PluggedIn> || std::is_same_v<T, News::Full>
                                 || std::is_same_v<T, News::Held> || std::is_same_v<T, News::WeakCharger>) {
                return age <= 600 && onCharger;
            } else if constexpr (std::is_same_v<T, News::Unplugged>) {
                return age <= 600 && onBattery;
            } else if constexpr (std::is_same_v<T, News::LowPower>) {
                return age <= 600 && what.on == m_lowPower;
            } else if constexpr (std::is_same_v<T, News::CameraOn>) {
                return age <= 600 && cameraOn() && m_camera->start == what.use.start && !m_camera->withMic
                       && !callOn();
            } else {
                return age <= 600;
            }
        },
        news.what);
    if (!fresh)
        return std::nullopt;
    return news;
}

// ---------------------------------------------------------------------------------------------
// Power

QSet<int> DeviceWatch::levelsAtOrAbove(int percent)
{
    QSet<int> levels;
    for (const int level : {5, 10, 20}) {
        if (level >= percent)
            levels.insert(level);
    }
    return levels;
}

void DeviceWatch::take(const std::optional<PowerState>& p, const QDateTime& now)
{
    if (!m_started)
        return;
    rollOver(now);
    const std::optional<PowerState> old = m_power;
    m_power = p;
    if (!p)
        return;

    QList<Level>& levels = m_log.today.levels;
    if (levels.isEmpty() || levels.last().percent != p->percent || levels.last().plugged != p->plugged) {
        levels << Level{secondOfDay(now), p->percent, p->plugged};
        m_dirty = true;
    }

    if (!p->plugged) {
        const int lowest = std::min(p->percent, m_log.today.lowest.value_or(100));
        if (m_log.today.lowest != lowest) {
            m_log.today.lowest = lowest;
            m_dirty = true;
        }
        if (!old) {
            if (!m_log.unpluggedSince)
                m_log.unpluggedSince = now;
            m_log.pluggedSince.reset();
            firstReading(*p);
            endStep(now);
            return;
        }
        if (old->plugged) {
            unplugged(*p, old->held(), now);
            refreshBattery(now, true);
            persist(now, true);
            return;
        }
        int level = 0;
        if (p->percent <= 5 && old->percent >= 6)
            level = 5;
        else if (p->percent <= 10 && old->percent >= 11)
            level = 10;
        else if (p->percent <= 20 && old->percent >= 21)
            level = 20;
        if (level && !m_lowSaid.contains(level)) {
            m_lowSaid.unite(levelsAtOrAbove(level));
            tell(News::Low{level, p->percent}, QStringLiteral("low%1").arg(level), 3600, now);
        }
        endStep(now);
        return;
    }

    if (old && !old->plugged) {
        pluggedIn(*p, now);
        refreshBattery(now, true);
        persist(now, true);
        return;
    }
    if (!old) {
        if (!m_log.pluggedSince)
            m_log.pluggedSince = now;
        m_log.unpluggedSince.reset();
        firstReading(*p);
        endStep(now);
        return;
    }
    const double onCharger = secondsSince(m_log.pluggedSince, now).value_or(std::numeric_limits<double>::infinity());
    const int peak = std::max(m_peakOnCharger, old->percent);
    m_peakOnCharger = std::max(peak, p->percent);
    const bool isFull = p->charged || p->percent >= 100;

    if (isFull && !old->charged && old->percent < 100 && !m_fullSaid) {
        m_fullSaid = true;
        // From 95 % or more, or with no known start, becoming full is no news.
        if (m_log.percentAtSwitch && *m_log.percentAtSwitch < 95)
            tell(News::Full{m_log.percentAtSwitch, secondsSince(m_log.pluggedSince, now)}, QStringLiteral("full"),
                 7200, now);
    }

    bool weakCheck = false;
    if (!p->charging) {
        if (p->charged) {
        } else if (p->percent >= 75 && p->percent <= 85) {
            if (!(old->held() || m_heldSaid || onCharger < 120)) {
                m_heldSaid = true;
                tell(News::Held{p->percent}, QStringLiteral("held"), 21600, now);
            }
        } else if (p->percent < 100) {
            weakCheck = true;
        }
    } else if (!isFull) {
        weakCheck = true;
    }
    if (weakCheck && !(m_weakSaid || onCharger < 300 || peak > 94 || p->percent > peak - 4)) {
        m_weakSaid = true;
        tell(News::WeakCharger{m_battery ? m_battery->watts : std::nullopt}, QStringLiteral("weak"), 10800, now);
    }
    endStep(now);
}

// The first reading after start, or after none could be read, only sets up the stretch.
void DeviceWatch::firstReading(const PowerState& p)
{
    if (!m_log.percentAtSwitch)
        m_log.percentAtSwitch = p.percent;
    m_peakOnCharger = p.percent;
    m_fullSaid = p.charged || p.percent >= 100;
    m_heldSaid = p.held();
    m_lowSaid = levelsAtOrAbove(p.percent);
    m_dirty = true;
}

void DeviceWatch::endStep(const QDateTime& now)
{
    refreshBattery(now, false);
    persist(now, false);
}

void DeviceWatch::pluggedIn(const PowerState& p, const QDateTime& now)
{
    const std::optional<double> onBattery = secondsSince(m_log.unpluggedSince, now);
    m_log.pluggedSince = now;
    m_log.unpluggedSince.reset();
    m_log.percentAtSwitch = p.percent;
    m_peakOnCharger = p.percent;
    ++m_log.today.plugIns;
    m_lowSaid.clear();
    m_fullSaid = p.charged || p.percent >= 100;
    m_heldSaid = false;
    m_weakSaid = false;
    m_unplugDue.reset();
    m_dirty = true;
    // A charger put back within two minutes of being pulled is no news.
    if (!onBattery || *onBattery >= 120) {
        m_plugDue = PlugDue{now.addMSecs(6000), onBattery};
        settle(6);
    }
}

void DeviceWatch::unplugged(const PowerState& p, bool wasHeld, const QDateTime& now)
{
    const std::optional<double> charged = secondsSince(m_log.pluggedSince, now);
    m_log.unpluggedSince = now;
    m_log.pluggedSince.reset();
    m_log.percentAtSwitch = p.percent;
    ++m_log.today.unplugs;
    m_lowSaid = levelsAtOrAbove(p.percent);
    m_plugDue.reset();
    m_dirty = true;
    if (!charged || *charged >= 120) {
        m_unplugDue = UnplugDue{now.addMSecs(4000), charged, wasHeld};
        settle(4);
    }
}

void DeviceWatch::settle(double afterSeconds)
{
    const auto delay = std::chrono::milliseconds(qint64(std::llround((afterSeconds + 0.05) * 1000)));
    m_services.later(delay, [this] { settle(m_clock.now()); });
}

void DeviceWatch::settle(const QDateTime& now)
{
    if (!m_started)
        return;
    // The camera's grace period ends.
    if (m_cameraOffSince && since(*m_cameraOffSince, now) >= 19.5)
        endCamera(now, false);
    // The camera has run for about 10 s.
    if (m_cameraCheckDue && since(*m_cameraCheckDue, now) >= -0.5) {
        m_cameraCheckDue.reset();
        if (cameraOn() && !m_camera->withMic && !callOn())
            tell(News::CameraOn{*m_camera}, QStringLiteral("cameraOn"), 7200, now);
    }
    if (m_plugDue && since(m_plugDue->at, now) >= -0.5) {
        const PlugDue due = *m_plugDue;
        m_plugDue.reset();
        if (m_power && m_power->plugged) {
            refreshBattery(now, true);
            tell(News::PluggedIn{*m_power, m_battery ? m_battery->watts : std::nullopt, due.onBattery},
                 QStringLiteral("plugIn"), 1200, now);
        }
    }
    if (m_unplugDue && since(m_unplugDue->at, now) >= -0.5) {
        const UnplugDue due = *m_unplugDue;
        m_unplugDue.reset();
        if (m_power && !m_power->plugged)
            tell(News::Unplugged{*m_power, due.charged, due.wasHeld}, QStringLiteral("unplug"), 1200, now);
    }
}

void DeviceWatch::refreshBattery(const QDateTime& now, bool force)
{
    if (!m_started || !m_power)
        return;
    if (!force && since(m_lastBatteryRead, now) < 1800)
        return;
    m_lastBatteryRead = now;
    const std::optional<BatteryFacts> facts = readBattery ? readBattery() : std::nullopt;
    if (!facts)
        return;
    m_battery = facts;
    if (!m_log.firstCycles && facts->cycles) {
        m_log.firstCycles = facts->cycles;
        m_log.firstCyclesDay = m_log.today.day;
        m_dirty = true;
    }
    if (const auto t = facts->temperature) {
        const double hottest = std::max(*t, m_log.today.hottest.value_or(*t));
        if (m_log.today.hottest != hottest) {
            m_log.today.hottest = hottest;
            m_dirty = true;
        }
        if (*t >= 40 && !m_hotSaid) {
            m_hotSaid = true;
            tell(News::Hot{*t}, QStringLiteral("hot"), 10800, now);
        }
        if (*t < 37)
            m_hotSaid = false;
    }
}

void DeviceWatch::take(Thermal state, const QDateTime& now)
{
    const Thermal old = std::exchange(m_thermal, state);
    if (!m_started || state <= old)
        return;
    if (state >= Thermal::serious)
        tell(News::ThermalRise{state}, QStringLiteral("thermal%1").arg(int(state)), 3600, now);
    if (since(m_lastBatteryRead, now) >= 300)
        refreshBattery(now, true);
}

void DeviceWatch::takeLowPower(bool on, const QDateTime& now)
{
    if (on == m_lowPower)
        return;
    m_lowPower = on;
    if (!m_started) {
        m_lowPowerSince = on ? std::optional(now) : std::nullopt;
        return;
    }
    if (on) {
        tell(News::LowPower{true}, QStringLiteral("lowPowerOn"), 7200, now);
        m_lowPowerSince = now;
        return;
    }
    // Power saving that lasted under 20 minutes ends without a word.
    if (m_lowPowerSince && since(*m_lowPowerSince, now) >= 1200)
        tell(News::LowPower{false}, QStringLiteral("lowPowerOff"), 21600, now);
    m_lowPowerSince.reset();
}

// ---------------------------------------------------------------------------------------------
// Cameras

bool DeviceWatch::callOn() const
{
    return m_services.sound && m_services.sound->call().has_value();
}

void DeviceWatch::camerasChanged()
{
    // A burst of changes gives one read, 0.3 s after the last.
    const quint64 pending = ++m_cameraPending;
    m_services.later(std::chrono::milliseconds(300), [this, pending] {
        if (pending == m_cameraPending)
            readCameras(m_clock.now());
    });
}

void DeviceWatch::readCameras(const QDateTime& now)
{
    const QList<platform::Cameras::Camera> cameras = m_services.cameras.cameras();
    QSet<quint32> seen;
    std::optional<CameraUse::Kind> kind;
    for (const auto& camera : cameras) {
        if (camera.id == 0)
            continue;
        seen.insert(camera.id);
        if (!camera.running.value_or(false))
            continue;
        const CameraUse::Kind found = CameraUse::kindOf(camera.name, camera.transport);
        kind = kind ? CameraUse::first(*kind, found) : found;
    }
    m_cameraDevices = seen;
    take(kind, now);
}

void DeviceWatch::take(const std::optional<CameraUse::Kind>& kind, const QDateTime& now)
{
    if (!m_started)
        return;
    const bool call = callOn();
    if (kind) {
        m_cameraOffSince.reset();  // back within the grace period: the same use goes on
        if (m_camera) {
            m_camera->end = now;
            m_camera->kind = *kind;
            m_camera->withMic = m_camera->withMic || call;
            return;
        }
        m_camera = CameraUse{now, now, *kind, call};
        m_cameraStarts.erase(std::remove_if(m_cameraStarts.begin(), m_cameraStarts.end(),
                                            [&](const QDateTime& start) { return since(start, now) >= 600; }),
                             m_cameraStarts.end());
        m_cameraStarts << now;
        if (m_cameraStarts.size() >= 4) {
            tell(News::CameraFlicker{int(m_cameraStarts.size())}, QStringLiteral("cameraFlicker"), 7200, now);
            return;
        }
        if (!call) {
            m_cameraCheckDue = now.addMSecs(10000);
            settle(10);
        }
        return;
    }
    if (!m_camera || m_cameraOffSince)
        return;
    m_camera->end = now;
    m_camera->withMic = m_camera->withMic || call;
    m_cameraOffSince = now;
    settle(20);
}

void DeviceWatch::endCamera(const QDateTime& now, bool quietly)
{
    if (!m_camera)
        return;
    CameraUse use = *m_camera;
    m_camera.reset();
    m_cameraOffSince.reset();
    m_cameraCheckDue.reset();
    rollOver(now);
    if (!use.withMic) {
        bool overlapped = callOn();
        if (!overlapped && m_services.callsToday) {
            const QList<Call> calls = m_services.callsToday();
            overlapped = std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
                return call.start < use.end && call.lastSeen > use.start;
            });
        }
        use.withMic = overlapped;
    }
    const qint64 lasted = use.start.msecsTo(use.end);
    if (lasted < 10000 || lasted <= 0)
        return;  // too short to log; it still counted toward flicker when it started
    std::optional<CameraUse> before;
    for (auto it = m_log.today.cameras.crbegin(); it != m_log.today.cameras.crend(); ++it) {
        if (!it->withMic) {
            before = *it;
            break;
        }
    }
    m_log.today.cameras << use;
    m_dirty = true;
    persist(now, true);
    if (!quietly && !use.withMic && use.minutes() >= 3)
        tell(News::CameraOff{use, before}, QStringLiteral("cameraOff"), 1800, now);
}

DeviceWatch::CameraMinutes DeviceWatch::cameraMinutes(const QDateTime& from, const QDateTime& to) const
{
    QList<CameraUse> pool;
    if (!m_log.days.isEmpty())
        pool << m_log.days.last().cameras;
    pool << m_log.today.cameras;
    if (m_camera)
        pool << *m_camera;
    CameraMinutes result;
    qint64 ms = 0;
    for (const CameraUse& use : pool) {
        if (!(use.start < to && use.end > from))
            continue;
        result.uses << use;
        ms += std::max<qint64>(0, std::max(use.start, from).msecsTo(std::min(use.end, to)));
    }
    result.minutes = int(ms / 60000);
    return result;
}
