#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/TypingSounds.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A stream that drops out every so often, so the player keeps opening it again.
class FlakyOut final : public platform::AudioOut {
public:
    bool start(int) override
    {
        ++starts;
        return open = true;
    }
    void stop() override { open = false; }
    bool running() const override { return open; }
    void play(int, Buffer buffer, bool) override
    {
        if (buffer && !buffer->empty())
            ++played;
        if (played % 20 == 0)
            open = false;
    }
    void silence(int) override {}
    void setVolume(float) override {}

    bool open = false;
    int starts = 0;
    int played = 0;
};

std::optional<Pcm> synthetic(const QString&)
{
    return Pcm{48000, {std::vector<float>(2400, 0.2f)}};
}

// Keys at fifty a second from a capture thread while the main thread changes every setting, mutes,
// calls and prepares, and players come and go. Run under ThreadSanitizer (VANTEL_TSAN) to check the
// hand-off; here it checks that every round plays and ends cleanly.
TEST(TypingSoundsThreads, KeysAtFiftyASecondWhileEverythingElseMoves)
{
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    defaults.set(QStringLiteral("clickSounds"), true);
    const QStringList kinds{QStringLiteral("classic"), QStringLiteral("thock"), QStringLiteral("creamy"),
                            QStringLiteral("clicky"), QStringLiteral("typewriter")};
    for (int round = 0; round < 3; ++round) {
        FlakyOut out;
        {
            TypingSounds sounds(TypingSounds::Services{.out = out, .queue = makeSoundThread("TypingSounds"),
                                                       .clock = clock, .defaults = defaults, .random = random,
                                                       .soundWatch = nullptr, .recording = synthetic});
            std::atomic<bool> typing{true};
            std::thread capture([&] {
                static constexpr int codes[] = {0, 49, 36, 51, 14, 117, 76};
                for (int i = 0; i < 60; ++i) {
                    sounds.pressed(codes[i % 7]);
                    if (i % 5 == 0)
                        sounds.clicked();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                typing = false;
            });
            for (int i = 0; typing; ++i) {
                defaults.set(QStringLiteral("typingSoundsKind"), kinds[i % kinds.size()]);
                defaults.set(QStringLiteral("typingSoundsVolume"), 0.3 + 0.1 * (i % 5));
                sounds.setCall(i % 11 == 10);
                sounds.shush(i % 13 == 12 ? std::optional(clock.now().addSecs(1)) : std::nullopt);
                if (i % 17 == 0)
                    sounds.prepare();
                if (i % 29 == 0)
                    sounds.demo(TypingSounds::Kind::clicky);
                (void)sounds.quiet();
                (void)sounds.running();
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(7));
            }
            capture.join();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }  // the player ends its thread with the stream
        EXPECT_GT(out.played, 20) << round;
        EXPECT_GT(out.starts, 1) << round;
        EXPECT_FALSE(out.open) << round;
    }
}

} // namespace
