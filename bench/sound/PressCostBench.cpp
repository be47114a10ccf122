// What typing with key sounds costs the process: 20 presses a second (the sounds overlap, the stream
// never rests) and one a second, for 10 s each from a thread of their own (as the capture thread hands them over) through the real player, its sound thread and the
// stream straight to a private PulseAudio server whose null sink is listened to like a sound card.
// Measured from /proc over every thread of the process but the pressing one (the capture thread wakes
// once per key whatever sounds): processor time and wake-ups during the typing, the same for a quiet
// spell of the same length with the stream closed, and the difference per press. Each thread's share
// is printed too.
#include "../../tests/sound/PulseServer.h"

#include "TypingPlayer.h"
#include "platform/linux/PulseAudioOut.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

struct ThreadUse {
    std::string name;
    double cpuSeconds = 0;
    double wakes = 0;
};

// Every thread of this process now, by thread id.
std::map<long, ThreadUse> threadUse()
{
    static const double hz = double(sysconf(_SC_CLK_TCK));
    std::map<long, ThreadUse> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const qsizetype open = s.indexOf('('), close = s.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        ThreadUse use;
        use.name = s.mid(open + 1, close - open - 1).toStdString();
        const QList<QByteArray> fields = s.mid(close + 2).split(' ');
        if (fields.size() > 12)
            use.cpuSeconds = double(fields[11].toLongLong() + fields[12].toLongLong()) / hz;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                use.wakes += line.mid(line.indexOf(':') + 1).trimmed().toDouble();
        out[tid.toLong()] = use;
    }
    return out;
}

struct Window {
    double cpuSeconds = 0;
    double wakes = 0;
    std::map<std::string, std::pair<double, double>> byName;  // cpu seconds, wake-ups
};

// What every thread but `skip` used between two looks.
Window between(const std::map<long, ThreadUse>& before, const std::map<long, ThreadUse>& after, long skip)
{
    Window w;
    for (const auto& [tid, use] : after) {
        if (tid == skip)
            continue;
        const auto b = before.find(tid);
        const double cpu = use.cpuSeconds - (b == before.end() ? 0 : b->second.cpuSeconds);
        const double wakes = use.wakes - (b == before.end() ? 0 : b->second.wakes);
        w.cpuSeconds += cpu;
        w.wakes += wakes;
        auto& row = w.byName[use.name];
        row.first += cpu;
        row.second += wakes;
    }
    return w;
}

PulseServer& listenedServer()
{
    static PulseServer server;
    static const bool listened = server.isRunning() && server.record();
    (void)listened;
    return server;
}

// Keeps the main thread serving the recorder's pipe for `seconds`, as the app's event loop would be
// idle meanwhile.
void serve(PulseServer& server, double seconds)
{
    const auto end = Steady::now() + std::chrono::duration<double>(seconds);
    while (Steady::now() < end) {
        QCoreApplication::processEvents();
        server.clearRecording();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

void typingCost(benchmark::State& state)
{
    PulseServer& server = listenedServer();
    if (!server.isRunning()) {
        state.SkipWithError("pulseaudio did not start");
        return;
    }
    constexpr double seconds = 10;
    const auto perSecond = int(state.range(0));
    platform::native::PulseAudioOut out;
    TypingPlayer player(out);
    TypingSounds& sounds = player.sounds;
    // The first press reads and shapes the recordings and opens the stream: not what a press costs.
    std::thread([&] { sounds.pressed(49); }).join();
    while (sounds.running() || server.streams() != 0)
        serve(server, 0.25);

    Window quiet, typing;
    for (auto _ : state) {
        auto before = threadUse();
        serve(server, seconds);
        quiet = between(before, threadUse(), -1);

        std::atomic<long> pressing{-1};
        before = threadUse();
        std::thread capture([&] {
            pthread_setname_np(pthread_self(), "KeyMonitor");
            pressing.store(long(gettid()));
            const auto start = Steady::now();
            for (int i = 0; i < int(seconds * perSecond); ++i) {
                std::this_thread::sleep_until(start + std::chrono::milliseconds(1000 / perSecond * i));
                sounds.pressed(i % 7 == 6 ? 49 : 0);
            }
        });
        serve(server, seconds);
        capture.join();
        typing = between(before, threadUse(), pressing.load());
        // The stream closes on its own after the last key; not part of the figures.
        while (sounds.running() || server.streams() != 0)
            serve(server, 0.25);
    }
    const double presses = seconds * perSecond;
    state.counters["typing cpu %"] = typing.cpuSeconds / seconds * 100;
    state.counters["typing wakes/s"] = typing.wakes / seconds;
    state.counters["quiet cpu %"] = quiet.cpuSeconds / seconds * 100;
    state.counters["quiet wakes/s"] = quiet.wakes / seconds;
    state.counters["cpu us/press"] = (typing.cpuSeconds - quiet.cpuSeconds) / presses * 1e6;
    state.counters["wakes/press"] = (typing.wakes - quiet.wakes) / presses;
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        state.counters["load"] = load[0];
    for (const auto& [name, use] : typing.byName)
        std::fprintf(stderr, "  %2d/s  %-16s %6.2f %% cpu %7.1f wakes/s\n", perSecond,
                     name.c_str(), use.first / seconds * 100, use.second / seconds);
}
// Ticks of 10 ms make single figures coarse: run it a few times (--benchmark_repetitions).
BENCHMARK(typingCost)->Arg(20)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
