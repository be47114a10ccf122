#include "watchers/DisplayWatch.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Displays.h"
#include "platform/ReferenceDate.h"
#include "platform/Session.h"
#include "watchers/KeptRecord.h"
#include "watchers/SoundWatch.h"

#include <algorithm>
#include <cmath>

namespace {

using watchers::Display;

bool isExternal(const Display& d)
{
    return d.kind != Display::Kind::builtIn;
}

bool hasId(const std::vector<Display>& list, quint32 id)
{
    return std::any_of(list.begin(), list.end(), [id](const Display& d) { return d.id == id; });
}

// How much a new display is worth telling: televisions first, plain monitors last.
int displayRank(const Display& d)
{
    switch (d.kind) {
    case Display::Kind::tv:
    case Display::Kind::airplay:
        return 4;
    case Display::Kind::sidecar:
    case Display::Kind::projector:
        return 3;
    case Display::Kind::builtIn:
        return 0;
    case Display::Kind::monitor:
        break;
    }
    const int longSide = std::max(d.width, d.height), shortSide = std::min(d.width, d.height);
    const bool remarkable = longSide > 3799 || double(longSide) / double(std::max(shortSide, 1)) >= 2.2
                            || d.hertz > 99 || (d.width >= 1 && shortSide < 801 && longSide < 1367);
    return remarkable ? 2 : 1;
}

std::chrono::milliseconds fromSeconds(double seconds)
{
    return std::chrono::milliseconds(std::llround(std::max(0.0, seconds) * 1000));
}

} // namespace

DisplayWatch::DisplayWatch(const Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_log(services.clock.timeZone()),
      m_settleUntil(ReferenceDate::distantPast())
{
    m_services.later = KeptRecord::orTimer(m_services.later, this);
    const QDateTime now = m_services.clock.now();
    m_log.today = DisplayLog::Day{m_log.dayKey(now), 0, {}, 0, {}, false, false};
    if (platform::Defaults* defaults = m_services.defaults) {
        if (const auto data = defaults->find(platform::keys::displayDays)) {
            if (auto saved = DisplayLog::Saved::decode(*data)) {
                m_log.today = saved->today;
                m_log.days = saved->days;
            }
        }
        for (const QVariant& identity : defaults->get(platform::keys::displaysSeen))
            if (identity.typeId() == QMetaType::QString)
                m_log.seen.insert(identity.toString());
        m_log.hasBuiltIn = defaults->get(platform::keys::displayHasBuiltIn);
    }
}

std::vector<Display> DisplayWatch::externals() const
{
    std::vector<Display> out;
    std::copy_if(m_displays.begin(), m_displays.end(), std::back_inserter(out), isExternal);
    return out;
}

bool DisplayWatch::clamshell() const
{
    return m_log.hasBuiltIn && std::none_of(m_displays.begin(), m_displays.end(), [](const Display& d) {
               return !isExternal(d);
           }) && !externals().empty();
}

std::optional<QString> DisplayWatch::airplay() const
{
    const SoundWatch* sound = m_services.sound;
    if (!sound || !sound->output() || sound->output()->kind != SoundOutput::Kind::airplay)
        return std::nullopt;
    return sound->output()->name;
}

void DisplayWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    const QDateTime now = m_services.clock.now();
    rollOver(now);
    m_displays = Display::all(m_services.displays, airplay());
    note(m_displays);
    remember(m_displays);
    for (const Display& d : m_displays)
        m_connectedAt.insert(d.id, ReferenceDate::distantPast());
    updateSpan(now);
    persist();

    connect(&m_services.displays, &platform::Displays::changed, this, &DisplayWatch::changed);
    if (platform::Session* session = m_services.session) {
        connect(session, &platform::Session::aboutToSleep, this, [this] { asleep(m_services.clock.now()); });
        connect(session, &platform::Session::woke, this, [this] { woke(m_services.clock.now()); });
        connect(session, &platform::Session::screensAsleepChanged, this, [this](bool off) {
            if (off)
                asleep(m_services.clock.now());
            else
                woke(m_services.clock.now());
        });
    }
}

void DisplayWatch::asleep(const QDateTime& now)
{
    m_screensAsleep = true;
    m_log.closeSpan(now);
    persist();
}

void DisplayWatch::woke(const QDateTime& now)
{
    m_screensAsleep = false;
    m_settleUntil = now.addSecs(20);
    changed();
}

void DisplayWatch::terminating(const QDateTime& now)
{
    m_log.closeSpan(now);
    persist();
}

void DisplayWatch::changed()
{
    const QDateTime now = m_services.clock.now();
    if (!m_pending)
        m_pendingSince = now;
    // Every change restarts a 0.6-second wait; a burst is read at most 2 seconds after it began.
    const double delay = std::min(std::max(0.0, 2.0 - double(m_pendingSince->msecsTo(now)) / 1000.0), 0.6);
    const quint64 item = m_pending = ++m_scheduled;
    m_services.later(fromSeconds(delay), [this, item] {
        if (m_pending != item)
            return;
        m_pending = 0;
        refresh(m_services.clock.now());
    });
}

void DisplayWatch::refresh(const QDateTime& now)
{
    rollOver(now);
    std::vector<Display> fresh = Display::all(m_services.displays, airplay());
    if (fresh != m_displays) {
        if (!m_before)
            m_before = m_displays;
        m_displays = std::move(fresh);
        for (const Display& d : m_displays)
            if (!m_connectedAt.contains(d.id))
                m_connectedAt.insert(d.id, now);
        note(m_displays);
        persist();
    }
    updateSpan(now);
    if (!m_before)
        return;
    const bool lostExternal = std::any_of(m_before->begin(), m_before->end(), [this](const Display& d) {
        return isExternal(d) && !hasId(m_displays, d.id);
    });
    const double wait = lostExternal ? 8.0 : 4.0;
    const double delay = std::max(wait, double(now.msecsTo(m_settleUntil)) / 1000.0 + 1.0);
    const quint64 item = m_deciding = ++m_scheduled;
    m_services.later(fromSeconds(delay), [this, item] {
        if (m_deciding == item)
            decide();
    });
}

void DisplayWatch::decide()
{
    m_deciding = 0;
    const QDateTime now = m_services.clock.now();
    if (!m_before || m_screensAsleep)
        return;  // kept for a later decision
    const std::vector<Display> prior = std::move(*m_before);
    m_before.reset();
    const double sinceSettle = double(m_settleUntil.msecsTo(now)) / 1000.0;

    std::vector<Display> added, removed;
    for (const Display& d : externals())
        if (!hasId(prior, d.id))
            added.push_back(d);
    for (const Display& d : prior)
        if (isExternal(d) && !hasId(m_displays, d.id))
            removed.push_back(d);

    std::optional<int> minutes;
    if (!removed.empty()) {
        const QDateTime since = m_connectedAt.value(removed.front().id, ReferenceDate::distantPast());
        if (since != ReferenceDate::distantPast())
            minutes = int(since.secsTo(now) / 60);
    }
    for (auto it = m_connectedAt.begin(); it != m_connectedAt.end();)
        it = hasId(m_displays, it.key()) ? std::next(it) : m_connectedAt.erase(it);

    rollOver(now);
    for (const Display& d : added) {
        ++m_log.today.connects;
        const bool notable = d.kind == Display::Kind::tv || d.kind == Display::Kind::airplay
                             || d.kind == Display::Kind::sidecar || d.kind == Display::Kind::projector;
        if (notable && !m_log.today.kinds.contains(d.kind))
            m_log.today.kinds.append(d.kind);
    }
    const QSet<QString> seenBefore = m_log.seen;
    remember(m_displays);
    persist();

    const bool wasClamshell = m_log.hasBuiltIn && !prior.empty()
                              && std::none_of(prior.begin(), prior.end(), [](const Display& d) { return !isExternal(d); })
                              && std::any_of(prior.begin(), prior.end(), isExternal);
    const bool wasMirrored = prior.size() >= 2
                             && std::any_of(prior.begin(), prior.end(), [](const Display& d) { return d.mirrored; });

    if (!added.empty()) {
        const Display* chosen = &added.front();
        for (const Display& d : added)
            if (displayRank(d) > displayRank(*chosen))
                chosen = &d;
        if (coolingDown(QStringLiteral("connected-") + chosen->identity(), 900, now))
            return;
        tell(News::Connected{*chosen, !seenBefore.contains(chosen->identity()), m_log.today.connects,
                             int(m_displays.size())},
             now);
        return;
    }
    const std::vector<Display> ext = externals();
    const bool mirroredNow = m_displays.size() >= 2
                             && std::any_of(m_displays.begin(), m_displays.end(), [](const Display& d) { return d.mirrored; });
    if (mirroredNow && !wasMirrored && !ext.empty()) {
        const auto mirror = std::find_if(ext.begin(), ext.end(), [](const Display& d) { return d.mirrored; });
        const Display on = mirror != ext.end() ? *mirror : ext.front();
        if (!coolingDown(QStringLiteral("mirroring"), 3600, now))
            tell(News::Mirroring{on}, now);
        return;
    }
    if (clamshell() && !wasClamshell) {
        if (!coolingDown(QStringLiteral("clamshell"), 7200, now))
            tell(News::Clamshell{ext.front()}, now);
        return;
    }
    // Displays that drop away around sleep and wake are not told as gone.
    if (!removed.empty() && ext.empty() && sinceSettle >= 15) {
        if (!coolingDown(QStringLiteral("disconnected"), 900, now))
            tell(News::Disconnected{removed.front(), minutes}, now);
    }
}

bool DisplayWatch::coolingDown(const QString& key, int seconds, const QDateTime& now)
{
    const auto told = m_told.constFind(key);
    if (told != m_told.constEnd() && told->msecsTo(now) < qint64(seconds) * 1000)
        return true;
    m_told.insert(key, now);
    return false;
}

void DisplayWatch::tell(News::What what, const QDateTime& now)
{
    if (heard)
        heard(News{std::move(what), now});
}

void DisplayWatch::rollOver(const QDateTime& now)
{
    m_log.setTimeZone(m_services.clock.timeZone());
    m_log.rollOver(now, int(m_displays.size()));
}

void DisplayWatch::note(const std::vector<Display>& displays)
{
    if (m_log.note(displays, clamshell()) && m_services.defaults)
        m_services.defaults->set(platform::keys::displayHasBuiltIn, true);
}

void DisplayWatch::remember(const std::vector<Display>& displays)
{
    if (!m_log.remember(displays) || !m_services.defaults)
        return;
    QStringList identities(m_log.seen.begin(), m_log.seen.end());
    identities.sort();
    m_services.defaults->set(platform::keys::displaysSeen, QVariant(identities).toList());
}

void DisplayWatch::updateSpan(const QDateTime& now)
{
    m_log.updateSpan(now, !externals().empty() && !m_screensAsleep);
}

void DisplayWatch::persist()
{
    KeptRecord::store(m_services.defaults, platform::keys::displayDays,
                      DisplayLog::Saved{m_log.today, m_log.days}.encode());
}
