#include "activity/KeyMonitor.h"
#include "menubar/MenuBarPress.h"
#include "platform/fake/FakeInputTap.h"
#include "platform/linux/CaptureCore.h"
#include "sound/TypingSounds.h"

#include <linux/input-event-codes.h>

#include <benchmark/benchmark.h>

namespace {

// The capture core hands events to the tap's listeners, as the Linux tap does.
struct ToTap : platform::native::CaptureCore::Output {
    platform::fake::FakeInputTap& tap;
    explicit ToTap(platform::fake::FakeInputTap& t) : tap(t) {}
    void keyEvent(const platform::InputTap::KeyEvent& event) override { tap.send(event); }
    void buttonDown(platform::InputTap::Button button, bool madeUp) override { tap.click(button, madeUp); }
};

} // namespace

// The capture thread's cost of one key event: a raw key code translated into the system's code and
// stamped with the time, the shortcut bits worked out, and the press appended under the lock. A typed key is a
// down and an up; the up is counted as an event too.
static void BM_KeyEventOnCaptureThread(benchmark::State& state)
{
    platform::fake::FakeInputTap tap;
    TypingSounds sounds;
    MenuBarPress press;
    press.setEnabled(false);  // its hop to the main thread is measured by the menu bar
    KeyMonitor monitor(tap);
    monitor.addObserver(sounds);
    monitor.addObserver(press);
    monitor.start();
    ToTap out(tap);
    platform::native::CaptureCore core(out);
    const int keys[] = {KEY_H, KEY_E, KEY_L, KEY_O, KEY_SPACE, KEY_W, KEY_R, KEY_D};
    std::size_t i = 0, n = 0;
    for (auto _ : state) {
        const int key = keys[i++ % std::size(keys)];
        core.key(0, key, platform::native::KeyTranslator::Action::down, false, false);
        core.key(0, key, platform::native::KeyTranslator::Action::up, false, false);
        if (++n % 4096 == 0)  // the heartbeat drains once a second
            benchmark::DoNotOptimize(monitor.drain());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
    state.SetLabel("per iteration: one key down and up");
}
BENCHMARK(BM_KeyEventOnCaptureThread);

// A shortcut: Ctrl held, C typed.
static void BM_ShortcutOnCaptureThread(benchmark::State& state)
{
    platform::fake::FakeInputTap tap;
    KeyMonitor monitor(tap);
    monitor.start();
    ToTap out(tap);
    platform::native::CaptureCore core(out);
    core.key(0, KEY_LEFTCTRL, platform::native::KeyTranslator::Action::down, false, false);
    std::size_t n = 0;
    for (auto _ : state) {
        core.key(0, KEY_C, platform::native::KeyTranslator::Action::down, false, false);
        core.key(0, KEY_C, platform::native::KeyTranslator::Action::up, false, false);
        if (++n % 4096 == 0)
            benchmark::DoNotOptimize(monitor.drain());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
}
BENCHMARK(BM_ShortcutOnCaptureThread);

// The heartbeat's side: draining a second of fast typing.
static void BM_DrainASecondOfTyping(benchmark::State& state)
{
    platform::fake::FakeInputTap tap;
    KeyMonitor monitor(tap);
    monitor.start();
    for (auto _ : state) {
        for (int k = 0; k < 15; ++k)
            tap.send({platform::InputTap::KeyEvent::Type::keyDown, k, 0, false, false, 1});
        benchmark::DoNotOptimize(monitor.drain());
    }
}
BENCHMARK(BM_DrainASecondOfTyping);
