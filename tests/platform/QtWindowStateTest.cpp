#include "platform/fake/FakeSession.h"
#include "platform/linux/QtWindowState.h"

#include "support/WaitUntil.h"

#include <QWindow>

#include <gtest/gtest.h>

// A shown window is visible only while the session is unlocked and its screens are awake; each
// change of either is told once.
TEST(QtWindowState, NothingIsVisibleWhileTheSessionIsLockedOrItsScreensSleep)
{
    QWindow window;
    window.resize(40, 40);
    window.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window.isExposed(); }));
    platform::fake::FakeSession session;
    platform::native::QtWindowState state(&session);
    state.setWindow(&window);
    ASSERT_TRUE(state.isVisible());
    int changes = 0;
    QObject::connect(&state, &platform::WindowState::changed, [&changes] { ++changes; });

    struct Step {
        bool locked, asleep, visible;
    };
    const Step steps[] = {{true, false, false}, {false, false, true}, {false, true, false}, {true, true, false},
                          {false, false, true}};
    int expected = 0;
    bool was = true;
    for (const Step& step : steps) {
        session.setLocked(step.locked);
        session.setScreensAsleep(step.asleep);
        EXPECT_EQ(state.isVisible(), step.visible) << step.locked << step.asleep;
        expected += step.visible != was;
        was = step.visible;
        EXPECT_EQ(changes, expected);
    }
}
