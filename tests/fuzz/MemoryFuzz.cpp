// The mascot's stored memory: any stored value gives a memory that takes new events and lines,
// and that a restart reads back equal.
#include "FuzzCheck.h"

#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    defaults.set(QStringLiteral("mascotMemory"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    MascotMemory memory(clock, defaults);
    const QDateTime now = clock.now();
    FUZZ_CHECK(memory.said().size() <= MascotMemory::saidKept, "more lines kept than the memory keeps");
    FUZZ_CHECK(memory.awayBeforeLaunch().value_or(0) >= 0, "a negative time away");
    (void)memory.events(QStringLiteral("2026-03-02"));
    memory.note(MascotMemory::Event::gambled(7), now);
    memory.note(MascotMemory::Event::calls(2, 30), now);
    memory.said(QStringLiteral("hello"));
    memory.persist();

    MascotMemory again(clock, defaults);
    FUZZ_CHECK(again.entries() == memory.entries(), "the entries read back differ from those written");
    FUZZ_CHECK(again.said() == memory.said(), "the lines read back differ from those written");
    FUZZ_CHECK(again.chat() == memory.chat(), "the chat read back differs from the one written");
    return 0;
}
