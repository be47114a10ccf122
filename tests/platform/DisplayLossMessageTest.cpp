#include "platform/linux/DisplayLoss.h"

#include <gtest/gtest.h>

namespace {

using platform::native::DisplayLoss::reportsLoss;

// What Qt's X11 platform says before it ends the process, and what it says on a connection that
// still works, which must pass by.
TEST(DisplayLossMessage, OnlyQtsReportsOfABrokenConnectionCount)
{
    const struct {
        const char16_t* message;
        bool loss;
    } cases[] = {
        {u"The X11 connection broke (error 1). Did the X11 server die?", true},
        {u"The X11 connection broke: I/O error (code 1)", true},
        {u"The X11 connection broke: Unsupported extension used (code 2)", true},
        {u"QXcbConnection: XCB error: 3 (BadWindow), sequence: 1234, resource id: 0, major code: 20", false},
        {u"qt.qpa.xcb: could not connect to display :9", false},
        {u"  The X11 connection broke", false},  // another program's words quoted in a line of ours
        {u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportsLoss(QStringView(c.message)), c.loss) << QString::fromUtf16(c.message).toStdString();
}

} // namespace
