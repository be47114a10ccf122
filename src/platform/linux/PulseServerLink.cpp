#include "platform/linux/PulseServerLink.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

#include <algorithm>

namespace platform::native {

namespace {

QString prop(const pa_proplist* list, const char* key)
{
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

double level(pa_volume_t v)
{
    return double(v) / double(PA_VOLUME_NORM);
}

} // namespace

PulseServerLink::SinkFacts PulseServerLink::sinkFacts(const pa_proplist* properties, const char* driver,
                                                      const char* port, const char* portText, bool hardware)
{
    return SinkFacts{prop(properties, "device.bus"),
                     prop(properties, "device.api"),
                     QString::fromUtf8(driver ? driver : ""),
                     prop(properties, "device.form_factor"),
                     port ? QString::fromUtf8(port) : QString(),
                     port && portText ? QString::fromUtf8(portText) : QString(),
                     hardware};
}

bool PulseServerLink::ownStream(const pa_proplist* properties)
{
    bool ok = false;
    const qint64 pid = prop(properties, "application.process.id").toLongLong(&ok);
    return ok && pid == QCoreApplication::applicationPid();
}

PulseServerLink::MicUse PulseServerLink::micUse(const pa_proplist* properties, const char* resampleMethod)
{
    MicUse use;
    bool ok = false;
    const qint64 pid = prop(properties, "application.process.id").toLongLong(&ok);
    if (ok)
        use.pid = pid;
    use.appId = prop(properties, "application.id");
    if (use.appId.isEmpty())
        use.appId = prop(properties, "pipewire.access.portal.app_id");
    use.program = prop(properties, "application.process.binary");
    // A level meter asks for peaks only; pavucontrol also names its meters so.
    use.peak = (resampleMethod && qstrcmp(resampleMethod, "peaks") == 0)
               || prop(properties, "media.name") == QLatin1String("Peak detect");
    return use;
}

PulseServerLink::Transport PulseServerLink::transportOf(const SinkFacts& sink)
{
    const QString port = sink.port.toLower();
    const QString portText = sink.portText.toLower();
    const QString driver = sink.driver.toLower();
    if (sink.api == QLatin1String("raop") || driver.contains(QLatin1String("raop")))
        return {fourCC("airp"), {}};
    if (sink.bus == QLatin1String("bluetooth"))
        return {fourCC("blue"), {}};
    if (driver.contains(QLatin1String("combine")))
        return {fourCC("grup"), {}};
    if (driver.contains(QLatin1String("null")) || driver.contains(QLatin1String("virtual"))
        || driver.contains(QLatin1String("remap")) || (!sink.hardware && sink.bus.isEmpty()))
        return {fourCC("virt"), {}};
    if (port.contains(QLatin1String("hdmi")) || portText.contains(QLatin1String("hdmi")))
        return {fourCC("hdmi"), {}};
    if (port.contains(QLatin1String("displayport")) || portText.contains(QLatin1String("displayport")))
        return {fourCC("dprt"), {}};
    if (sink.bus == QLatin1String("usb"))
        return {fourCC("usb "), {}};
    const bool analog = port.startsWith(QLatin1String("analog-")) || sink.formFactor == QLatin1String("internal");
    if (sink.bus == QLatin1String("pci") && analog) {
        const bool headphones = port.contains(QLatin1String("headphone"));
        return {fourCC("bltn"), headphones ? std::optional(fourCC("hdpn")) : std::optional(fourCC("ispk"))};
    }
    if (sink.bus == QLatin1String("pci"))
        return {fourCC("pci "), {}};
    return {};
}

// The listing that runs on libpulse's thread after each event.
struct PulseServerLink::Listing {
    Listener* listener = nullptr;
    pa_context* context = nullptr;
    // The listing in progress, and whether another was asked for meanwhile.
    int outstanding = 0;
    bool again = false;
    QString defaultSink;
    QString defaultSource;
    struct Sink {
        quint32 index = 0;
        QString name;
        Output output;
        bool monitorRunning = false;
    };
    QList<Sink> sinks;
    struct Source {
        quint32 index = 0;
        QString name;
        bool monitor = false;
        bool running = false;
    };
    QList<Source> sources;
    bool othersPlaying = false;
    struct Recording {
        quint32 source = 0;
        MicUse use;
    };
    QList<Recording> recordings;

    void list()
    {
        if (outstanding > 0) {
            again = true;
            return;
        }
        again = false;
        sinks.clear();
        sources.clear();
        recordings.clear();
        othersPlaying = false;
        outstanding = 5;
        auto drop = [](pa_operation* op) {
            if (op)
                pa_operation_unref(op);
        };
        drop(pa_context_get_server_info(context, &Listing::server, this));
        drop(pa_context_get_sink_info_list(context, &Listing::sink, this));
        drop(pa_context_get_source_info_list(context, &Listing::source, this));
        drop(pa_context_get_sink_input_info_list(context, &Listing::sinkInput, this));
        drop(pa_context_get_source_output_info_list(context, &Listing::sourceOutput, this));
    }

    void done()
    {
        if (--outstanding > 0)
            return;
        Snapshot snapshot;
        snapshot.listed = true;
        for (const Sink& s : sinks)
            if (s.name == defaultSink)
                snapshot.output = s.output;
        snapshot.othersPlaying = othersPlaying;
        for (const Source& s : sources)
            if (s.name == defaultSource)
                snapshot.inputRunning = s.running && !s.monitor;
        for (const Recording& r : recordings) {
            const auto source = std::find_if(sources.cbegin(), sources.cend(),
                                             [&](const Source& s) { return s.index == r.source; });
            if (source != sources.cend() && !source->monitor)
                snapshot.mics.append(r.use);
        }
        listener->listed(std::move(snapshot));
        if (again)
            list();
    }

    static void server(pa_context*, const pa_server_info* info, void* self)
    {
        auto* c = static_cast<Listing*>(self);
        if (info) {
            c->defaultSink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
            c->defaultSource = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
        }
        c->done();
    }

    static void sink(pa_context*, const pa_sink_info* info, int eol, void* self)
    {
        auto* c = static_cast<Listing*>(self);
        if (eol != 0 || !info) {
            c->done();
            return;
        }
        Sink s;
        s.index = info->index;
        s.name = QString::fromUtf8(info->name);
        Output& out = s.output;
        out.id = info->index + 1;  // 0 stands for no device
        out.name = QString::fromUtf8(info->description ? info->description : "");
        const SinkFacts facts = sinkFacts(info->proplist, info->driver,
                                          info->active_port ? info->active_port->name : nullptr,
                                          info->active_port ? info->active_port->description : nullptr,
                                          (info->flags & PA_SINK_HARDWARE) != 0);
        const Transport transport = transportOf(facts);
        out.transport = transport.code;
        out.source = transport.source;
        if (pa_cvolume_valid(&info->volume)) {
            out.mainVolume = level(pa_cvolume_avg(&info->volume));
            for (int i = 0; i < std::min<int>(info->volume.channels, 2); ++i)
                out.channelVolumes.append(level(info->volume.values[i]));
        }
        out.muted = info->mute != 0;
        out.running = info->state == PA_SINK_RUNNING;
        c->sinks.append(s);
    }

    static void source(pa_context*, const pa_source_info* info, int eol, void* self)
    {
        auto* c = static_cast<Listing*>(self);
        if (eol != 0 || !info) {
            c->done();
            return;
        }
        c->sources.append(Source{info->index, QString::fromUtf8(info->name),
                                 info->monitor_of_sink != PA_INVALID_INDEX, info->state == PA_SOURCE_RUNNING});
    }

    static void sinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* self)
    {
        auto* c = static_cast<Listing*>(self);
        if (eol != 0 || !info) {
            c->done();
            return;
        }
        if (!info->corked && !ownStream(info->proplist))
            c->othersPlaying = true;
    }

    static void sourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* self)
    {
        auto* c = static_cast<Listing*>(self);
        if (eol != 0 || !info) {
            c->done();
            return;
        }
        if (info->corked)
            return;
        c->recordings.append(Recording{info->source, micUse(info->proplist, info->resample_method)});
    }
};

PulseServerLink::PulseServerLink(Listener& listener) : m_listing(std::make_unique<Listing>())
{
    m_listing->listener = &listener;
}

PulseServerLink::~PulseServerLink()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

std::unique_ptr<PulseServerLink> PulseServerLink::open(Listener& listener)
{
    std::unique_ptr<PulseServerLink> link(new PulseServerLink(listener));
    link->m_loop = pa_threaded_mainloop_new();
    if (!link->m_loop)
        return nullptr;
    pa_threaded_mainloop_set_name(link->m_loop, "Vantel sound devices");
    link->m_context = pa_context_new(pa_threaded_mainloop_get_api(link->m_loop), "Vantel");
    if (!link->m_context)
        return nullptr;
    Listing* lister = link->m_listing.get();
    lister->context = link->m_context;
    pa_context_set_subscribe_callback(link->m_context, [](pa_context*, pa_subscription_event_type_t, uint32_t, void* self) {
        static_cast<Listing*>(self)->list();
    }, lister);
    pa_context_set_state_callback(link->m_context, [](pa_context* context, void* self) {
        auto* listing = static_cast<Listing*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                                     | PA_SUBSCRIPTION_MASK_SINK_INPUT
                                                     | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT
                                                     | PA_SUBSCRIPTION_MASK_SERVER);
            if (pa_operation* op = pa_context_subscribe(context, mask, nullptr, nullptr))
                pa_operation_unref(op);
            listing->list();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            listing->listener->lost();
        }
    }, lister);
    if (pa_context_connect(link->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(link->m_loop) < 0)
        return nullptr;
    return link;
}

} // namespace platform::native
