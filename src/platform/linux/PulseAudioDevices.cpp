#include "platform/linux/PulseAudioDevices.h"

#include "platform/linux/DesktopApps.h"
#include "platform/linux/SoundModule.h"

namespace platform::native {

PulseAudioDevices::PulseAudioDevices(DesktopApps* apps, LinkMaker makeLink, std::chrono::milliseconds startAfter,
                                     QObject* parent)
    : AudioDevices(parent), m_apps(apps), m_makeLink(makeLink ? std::move(makeLink) : moduleServerLink)
{
    // A server that went away (a restart of PipeWire) is looked for again now and then.
    m_retry.setInterval(10'000);
    connect(&m_retry, &QTimer::timeout, this, [this] { connectNow(); });
    QTimer::singleShot(startAfter, this, [this] { connectNow(); });
}

PulseAudioDevices::~PulseAudioDevices()
{
    m_link.reset();
}

void PulseAudioDevices::connectNow()
{
    m_link.reset();
    m_link = m_makeLink(*this);
    if (m_link)
        m_retry.stop();
    else
        m_retry.start();
}

void PulseAudioDevices::lost()
{
    listed(Snapshot{});
    QMetaObject::invokeMethod(this, [this] { m_retry.start(); }, Qt::QueuedConnection);
}

void PulseAudioDevices::listed(Snapshot snapshot)
{
    {
        std::lock_guard lock(m_mutex);
        m_snapshot = std::move(snapshot);
    }
    QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection);
}

bool PulseAudioDevices::ready()
{
    std::lock_guard lock(m_mutex);
    return m_snapshot.listed;
}

std::optional<AudioDevices::Output> PulseAudioDevices::output()
{
    std::lock_guard lock(m_mutex);
    return m_snapshot.output;
}

std::optional<bool> PulseAudioDevices::othersPlaying()
{
    std::lock_guard lock(m_mutex);
    if (!m_snapshot.listed)
        return std::nullopt;
    return m_snapshot.othersPlaying;
}

std::optional<QList<AudioDevices::MicUse>> PulseAudioDevices::micUses()
{
    QList<MicUse> uses;
    {
        std::lock_guard lock(m_mutex);
        if (!m_snapshot.listed)
            return std::nullopt;
        uses = m_snapshot.mics;
    }
    // Programs that give no id of their own are known by their desktop file.
    for (MicUse& use : uses) {
        if (use.appId.isEmpty() && m_apps && (use.pid || !use.program.isEmpty())) {
            if (const auto id = m_apps->idFor(use.pid.value_or(0), use.program, QString()))
                use.appId = *id;
        }
    }
    return uses;
}

bool PulseAudioDevices::inputRunning()
{
    std::lock_guard lock(m_mutex);
    return m_snapshot.inputRunning;
}

} // namespace platform::native
