// The sound layer's hot paths: a key press on the capture thread, one period of the mixer with every
// typing voice busy, and rendering the chimes.
#include "Allocations.h"
#include "TypingPlayer.h"
#include "platform/AudioMixer.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/Chime.h"
#include "sound/TypingSounds.h"

#include <benchmark/benchmark.h>


#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// A stream that only counts: the bench measures the caller, not the sound.
class CountingOut final : public platform::AudioOut {
public:
    bool start(int) override { return open = true; }
    void stop() override { open = false; }
    bool running() const override { return open; }
    void play(int, Buffer, bool) override { ++played; }
    void silence(int) override {}
    void setVolume(float) override {}
    bool open = false;
    long played = 0;
};

void pressedOnTheCallingThread(benchmark::State& state)
{
    CountingOut out;
    TypingPlayer player(out);
    TypingSounds& sounds = player.sounds;
    sounds.pressed(0);  // the thread's first press claims its hand-off ring
    // The sound thread allocates as it plays; the caller must not.
    const long before = bench::allocationsOnThisThread();
    long presses = 0;
    for (auto _ : state) {
        sounds.pressed(static_cast<int>(presses++ % 50));
    }
    state.counters["allocations per press"] =
        benchmark::Counter(static_cast<double>(bench::allocationsOnThisThread() - before)
                           / static_cast<double>(presses));
}
BENCHMARK(pressedOnTheCallingThread);

void mixerPeriodOfSixVoices(benchmark::State& state)
{
    platform::AudioMixer mixer(6);
    const auto key = std::make_shared<const std::vector<float>>(48000 * 60, 0.1f);  // never runs out
    for (int v = 0; v < 6; ++v)
        mixer.play(v, key, false);
    mixer.setVolume(0.3025f);
    std::vector<float> period(480);  // 10 ms
    for (auto _ : state) {
        mixer.render(period.data(), period.size());
        benchmark::DoNotOptimize(period.data());
    }
}
BENCHMARK(mixerPeriodOfSixVoices);

void renderingEveryChime(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < chimeCount; ++i)
            benchmark::DoNotOptimize(chime::samples(static_cast<Chime>(i)));
}
BENCHMARK(renderingEveryChime)->Unit(benchmark::kMillisecond);

void renderingOneChime(benchmark::State& state)
{
    const auto chime = static_cast<Chime>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(chime::samples(chime));
}
BENCHMARK(renderingOneChime)->DenseRange(0, chimeCount - 1)->Unit(benchmark::kMicrosecond);

void babbleOfThreeSyllables(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(chime::bubble({2, 3, 5}, MascotCharacter::boo));
}
BENCHMARK(babbleOfThreeSyllables)->Unit(benchmark::kMicrosecond);

} // namespace
