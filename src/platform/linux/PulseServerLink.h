#pragma once
#include "platform/linux/SoundServerLink.h"

#include <QString>

#include <cstdint>
#include <memory>

struct pa_context;
struct pa_proplist;
struct pa_threaded_mainloop;

namespace platform::native {

// The link as a PulseAudio client (PipeWire's pulse server too): one subscription to sinks, sources,
// streams and the server; on each event everything is listed afresh on libpulse's thread and the
// result told to the listener.
class PulseServerLink final : public SoundServerLink {
public:
    using Output = AudioDevices::Output;
    using MicUse = AudioDevices::MicUse;

    // Connecting from now on, or null when libpulse cannot even begin (the caller tries again later).
    static std::unique_ptr<PulseServerLink> open(Listener& listener);
    ~PulseServerLink() override;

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

private:
    struct Listing;
    explicit PulseServerLink(Listener& listener);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::unique_ptr<Listing> m_listing;  // on libpulse's thread
};

} // namespace platform::native
