#pragma once
// The sound watcher on fakes: a clock that moves only when told, sound devices the test sets, and
// the watcher's delayed work run as the clock passes it.
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeAudioDevices.h"
#include "platform/fake/FakeClock.h"
#include "support/DelayedWork.h"
#include "watchers/SoundWatch.h"

#include <chrono>
#include <memory>
#include <vector>

using platform::fourCC;
using Device = platform::AudioDevices::Output;
using Use = platform::AudioDevices::MicUse;
using SoundKind = SoundOutput::Kind;
using SoundWhat = SoundWatch::News::What;

inline Device device(const QString& name, std::uint32_t transport, std::optional<double> volume = 0.5,
                     bool running = true, std::uint32_t id = 7)
{
    Device d;
    d.id = id;
    d.name = name;
    d.transport = transport;
    d.mainVolume = volume;
    d.muted = false;
    d.running = running;
    return d;
}

inline Use app(const QString& id)
{
    Use use;
    use.pid = 4242;
    use.appId = id;
    return use;
}

struct SoundRig {
    explicit SoundRig(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())) : clock(start)
    {
    }

    SoundWatch& make()
    {
        watch = std::make_unique<SoundWatch>(SoundWatch::Services{
            .clock = &clock, .defaults = &defaults, .audio = source ? source : &audio, .categories = &categories, .memory = &memory,
            .ownSoundRunning = [this] { return ownSound; }, .tracksApps = [this] { return tracksApps; },
            .ownPid = 1, .ownAppId = QStringLiteral("vantel"),
            .later = delayed.later()});
        QObject::connect(watch.get(), &SoundWatch::heard, [this](const SoundWatch::News& n) { heard.append(n); });
        QObject::connect(watch.get(), &SoundWatch::callChanged, [this] { ++callChanges; });
        return *watch;
    }
    // Made and started as the app model starts it.
    SoundWatch& started()
    {
        make();
        watch->started = true;
        watch->rollOver(now());
        watch->refresh(now());
        return *watch;
    }
    // The sound system changed: the watcher reads it again once the burst settles.
    void set(std::optional<Device> out, double settle = 0.4)
    {
        audio.out = std::move(out);
        audio.change();
        advance(settle);
    }
    void mics(QList<Use> uses, double settle = 0.4)
    {
        audio.mics = std::move(uses);
        audio.change();
        advance(settle);
    }

    // Moves the clock on, running the delayed work that falls due on the way, in order.
    void advance(double seconds) { delayed.advance(seconds); }
    QDateTime now() const { return clock.now(); }
    QList<SoundWhat> whats() const
    {
        QList<SoundWhat> out;
        for (const auto& n : heard)
            out.append(n.what);
        return out;
    }

    platform::fake::FakeClock clock;
    testsupport::DelayedWork delayed{clock};
    platform::Defaults defaults;
    platform::fake::FakeAudioDevices audio;
    platform::AudioDevices* source = nullptr;  // a real sound server in place of the fake
    platform::fake::FakeAppCategories categories;
    MascotMemory memory{clock, defaults};
    bool ownSound = false;
    bool tracksApps = true;
    std::unique_ptr<SoundWatch> watch;
    QList<SoundWatch::News> heard;
    int callChanges = 0;
};
