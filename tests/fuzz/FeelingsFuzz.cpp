// The mascot's stored feelings: any stored value gives feelings in range that survive taps, a mute
// and a treat without overflow, and that a restart reads back equal.
#include "FuzzCheck.h"

#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    defaults.set(QStringLiteral("mascotFeelings"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    MascotMemory memory(clock, defaults);
    MascotFeelings feelings(clock, defaults, memory);
    const QDateTime now = clock.now();
    for (const auto& saved : {feelings.decayed(now), feelings.decayed(now.addYears(30))}) {
        FUZZ_CHECK(saved.hurt >= 0 && saved.hurt <= 1, "hurt out of range");
        FUZZ_CHECK(saved.warmth >= 0 && saved.warmth <= 1, "warmth out of range");
        FUZZ_CHECK(saved.steps >= 0 && saved.steps <= MascotFeelings::mostSteps, "a tap count out of range");
    }
    (void)feelings.walkDealStands(now);
    for (int tap = 0; tap < 3; ++tap)
        (void)feelings.tapped(now.addSecs(7 * tap));
    feelings.shushEnded(30, now.addSecs(30));
    (void)feelings.tapped(now.addSecs(40));
    feelings.treated(0.2, now.addSecs(50));

    const QDateTime later = now.addSecs(60);
    MascotFeelings again(clock, defaults, memory);
    FUZZ_CHECK(again.decayed(later) == feelings.decayed(later), "the feelings read back differ from those written");
    return 0;
}
