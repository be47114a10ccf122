#include "watchers/SoundWatch.h"

#include "activity/DayKey.h"
#include "mascot/MascotMemory.h"
#include "platform/AppAliases.h"
#include "platform/AppCategories.h"
#include "platform/AudioDevices.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "watchers/KeptDays.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using OutputKind = SoundOutput::Kind;
using std::chrono::milliseconds;
using platform::fourCC;

bool hasWord(const QString& lowered, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return lowered.contains(QLatin1String(word)); });
}

bool headphoneWord(const QString& name)
{
    return hasWord(name, {"headphone", "headset", "kulaklık", "buds", "beats", "wh-", "wf-", "bose qc", "quietcomfort",
                          "jabra", "sennheiser", "momentum", "earphone", "in-ear", "sony wh", "powerbeats",
                          "soundcore life", "space q"});
}

bool speakerWord(const QString& name)
{
    return hasWord(name, {"speaker", "hoparlör", "jbl", "soundlink", "boom", "sonos", "homepod", "marshall", "soundbar",
                          "flip ", "charge ", "bose home"});
}

const std::array<std::pair<OutputKind, const char*>, 11> kindNames{{
    {OutputKind::speakers, "speakers"}, {OutputKind::wired, "wired"}, {OutputKind::airpods, "airpods"}, {OutputKind::headphones, "headphones"},
    {OutputKind::bluetooth, "bluetooth"}, {OutputKind::speaker, "speaker"}, {OutputKind::display, "display"}, {OutputKind::airplay, "airplay"},
    {OutputKind::interface, "interface"}, {OutputKind::virtual_, "virtual"}, {OutputKind::other, "other"},
}};

struct CallApp {
    const char* prefix;
    const char* app;
    bool recording;
};

// Searched in order; the first prefix of the (aliased, lower-cased) app id wins.
const CallApp callApps[] = {
    {"us.zoom", "zoom", false}, {"com.microsoft.teams", "teams", false}, {"com.apple.facetime", "facetime", false},
    {"com.apple.avconferenced", "facetime", false}, {"com.apple.telephonyutilities", "phone", false},
    {"com.tinyspeck.slackmacgap", "slack", false}, {"com.hnc.discord", "discord", false},
    {"com.cisco.webex", "webex", false}, {"com.webex", "webex", false}, {"cisco-systems.spark", "webex", false},
    {"com.skype", "skype", false}, {"net.whatsapp", "whatsapp", false}, {"desktop.whatsapp", "whatsapp", false},
    {"com.whatsapp", "whatsapp", false}, {"ru.keepcoder.telegram", "telegram", false},
    {"org.telegram", "telegram", false}, {"com.tdesktop", "telegram", false},
    {"org.whispersystems.signal", "signal", false}, {"com.google.chrome", "browser", false},
    {"com.apple.safari", "browser", false}, {"com.apple.webkit", "browser", false},
    {"org.mozilla.firefox", "browser", false}, {"company.thebrowser", "browser", false},
    {"com.brave.browser", "browser", false}, {"com.microsoft.edgemac", "browser", false},
    {"com.operasoftware", "browser", false}, {"com.vivaldi", "browser", false}, {"app.zen-browser", "browser", false},
    {"org.chromium", "browser", false}, {"com.apple.voicememos", "voicememos", true},
    {"com.apple.quicktimeplayerx", "quicktime", true}, {"com.apple.replayd", "screen", true},
    {"com.apple.screencaptureui", "screen", true}, {"com.obsproject", "obs", true},
    {"com.apple.garageband", "garageband", true}, {"com.apple.logic", "logic", true}, {"com.loom", "loom", true},
};

const QString other = QStringLiteral("other");

} // namespace

// ---------------------------------------------------------------------------------------------
// The output

std::optional<int> SoundOutput::percent() const
{
    if (!volume)
        return std::nullopt;
    return int(std::lround(*volume * 100));
}

SoundOutput::Kind SoundOutput::kindOf(std::uint32_t transport, std::optional<std::uint32_t> source, const QString& name)
{
    const QString lowered = name.toLower();
    switch (transport) {
    case fourCC("bltn"):
        return (source == fourCC("hdpn") || headphoneWord(lowered)) ? OutputKind::wired : OutputKind::speakers;
    case fourCC("blue"):
    case fourCC("blea"):
        if (lowered.contains(QLatin1String("airpods")))
            return OutputKind::airpods;
        if (headphoneWord(lowered))
            return OutputKind::headphones;
        return speakerWord(lowered) ? OutputKind::speaker : OutputKind::bluetooth;
    case fourCC("hdmi"):
    case fourCC("dprt"):
        return OutputKind::display;
    case fourCC("airp"):
        return OutputKind::airplay;
    case fourCC("usb "):
    case fourCC("pci "):
    case fourCC("thun"):
    case fourCC("1394"):
        if (headphoneWord(lowered))
            return OutputKind::headphones;
        return hasWord(lowered, {"display", "monitor", "ekran"}) ? OutputKind::display : OutputKind::interface;
    case fourCC("virt"):
    case fourCC("grup"):
    case fourCC("fgrp"):
        return OutputKind::virtual_;
    default:
        return OutputKind::other;
    }
}

QString SoundOutput::kindName(OutputKind kind)
{
    for (const auto& [k, name] : kindNames)
        if (k == kind)
            return QLatin1String(name);
    return other;
}

std::optional<SoundOutput::Kind> SoundOutput::kindNamed(const QString& name)
{
    for (const auto& [k, n] : kindNames)
        if (name == QLatin1String(n))
            return k;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The day log

int SoundWatch::Call::minutes() const
{
    if (!start.isValid() || !lastSeen.isValid())
        return 0;
    return int(std::max<qint64>(0, start.secsTo(lastSeen) / 60));
}

int SoundWatch::Day::callMinutes() const
{
    int total = 0;
    for (const Call& call : calls)
        if (!call.recording)
            total += call.minutes();
    return total;
}

std::optional<int> SoundWatch::Day::usualVolume() const
{
    int total = 0;
    std::optional<std::pair<int, int>> most;  // percent, minutes
    for (const auto& [percent, minutes] : volumeMinutes) {
        total += minutes;
        if (!most || minutes >= most->second)  // ascending percents: a tie goes to the higher
            most = std::pair(percent, minutes);
    }
    if (total < 30 || !most)
        return std::nullopt;
    return most->first;
}

// ---------------------------------------------------------------------------------------------
// The watcher

SoundWatch::SoundWatch(Services services, QObject* parent) : QObject(parent)
{
    m_started.start();
    attach(std::move(services));
}

SoundWatch::SoundWatch() : SoundWatch(Services{}) {}

SoundWatch::~SoundWatch() = default;

void SoundWatch::attach(Services services)
{
    if (m_services.audio)
        disconnect(m_services.audio, nullptr, this, nullptr);
    m_services = std::move(services);
    if (!m_services.later) {
        m_services.later = [this](milliseconds delay, std::function<void()> work) {
            QTimer::singleShot(delay, this, std::move(work));
        };
    }
    // The sound server's one subscription stands for every property listener.
    if (m_services.audio)
        connect(m_services.audio, &platform::AudioDevices::changed, this, &SoundWatch::changed);
    restore();
}

QDateTime SoundWatch::now() const
{
    return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
}

qint64 SoundWatch::monotonicMs() const
{
    return m_services.clock ? m_services.clock->monotonicMs() : m_started.elapsed();
}

bool SoundWatch::tracksApps() const
{
    return !m_services.tracksApps || m_services.tracksApps();
}

int SoundWatch::secondOfDay(const QDateTime& at) const
{
    const QDateTime local = m_services.clock ? m_services.clock->local(at) : at.toLocalTime();
    return local.time().msecsSinceStartOfDay() / 1000;
}

const QList<int>& SoundWatch::funny()
{
    static const QList<int> percents{69, 42, 67, 13, 99, 88, 1};
    return percents;
}

QString SoundWatch::dayKey(const QDateTime& at) const
{
    return m_services.clock ? DayKey(*m_services.clock).string(at) : at.date().toString(Qt::ISODate);
}

void SoundWatch::restore()
{
    const QDateTime at = now();
    m_today = Day{.day = dayKey(at)};
    m_days.clear();
    // One odd field would lose a week: the old bytes are kept aside rather than overwritten.
    if (auto saved = KeptDays::restore<Saved>(m_services.defaults, platform::keys::soundDays, at)) {
        m_today = std::move(saved->today);
        m_days = std::move(saved->days);
    }
}

void SoundWatch::rollOver(const QDateTime& at)
{
    if (KeptDays::rollOver(m_today, m_days, dayKey(at)))
        markDirty();
}

void SoundWatch::persist()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (m_services.defaults)
        m_services.defaults->set(platform::keys::soundDays, Saved{m_today, m_days}.encode());
}

// ---------------------------------------------------------------------------------------------
// Reading

void SoundWatch::changed()
{
    const qint64 t = monotonicMs();
    if (!m_pendingSince)
        m_pendingSince = t;
    const qint64 delay = std::min<qint64>(std::max<qint64>(2000 - (t - *m_pendingSince), 0), 350);
    const quint64 due = ++m_readingDue;
    std::weak_ptr<bool> alive = m_alive;
    m_services.later(milliseconds(delay), [this, alive, due] {
        if (alive.expired() || due != m_readingDue)
            return;
        m_pendingSince.reset();
        ++changes;
        refresh(now());
    });
}

void SoundWatch::refresh(const QDateTime& at)
{
    if (!m_services.audio)
        return;
    update(read(m_output ? m_output->device : 0), at);
    update(micHolders(), at);
}

std::optional<SoundOutput> SoundWatch::read(std::uint32_t)
{
    const auto device = m_services.audio->output();
    if (!device || device->id == 0)
        return std::nullopt;
    Output out;
    out.device = device->id;
    out.name = device->name;
    out.kind = SoundOutput::kindOf(device->transport, device->source, device->name);
    if (device->mainVolume && std::isfinite(*device->mainVolume)) {
        out.volume = *device->mainVolume;
    } else {
        double sum = 0;
        int kept = 0;
        for (double v : device->channelVolumes) {
            if (std::isfinite(v)) {
                sum += v;
                ++kept;
            }
        }
        if (kept > 0)
            out.volume = sum / kept;
    }
    if (out.volume)
        out.volume = std::clamp(*out.volume, 0.0, 1.0);
    out.muted = device->muted.value_or(false);
    if (device->running) {
        // While our own sounds play, the device's activity may be only ours.
        if (!m_services.ownSoundRunning || !m_services.ownSoundRunning())
            out.playing = true;
        else if (const auto others = m_services.audio->othersPlaying())
            out.playing = *others;
        else
            out.playing = m_output && m_output->playing;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Output decisions

void SoundWatch::update(const std::optional<Output>& next, const QDateTime& at)
{
    const std::optional<Output> old = m_output;
    m_output = next;
    if (!started)
        return;
    const bool playing = next && next->playing;
    if (!old || old->playing != playing) {
        if (playing) {
            m_playingSince = at;
            m_silentSince.reset();
        } else {
            m_playingSince.reset();
            m_silentSince = at;
        }
    }
    if (!next)
        m_mutedSince.reset();
    else if (!old || old->muted != next->muted)
        m_mutedSince = next->muted ? std::optional(at) : std::nullopt;
    if (!next) {
        if (old)
            switched(old, at);
        return;
    }
    if (!old) {
        if (m_hadOutput)
            switched(std::nullopt, at);
        m_hadOutput = true;
        return;
    }
    if (old->device != next->device || old->kind != next->kind) {
        switched(old, at);
        return;
    }
    if (old->volume && next->volume && std::fabs(*old->volume - *next->volume) >= 0.004 - 1e-9)
        volumeMoved(*old->volume, *next->volume, *next, at);
    if (!old->muted && next->muted && old->playing && !m_call) {
        News news;
        news.what = News::What::hushed;
        news.output = next;
        offer(news, QStringLiteral("hushed"), 3600, at);
    }
}

void SoundWatch::switched(const std::optional<Output>& from, const QDateTime&)
{
    if (!m_switching)
        m_switchFrom = from;  // a series keeps the output before its first switch
    m_switching = true;
    const quint64 due = ++m_switchDue;
    std::weak_ptr<bool> alive = m_alive;
    m_services.later(milliseconds(3000), [this, alive, due] {
        if (alive.expired() || due != m_switchDue)
            return;
        m_switching = false;
        const std::optional<Output> before = std::exchange(m_switchFrom, std::nullopt);
        if (!m_output)
            return;
        if (before && before->device == m_output->device && before->kind == m_output->kind)
            return;  // the sound came back where it was
        const QDateTime at = now();
        rollOver(at);
        ++m_today.switches;
        markDirty();
        if (m_call)
            return;
        News news;
        news.what = News::What::switched;
        news.from = before;
        news.output = m_output;
        offer(news, QStringLiteral("switch-") + SoundOutput::kindName(m_output->kind), 1200, at);
    });
}

void SoundWatch::volumeMoved(double from, double to, const Output& on, const QDateTime& at)
{
    rollOver(at);
    ++m_today.volumeChanges;
    markDirty();
    m_recentChanges.removeIf([&](const QDateTime& d) { return d.msecsTo(at) >= 180'000; });
    m_recentChanges.append(at);
    if (m_call)
        return;
    const int percent = int(std::lround(to * 100));
    News news;
    news.output = on;
    if (m_recentChanges.size() >= 7) {
        news.what = News::What::fiddled;
        news.times = int(m_recentChanges.size());
        news.minutes = std::max(1, int(std::ceil(double(m_recentChanges.first().msecsTo(at)) / 60'000.0)));
        news.output.reset();
        offer(news, QStringLiteral("fiddled"), 1800, at);
    } else if (percent == 100 && from < 0.995) {
        news.what = News::What::maxed;
        offer(news, QStringLiteral("maxed"), 7200, at);
    } else if (to < 0.005 && on.playing && !on.muted) {
        news.what = News::What::hushed;
        offer(news, QStringLiteral("hushed"), 3600, at);
    } else if (funny().contains(percent)) {
        news.what = News::What::setTo;
        news.percent = percent;
        offer(news, QStringLiteral("set%1").arg(percent), 21600, at);
    }
}

void SoundWatch::offer(News news, const QString& key, std::optional<double> coolDown, const QDateTime& at)
{
    if (const auto last = m_told.constFind(key); last != m_told.cend()) {
        const double since = double(last->msecsTo(at)) / 1000.0;
        if (coolDown ? since < *coolDown : since < 0)
            return;
    }
    m_told.insert(key, at);
    news.at = at;
    emit heard(news);
}

// ---------------------------------------------------------------------------------------------
// Calls

bool SoundWatch::isMeter(const QString& appIdOrProgram)
{
    // Volume applets and mixers show the microphone's level by reading it.
    static const char* const meters[] = {
        "pavucontrol", "org.pulseaudio.pavucontrol", "pwvucontrol", "com.saivert.pwvucontrol",
        "gnome-control-center", "org.gnome.settings", "org.gnome.controlcenter", "plasmashell",
        "org.kde.plasmashell", "kmix", "org.kde.kmix", "xfce4-pulseaudio-plugin", "xfce4-panel",
        "mate-volume-control", "pasystray", "cinnamon-settings",
    };
    const QString lowered = appIdOrProgram.toLower();
    if (lowered.isEmpty())
        return false;
    return std::any_of(std::begin(meters), std::end(meters),
                       [&](const char* meter) { return lowered == QLatin1String(meter); });
}

SoundWatch::Holder SoundWatch::holderOf(const QString& appId, platform::AppCategories* categories)
{
    const QString id = platform::canonicalAppId(appId).toLower();
    if (!id.isEmpty()) {
        for (const CallApp& row : callApps)
            if (id.startsWith(QLatin1String(row.prefix)))
                return Holder{QLatin1String(row.app), row.recording};
    }
    if (categories && !appId.isEmpty()) {
        const QStringList listed = categories->categories(appId);
        const QStringList browser = platform::kindCategories(u"browser");
        if (std::any_of(browser.begin(), browser.end(), [&](const QString& c) { return listed.contains(c); }))
            return Holder{QStringLiteral("browser"), false};
    }
    return Holder{other, false};
}

QList<SoundWatch::Holder> SoundWatch::micHolders() const
{
    if (!m_services.audio)
        return {};
    const auto uses = m_services.audio->micUses();
    if (!uses) {
        if (m_services.audio->inputRunning())
            return {Holder{other, false}};
        return {};
    }
    const qint64 ownPid = m_services.ownPid ? m_services.ownPid : QCoreApplication::applicationPid();
    const QString ownId = m_services.ownAppId.toLower();
    QList<Holder> holders;
    for (const auto& use : *uses) {
        if (use.peak || (use.pid && *use.pid == ownPid))
            continue;
        if (!ownId.isEmpty() && use.appId.toLower() == ownId)
            continue;
        if (isMeter(use.appId) || isMeter(use.program))
            continue;
        holders.append(holderOf(use.appId, m_services.categories));
    }
    std::stable_sort(holders.begin(), holders.end(), [](const Holder& a, const Holder& b) {
        return std::pair(a.recording, a.app == other) < std::pair(b.recording, b.app == other);
    });
    return holders;
}

void SoundWatch::update(const QList<Holder>& holders, const QDateTime& at)
{
    if (!started)
        return;
    if (!holders.isEmpty()) {
        m_hangUpPending = false;
        ++m_hangUpDue;
        const Holder& first = holders.first();
        if (!m_call) {
            Call call;
            call.start = at;
            call.lastSeen = at;
            if (tracksApps())
                call.app = first.app;
            call.recording = first.recording;
            if (m_output)
                call.heardOn = m_output->kind;
            m_call = call;
            emit callChanged();
        } else {
            m_call->lastSeen = at;
            if (m_call->app && *m_call->app == other && first.app != other && tracksApps())
                m_call->app = first.app;
        }
        return;
    }
    if (!m_call || m_hangUpPending)
        return;
    // Let go just now: the call ends when it was last seen, unless that was long ago.
    if (m_call->lastSeen.msecsTo(at) < 90'000)
        m_call->lastSeen = at;
    m_hangUpPending = true;
    const quint64 due = ++m_hangUpDue;
    std::weak_ptr<bool> alive = m_alive;
    m_services.later(milliseconds(30'000), [this, alive, due] {
        if (!alive.expired() && due == m_hangUpDue)
            endCall();
    });
}

void SoundWatch::endCall()
{
    m_hangUpPending = false;
    ++m_hangUpDue;
    if (!m_call)
        return;
    if (!micHolders().isEmpty())
        return;  // held again: the next reading keeps the call
    const Call ended = *m_call;
    m_call.reset();
    const QDateTime at = now();
    rollOver(at);
    std::optional<Call> before;
    for (auto it = m_today.calls.crbegin(); it != m_today.calls.crend(); ++it) {
        if (!it->recording) {
            before = *it;
            break;
        }
    }
    const int minutes = ended.minutes();
    if (minutes >= 1) {
        m_today.calls.append(ended);
        markDirty();
        persist();
        const auto count = std::count_if(m_today.calls.cbegin(), m_today.calls.cend(),
                                         [](const Call& c) { return !c.recording; });
        if (count > 0 && m_services.memory)
            m_services.memory->note(MascotMemory::Event::calls(count, m_today.callMinutes()), at);
    }
    emit callChanged();
    if (minutes >= 1) {
        News news;
        news.what = News::What::callEnded;
        news.call = ended;
        news.before = before;
        offer(news, QStringLiteral("call"), std::nullopt, at);
    }
}

// ---------------------------------------------------------------------------------------------
// The minute

std::optional<SoundWatch::Hearing> SoundWatch::sample(const QDateTime& at, double idle)
{
    if (!started)
        return std::nullopt;
    refresh(at);
    rollOver(at);
    const int hour = secondOfDay(at) / 3600;
    const bool active = idle < 60;
    if (m_call) {
        if (active)
            ++m_call->activeMinutes;
        if (m_output)
            m_call->heardOn = m_output->kind;
    }
    if (m_output) {
        const Output& out = *m_output;
        markDirty();
        const bool audible = out.playing && !out.muted && (!out.volume || *out.volume > 0.005);
        [&] {
            if (active) {
                if (out.muted) {
                    ++m_today.mutedMinutes;
                    return;
                }
                if (out.volume && *out.volume > 0.005)
                    ++m_today.volumeMinutes[*out.percent()];
            }
            if (!audible)
                return;
            if (out.inEars())
                ++m_today.earMinutes;
            if (m_call)
                return;
            ++m_today.playingMinutes;
            ++m_today.kindMinutes[SoundOutput::kindName(out.kind)];
            if (out.volume) {
                m_today.loudest = std::max(m_today.loudest, *out.percent());
                if (out.inEars() && *out.volume >= 0.8) {
                    ++m_today.loudEarMinutes;
                    if (!m_loudNow)
                        m_loudNow = Hearing{};
                    ++m_loudNow->minutes;
                    m_loudNow->percent = std::max(m_loudNow->percent, *out.percent());
                    m_loudLast = at;
                }
            }
            if (out.outLoud() && (!out.volume || *out.volume >= 0.5) && (hour >= 23 || hour < 5)) {
                if (++m_today.lateLoudMinutes == 5 && m_services.memory)
                    m_services.memory->note(MascotMemory::Event::loudLate(secondOfDay(at)), at);
            }
            if (!active) {
                ++m_today.awayPlayingMinutes;
                ++m_awayPlaying;
            }
        }();
    }
    if (m_loudNow && m_loudLast && m_loudLast->msecsTo(at) > 240'000) {
        m_loudNow.reset();
        m_loudLast.reset();
    }
    std::optional<Hearing> result;
    bool away = !active;
    if (m_loudNow && m_loudNow->minutes >= 45 && !m_today.hearingNoted && active && !m_call) {
        m_today.hearingNoted = true;
        markDirty();
        if (m_services.memory)
            m_services.memory->note(MascotMemory::Event::loudEars(m_loudNow->minutes, m_loudNow->percent), at);
        result = *m_loudNow;
    }
    if (!away) {
        if (m_awayPlaying >= 10 && !m_call) {
            News news;
            news.what = News::What::leftPlaying;
            news.minutes = m_awayPlaying;
            offer(news, QStringLiteral("leftPlaying"), 7200, at);
        }
        m_awayPlaying = 0;
    }
    persist();
    return result;
}
