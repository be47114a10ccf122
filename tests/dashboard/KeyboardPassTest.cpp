#include "ViewsRig.h"

#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "support/KeyboardPass.h"

#include <QTest>

using namespace viewstest;

// Keyboard only, round each tab of the dashboard: Tab goes from stop to stop until it comes back to
// the first, every stop shows the ring drawn round it, and at every button Space presses it and so
// does Enter, with the keyboard staying where it was.
TEST_F(ViewsTest, TabGoesRoundEveryTabOfTheWindowAndEveryStopShowsTheRingAndTakesSpaceAndEnter)
{
    const QColor accent = theme.color(theme.palette().accent);
    for (DashboardTab chosen : Dashboard::allTabs) {
        // A window of its own for each tab: the pass cuts the buttons it presses from what they do.
        DashboardWindow window(services());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.resize(1180, 700);
        const QString tabName = Dashboard::rawValue(chosen);
        auto* opener = window.view()->findChild<QAbstractButton*>(tabName);
        ASSERT_TRUE(opener) << tabName.toStdString();
        QTest::mouseClick(opener, Qt::LeftButton, {}, opener->rect().center());  // a click takes no focus
        QApplication::processEvents();
        const testsupport::KeyboardPass pass =
            testsupport::passRound(*window.view(), *window.view()->focusRing(), accent, tabName.toStdString());
        EXPECT_GE(pass.stops.size(), 7) << tabName.toStdString();  // the header's three and the four tabs
        EXPECT_GE(pass.buttons, 7) << tabName.toStdString();
    }
}
