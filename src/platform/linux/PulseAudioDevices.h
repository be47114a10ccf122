#pragma once
#include "platform/AudioDevices.h"

#include <QTimer>

#include <memory>
#include <mutex>

struct pa_proplist;

namespace platform::native {

class DesktopApps;

// The desktop's sound as its PulseAudio server (or PipeWire's pulse server) tells it: one
// subscription to sinks, sources, streams and the server; on each event everything is listed
// afresh on libpulse's thread and the result handed to the main thread, where reads take the
// latest copy without waiting on the server.
class PulseAudioDevices final : public AudioDevices {
    Q_OBJECT
public:
    explicit PulseAudioDevices(DesktopApps* apps = nullptr, QObject* parent = nullptr);
    ~PulseAudioDevices() override;

    std::optional<Output> output() override;
    std::optional<bool> othersPlaying() override;
    std::optional<QList<MicUse>> micUses() override;
    bool inputRunning() override;

    // Whether the server has been listed at least once since it connected.
    bool ready();

    // What the sound server says of a sink, for the kind of connection.
    struct SinkFacts {
        QString bus;         // device.bus: "pci", "usb", "bluetooth" ...
        QString api;         // device.api
        QString driver;      // the module that made the sink
        QString formFactor;  // device.form_factor
        QString port;        // the active port's name
        QString portText;    // and its description
        bool hardware = true;
    };
    struct Transport {
        std::uint32_t code = 0;
        std::optional<std::uint32_t> source;
        bool operator==(const Transport&) const = default;
    };
    static Transport transportOf(const SinkFacts& sink);

    // What the property lists of the server's objects say, as read here.
    // A sink's facts from its list and the few fields beside it.
    static SinkFacts sinkFacts(const pa_proplist* properties, const char* driver, const char* port,
                               const char* portText, bool hardware);
    // Whether a playing stream is this process's own.
    static bool ownStream(const pa_proplist* properties);
    // A recording stream's program; `resampleMethod` is the stream's own ("peaks" for a meter).
    static MicUse micUse(const pa_proplist* properties, const char* resampleMethod);

    struct Snapshot {
        bool listed = false;
        std::optional<Output> output;
        bool othersPlaying = false;
        QList<MicUse> mics;
        bool inputRunning = false;
    };

private:
    struct Connection;
    void connectNow();
    void publish(Snapshot snapshot);

    DesktopApps* m_apps;
    std::unique_ptr<Connection> m_connection;
    std::mutex m_mutex;
    Snapshot m_snapshot;  // under m_mutex
    QTimer m_retry;
};

} // namespace platform::native
