#include "platform/linux/EvdevStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::InputTap;
using platform::native::CaptureCore;
using platform::native::EvdevStream;
namespace KeyFlag = platform::KeyFlag;

namespace {

struct Recorder : CaptureCore::Output {
    std::vector<InputTap::KeyEvent> keys;
    std::vector<std::pair<InputTap::Button, bool>> buttons;
    void keyEvent(const InputTap::KeyEvent& event) override { keys.push_back(event); }
    void buttonDown(InputTap::Button button, bool madeUp) override { buttons.emplace_back(button, madeUp); }
};

input_event record(int type, int code, int value)
{
    input_event event{};
    event.type = std::uint16_t(type);
    event.code = std::uint16_t(code);
    event.value = value;
    return event;
}

// Recorded input as a keyboard and a mouse send it: each change followed by a report.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0); }
    ~Pipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                close(fd);
    }
    void write(std::initializer_list<input_event> events, bool report = true)
    {
        for (const input_event& e : events) {
            writeBytes(&e, sizeof e);
            if (report) {
                const input_event syn = record(EV_SYN, SYN_REPORT, 0);
                writeBytes(&syn, sizeof syn);
            }
        }
    }
    void writeBytes(const void* bytes, std::size_t size) { ASSERT_EQ(::write(fds[1], bytes, size), ssize_t(size)); }
    void closeWriter()
    {
        close(fds[1]);
        fds[1] = -1;
    }
};

struct EvdevStreamTest : ::testing::Test {
    Recorder out;
    CaptureCore core{out};
    Pipe pipe;
    EvdevStream stream{pipe.fds[0], {false, false}};

    std::vector<int> keyDowns() const
    {
        std::vector<int> codes;
        for (const auto& k : out.keys)
            if (k.type == InputTap::KeyEvent::Type::keyDown && !k.autorepeat)
                codes.push_back(k.keyCode);
        return codes;
    }
};

} // namespace

TEST_F(EvdevStreamTest, KeysAreTranslatedAndRepeatsMarked)
{
    pipe.write({record(EV_MSC, MSC_SCAN, 0x1e), record(EV_KEY, KEY_A, 1), record(EV_KEY, KEY_A, 2),
                record(EV_KEY, KEY_A, 2), record(EV_KEY, KEY_A, 0), record(EV_KEY, KEY_LEFTCTRL, 1),
                record(EV_KEY, KEY_C, 1), record(EV_KEY, KEY_C, 0), record(EV_KEY, KEY_LEFTCTRL, 0),
                record(EV_LED, LED_CAPSL, 1)});
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    ASSERT_EQ(out.keys.size(), 6u);
    EXPECT_EQ(keyDowns(), (std::vector<int>{0, 8}));
    EXPECT_TRUE(out.keys[1].autorepeat);
    EXPECT_TRUE(out.keys[2].autorepeat);
    EXPECT_EQ(out.keys[3].type, InputTap::KeyEvent::Type::flagsChanged);  // left Ctrl down: command
    EXPECT_EQ(out.keys[3].keyCode, 55);
    EXPECT_EQ(out.keys[4].flags & KeyFlag::command, KeyFlag::command);
    EXPECT_EQ(out.keys[5].flags & KeyFlag::command, 0u);                  // left Ctrl up
    EXPECT_FALSE(out.keys[4].madeUp);
    EXPECT_GT(core.lastInputMs(), 0);
}

TEST_F(EvdevStreamTest, ARecordSplitAcrossReadsIsKeptWhole)
{
    const input_event down = record(EV_KEY, KEY_B, 1);
    const auto* bytes = reinterpret_cast<const char*>(&down);
    pipe.writeBytes(bytes, 10);
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    EXPECT_TRUE(out.keys.empty());
    pipe.writeBytes(bytes + 10, sizeof down - 10);
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    EXPECT_EQ(keyDowns(), (std::vector<int>{11}));
}

TEST_F(EvdevStreamTest, EventsAfterADropAreIgnoredUntilTheNextReport)
{
    pipe.write({record(EV_KEY, KEY_LEFTSHIFT, 1)});
    pipe.write({record(EV_SYN, SYN_DROPPED, 0), record(EV_KEY, KEY_X, 1), record(EV_KEY, KEY_LEFTSHIFT, 0)}, false);
    pipe.write({record(EV_SYN, SYN_REPORT, 0), record(EV_KEY, KEY_Z, 1)}, false);
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    EXPECT_EQ(keyDowns(), (std::vector<int>{6}));
    EXPECT_EQ(out.keys.back().flags & KeyFlag::shift, 0u);  // held keys were forgotten with the drop
}

TEST_F(EvdevStreamTest, ClicksAndMotionFromAPointer)
{
    EvdevStream mouse{pipe.fds[0], {true, false}};  // a virtual device: posted by another program
    pipe.write({record(EV_REL, REL_X, 5), record(EV_KEY, BTN_LEFT, 1), record(EV_KEY, BTN_LEFT, 0),
                record(EV_KEY, BTN_RIGHT, 1), record(EV_KEY, BTN_MIDDLE, 1), record(EV_REL, REL_WHEEL, -1),
                record(EV_KEY, BTN_TOUCH, 1)});
    EXPECT_EQ(mouse.read(core), EvdevStream::Status::drained);
    const auto clicks = core.clicks();
    EXPECT_EQ(clicks.left, 1u);
    EXPECT_EQ(clicks.right, 1u);
    ASSERT_EQ(out.buttons.size(), 3u);
    EXPECT_EQ(out.buttons[2].first, InputTap::Button::other);
    EXPECT_TRUE(out.buttons[0].second);
    EXPECT_GT(core.lastMotionMs(), 0);
    EXPECT_TRUE(out.keys.empty());
}

TEST_F(EvdevStreamTest, VirtualDeviceKeysAreMadeUpAndIsoKeysFollowTheShape)
{
    EvdevStream iso{pipe.fds[0], {true, true}};
    pipe.write({record(EV_KEY, KEY_GRAVE, 1), record(EV_KEY, KEY_GRAVE, 0), record(EV_KEY, KEY_102ND, 1)});
    EXPECT_EQ(iso.read(core), EvdevStream::Status::drained);
    EXPECT_EQ(keyDowns(), (std::vector<int>{10, 50}));
    for (const auto& k : out.keys)
        EXPECT_TRUE(k.madeUp);
}

TEST_F(EvdevStreamTest, AClosedDeviceIsReported)
{
    pipe.write({record(EV_KEY, KEY_Q, 1)});
    pipe.closeWriter();
    EXPECT_EQ(stream.read(core), EvdevStream::Status::closed);
    EXPECT_EQ(keyDowns(), (std::vector<int>{12}));
}

TEST_F(EvdevStreamTest, AModifierHeldOnAVirtualKeyboardLeavesTheRealOnesPressesPlain)
{
    Pipe virtualPipe;
    EvdevStream program{virtualPipe.fds[0], {true, false}};
    virtualPipe.write({record(EV_KEY, KEY_LEFTCTRL, 1)});  // a program holds Ctrl down
    EXPECT_EQ(program.read(core), EvdevStream::Status::drained);
    pipe.write({record(EV_KEY, KEY_C, 1), record(EV_KEY, KEY_C, 0)});  // the user types C
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    ASSERT_EQ(out.keys.size(), 2u);
    EXPECT_TRUE(out.keys[0].madeUp);
    EXPECT_EQ(out.keys[1].keyCode, 8);
    EXPECT_EQ(out.keys[1].flags & KeyFlag::command, 0u);
    EXPECT_FALSE(out.keys[1].madeUp);

    // A drop on the real keyboard forgets only its own keys: the program's Ctrl still holds there.
    pipe.write({record(EV_SYN, SYN_DROPPED, 0)}, false);
    virtualPipe.write({record(EV_KEY, KEY_V, 1)});
    EXPECT_EQ(stream.read(core), EvdevStream::Status::drained);
    EXPECT_EQ(program.read(core), EvdevStream::Status::drained);
    EXPECT_EQ(out.keys.back().keyCode, 9);
    EXPECT_EQ(out.keys.back().flags & KeyFlag::command, KeyFlag::command);
}
