#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"

#include <benchmark/benchmark.h>

// Every line the mascot says is recorded with `said`, which writes the whole memory: the encode of
// three weeks of events, 90 said lines and the chat, and the store into the defaults. It runs on
// the main thread with every line, so it must stay far below a frame.
namespace {

using Event = MascotMemory::Event;

// A memory as full as it gets: 90 said lines, a chat of six lines and three weeks of a busy user's
// events, a dozen a day.
void fill(MascotMemory& memory, platform::fake::FakeClock& clock)
{
    const QDateTime start = clock.now().addDays(-20);
    for (int day = 0; day <= 20; ++day) {
        const QDateTime at = start.addDays(day);
        for (int i = 0; i < 4; ++i)
            memory.note(Event::found(QStringLiteral("costume.item%1").arg(i)), at.addSecs(i * 600));
        memory.note(Event::gambled(day - 10), at);
        memory.note(Event::calls(2, 45), at);
        memory.note(Event::loudEars(20, 85), at);
        memory.note(Event::dimmed(80, 40), at);
        memory.note(Event::longBreak(3), at);
        memory.note(Event::shushed(30), at);
        memory.note(Event::madeUp(), at);
        memory.note(Event::streak(day), at);
    }
    for (int i = 0; i < MascotMemory::saidKept; ++i)
        memory.said(QStringLiteral("a line the mascot said not long ago, number %1").arg(i));
    memory.setChat(MascotMemory::Chat{{"one", "two", "three", "four", "five", "six"}, 0, clock.now(), {}});
}

// A line not said lately: appended, the oldest let go.
void saidNewLine(benchmark::State& state)
{
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    MascotMemory memory(clock, defaults);
    fill(memory, clock);
    int n = 0;
    for (auto _ : state)
        memory.said(QStringLiteral("a fresh line, number %1").arg(n++));
    state.counters["entries"] = double(memory.entries().size());
    state.counters["bytes"] = double(defaults.data(QStringLiteral("mascotMemory"))->size());
}
BENCHMARK(saidNewLine);

// A line said again: moved to the end.
void saidAgain(benchmark::State& state)
{
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    MascotMemory memory(clock, defaults);
    fill(memory, clock);
    const QStringList lines = memory.said();
    qsizetype n = 0;
    for (auto _ : state)
        memory.said(lines.at(n++ % lines.size()));
}
BENCHMARK(saidAgain);

} // namespace
