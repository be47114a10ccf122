// From a key press on the capture thread to its first sample reaching the sound server, on a private
// PulseAudio server with a null sink: with the stream open, and from a closed stream. The figure is
// the time until the mixer hands the sample over plus the sound already queued in the stream ahead
// of it (for the PulseAudio stream, the server's whole latency for a sample written then). Each
// figure for both stream backends: straight to PulseAudio (the program's choice) and Qt's.
#include "../../tests/sound/PulseServer.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/linux/PulseAudioOut.h"
#include "platform/linux/QtAudioOut.h"
#include "sound/TypingSounds.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

enum Backend { pulse, qt };

std::unique_ptr<platform::AudioOut> makeOut(int backend)
{
    if (backend == pulse)
        return std::make_unique<platform::native::PulseAudioOut>();
    return std::make_unique<platform::native::QtAudioOut>();
}

struct Rig {
    explicit Rig(int backend)
        : out(makeOut(backend)),
          sounds(TypingSounds::Services{.out = *out, .queue = makeSoundThread("TypingSounds"), .clock = clock,
                                        .defaults = defaults, .random = random, .soundWatch = nullptr,
                                        .recording = {}})
    {
        const auto arrive = [this](std::int64_t aheadUs) {
            queuedUs.store(aheadUs);
            arrived.store((Steady::now() + std::chrono::microseconds(aheadUs)).time_since_epoch().count());
        };
        if (auto* p = dynamic_cast<platform::native::PulseAudioOut*>(out.get()))
            p->firstSample = arrive;
        if (auto* q = dynamic_cast<platform::native::QtAudioOut*>(out.get()))
            q->firstSample = arrive;
    }
    // Milliseconds from a press on another thread to its first sample at the server.
    double press()
    {
        arrived.store(0);
        Steady::time_point pressedAt;
        std::thread capture([&] {
            pressedAt = Steady::now();
            sounds.pressed(49);
        });
        capture.join();
        QElapsedTimer waited;
        waited.start();
        while (arrived.load() == 0 && waited.elapsed() < 2000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (arrived.load() == 0)
            return waited.elapsed();  // never heard: counts as the whole wait
        const auto at = Steady::time_point(Steady::duration(arrived.load()));
        return std::chrono::duration<double, std::milli>(at - pressedAt).count();
    }

    std::unique_ptr<platform::AudioOut> out;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    TypingSounds sounds;
    std::atomic<Steady::rep> arrived{0};
    std::atomic<std::int64_t> queuedUs{0};  // of the last press: what was ahead of it in the stream
};

// The figures, and the part of them that is sound queued in the stream ahead of the key's.
void report(benchmark::State& state, std::vector<double> ms, std::vector<double> queued)
{
    const auto at = [](std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    state.counters["p50 ms"] = at(ms, 0.5);
    state.counters["p99 ms"] = at(ms, 0.99);
    state.counters["max ms"] = ms.back();
    state.counters["p50 queued ms"] = at(queued, 0.5);
    state.counters["p99 queued ms"] = at(queued, 0.99);
    state.counters["presses"] = static_cast<double>(ms.size());
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        state.counters["load"] = load[0];
}

// One server for the whole program: Qt's sound backend stays connected to the first server it finds.
// Its sink is listened to as in the tests: like a sound card's, the null sink's clock then runs at the
// latency its streams ask for, where alone it would wake only every two seconds when idle.
PulseServer& theServer()
{
    static PulseServer server;
    static const bool listened = server.isRunning() && server.record();
    (void)listened;
    return server;
}

// Keeps the recorder's pipe flowing.
void drain(PulseServer& server)
{
    QCoreApplication::processEvents();
    server.clearRecording();
}

void keyToServerAwake(benchmark::State& state)
{
    PulseServer& server = theServer();
    if (!server.isRunning()) {
        state.SkipWithError("pulseaudio did not start");
        return;
    }
    Rig rig(static_cast<int>(state.range(0)));
    state.SetLabel(state.range(0) == pulse ? "PulseAudio" : "Qt");
    rig.press();  // opens the stream
    std::vector<double> ms;
    std::vector<double> queued;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            ms.push_back(rig.press());
            queued.push_back(static_cast<double>(rig.queuedUs.load()) / 1000);
            drain(server);
            std::this_thread::sleep_for(std::chrono::milliseconds(17));  // typing at about 50 keys a second
        }
    }
    report(state, ms, queued);
}
BENCHMARK(keyToServerAwake)->Arg(pulse)->Arg(qt)->Iterations(1)->Unit(benchmark::kSecond);

void keyToServerAsleep(benchmark::State& state)
{
    PulseServer& server = theServer();
    if (!server.isRunning()) {
        state.SkipWithError("pulseaudio did not start");
        return;
    }
    Rig rig(static_cast<int>(state.range(0)));
    state.SetLabel(state.range(0) == pulse ? "PulseAudio" : "Qt");
    // The stream closes 4.2 s after the key; asleep means the server has no stream of ours left either.
    const auto asleep = [&rig, &server] {
        while (rig.sounds.running() || server.streams() != 0) {
            drain(server);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    };
    rig.press();  // the recordings are read and shaped once per process, not per wake-up
    asleep();
    std::vector<double> ms;
    std::vector<double> queued;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            ms.push_back(rig.press());
            queued.push_back(static_cast<double>(rig.queuedUs.load()) / 1000);
            asleep();
        }
    }
    report(state, ms, queued);
}
BENCHMARK(keyToServerAsleep)->Arg(pulse)->Arg(qt)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
