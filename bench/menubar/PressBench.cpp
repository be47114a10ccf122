// What a key press costs the capture thread for the tray's press mark: MenuBarPress::pressed(), while
// a hop to the main thread is already pending (a burst of typing) and with a hop every thousand
// presses (the main thread drains in between). Target: under 50 ns a press.
#include "menubar/MenuBarPress.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

static void pressedWhileAHopIsPending(benchmark::State& state)
{
    MenuBarPress press;
    press.pressed();
    for (auto _ : state)
        press.pressed();
    QCoreApplication::processEvents();
}
BENCHMARK(pressedWhileAHopIsPending);

static void pressedWithAHopEveryThousand(benchmark::State& state)
{
    MenuBarPress press;
    qint64 n = 0;
    for (auto _ : state) {
        press.pressed();
        if (++n % 1000 == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    QCoreApplication::processEvents();
}
BENCHMARK(pressedWithAHopEveryThousand);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
