#include "Eventually.h"

#include "sound/Chimes.h"
#include "sound/TypingSounds.h"
#include "support/ModelRig.h"
#include "support/ProcessTicks.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A stream that counts what it plays; the count is read from the main thread.
class CountingOut final : public platform::AudioOut {
public:
    bool start(int) override { return m_open = true; }
    void stop() override { m_open = false; }
    bool running() const override { return m_open; }
    void play(int, Buffer, bool) override { ++played; }
    void silence(int) override {}
    void setVolume(float) override {}

    std::atomic<int> played{0};

private:
    bool m_open = false;  // the sound thread's own
};

std::optional<Pcm> quietRecording(const QString&)
{
    return Pcm{48000, {std::vector<float>(480, 0.1f)}};
}

} // namespace

// A player's sound thread is started by the first work it is given: a run in the tray that never
// chimes, or with key sounds off, keeps none.
TEST(SoundThreads, APlayerStartsItsThreadWithItsFirstWork)
{
    struct Row {
        const char* what;
        bool keySounds;
        bool chime;       // one chime is played
        bool switchOn;    // key sounds are switched on afterwards
        int keyThreads;   // threads named after each player, once settled
        int chimeThreads;
    };
    const Row rows[] = {
        {"key sounds off, no chime", false, false, false, 0, 0},
        {"key sounds on", true, false, false, 1, 0},
        {"key sounds switched on later", false, false, true, 1, 0},
        {"a chime played", false, true, false, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ModelRig rig;
        rig.defaults.set(QStringLiteral("typingSounds"), row.keySounds);
        CountingOut keysOut, chimesOut;
        {
            TypingSounds keys(TypingSounds::Services{.out = keysOut, .queue = makeSoundThread("LazyKeys"),
                                                     .clock = rig.clock, .defaults = rig.defaults, .random = rig.random,
                                                     .soundWatch = nullptr, .recording = quietRecording});
            Chimes chimes(Chimes::Services{.out = chimesOut, .queue = makeSoundThread("LazyChimes"), .clock = rig.clock,
                                           .defaults = rig.defaults, .soundWatch = nullptr,
                                           .inFront = [] { return true; }, .later = {}});
            if (row.chime)
                chimes.play(Chime::tick);
            if (row.switchOn)
                rig.defaults.set(QStringLiteral("typingSounds"), true);
            // A started thread names itself as it begins; a press reaches only a running one.
            keys.pressed(0);
            EXPECT_TRUE(eventually([&] {
                return testsupport::threadsNamed("LazyKeys") == row.keyThreads
                       && testsupport::threadsNamed("LazyChimes") == row.chimeThreads
                       && (row.keyThreads == 0 || keysOut.played > 0) && (!row.chime || chimesOut.played > 0);
            }));
            EXPECT_EQ(testsupport::threadsNamed("LazyKeys"), row.keyThreads);
            EXPECT_EQ(testsupport::threadsNamed("LazyChimes"), row.chimeThreads);
            // Nothing given, nothing heard.
            if (row.keyThreads == 0) {
                EXPECT_EQ(keysOut.played, 0);
            }
        }
    }
}
