#pragma once
#include "platform/AudioDevices.h"
#include "platform/linux/SoundServerLink.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::native {

class DesktopApps;

// The desktop's sound as its PulseAudio server (or PipeWire's pulse server) tells it, through the
// sound module's link to the server: what the link lists on its own thread is handed to the main
// thread, where reads take the latest copy without waiting on the server. Without the module, or
// before the first listing, everything reads as unknown.
class PulseAudioDevices final : public AudioDevices, private SoundServerLink::Listener {
    Q_OBJECT
public:
    using Snapshot = SoundServerLink::Snapshot;
    // Makes a link that tells `listener`, or null when none can be made now.
    using LinkMaker = std::function<std::unique_ptr<SoundServerLink>(SoundServerLink::Listener& listener)>;

    // Connects `startAfter` after it is made, off the program's start; `makeLink` by default loads
    // the sound module.
    explicit PulseAudioDevices(DesktopApps* apps = nullptr, LinkMaker makeLink = {},
                               std::chrono::milliseconds startAfter = std::chrono::seconds(2),
                               QObject* parent = nullptr);
    ~PulseAudioDevices() override;

    std::optional<Output> output() override;
    std::optional<bool> othersPlaying() override;
    std::optional<QList<MicUse>> micUses() override;
    bool inputRunning() override;

    // Whether the server has been listed at least once since it connected.
    bool ready();

private:
    void connectNow();
    void listed(Snapshot snapshot) override;
    void lost() override;

    DesktopApps* m_apps;
    LinkMaker m_makeLink;
    std::unique_ptr<SoundServerLink> m_link;
    std::mutex m_mutex;
    Snapshot m_snapshot;  // under m_mutex
    QTimer m_retry;
};

} // namespace platform::native
