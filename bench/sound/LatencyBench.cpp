// From a key press on the capture thread to its first sample reaching the sound server, on a private
// PulseAudio server with a null sink: with the stream open, and from a closed stream. The figure is
// the time until the mixer hands the sample over plus the sound already queued in the stream ahead
// of it.
#include "../../tests/sound/PulseServer.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/linux/QtAudioOut.h"
#include "sound/TypingSounds.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

struct Rig {
    Rig()
        : sounds(TypingSounds::Services{.out = out, .queue = makeSoundThread("TypingSounds"), .clock = clock,
                                        .defaults = defaults, .random = random, .soundWatch = nullptr,
                                        .recording = {}})
    {
        out.firstSample = [this](qint64 aheadUs) {
            arrived.store((Steady::now() + std::chrono::microseconds(aheadUs)).time_since_epoch().count());
        };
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
        const auto at = Steady::time_point(Steady::duration(arrived.load()));
        return std::chrono::duration<double, std::milli>(at - pressedAt).count();
    }

    platform::native::QtAudioOut out;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    TypingSounds sounds;
    std::atomic<Steady::rep> arrived{0};
};

void report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    state.counters["p50 ms"] = at(0.5);
    state.counters["p99 ms"] = at(0.99);
    state.counters["max ms"] = ms.back();
    state.counters["presses"] = static_cast<double>(ms.size());
}

void keyToServerAwake(benchmark::State& state)
{
    PulseServer server;
    if (!server.isRunning()) {
        state.SkipWithError("pulseaudio did not start");
        return;
    }
    Rig rig;
    rig.press();  // opens the stream
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            ms.push_back(rig.press());
            std::this_thread::sleep_for(std::chrono::milliseconds(17));  // typing at about 50 keys a second
        }
    }
    report(state, ms);
}
BENCHMARK(keyToServerAwake)->Iterations(1)->Unit(benchmark::kSecond);

void keyToServerAsleep(benchmark::State& state)
{
    PulseServer server;
    if (!server.isRunning()) {
        state.SkipWithError("pulseaudio did not start");
        return;
    }
    Rig rig;
    const auto asleep = [&rig] {
        while (rig.sounds.running())  // the stream closes 4.2 s after the key
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    rig.press();  // the recordings are read and shaped once per process, not per wake-up
    asleep();
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            ms.push_back(rig.press());
            asleep();
        }
    }
    report(state, ms);
}
BENCHMARK(keyToServerAsleep)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
