#include "platform/Defaults.h"
#include "support/WaitUntil.h"
#include "ui/RightClickMenu.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The widget under the menu: it counts the presses that reach it, by button.
class Host final : public QWidget {
public:
    QList<Qt::MouseButton> presses;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses << event->button(); }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

struct RightClickMenuTest : ::testing::Test {
    platform::Defaults defaults;
    Host host;
    int paused = 0, builds = 0;
    bool soundsOn = true;
    RightClickMenu menu{host,
                        [this] {
                            ++builds;
                            return QList<RightClickMenu::Item>{
                                {soundsOn ? "Sounds Off" : "Sounds On", "speaker.slash", true, [] {}},
                                {"Pause Ana's Visits", "pause.fill", true, [this] { ++paused; }},
                                {"Share & Tell", "no.such.symbol", false, [this] { ++paused; }},
                            };
                        },
                        defaults};

    RightClickMenuTest()
    {
        defaults.set(QStringLiteral("language"), QStringLiteral("en"));
        host.resize(200, 120);
    }
    QStringList titles() const
    {
        QStringList out;
        if (QMenu* open = menu.openMenu())
            for (QAction* action : open->actions())
                out << action->text();
        return out;
    }
    void closeMenu()
    {
        if (QMenu* open = menu.openMenu())
            open->close();
        EXPECT_TRUE(testsupport::waitUntil([&] { return !menu.openMenu(); }));
    }
};

} // namespace

TEST_F(RightClickMenuTest, RightClickAndSuperClickOpenTheMenuOfThatMoment)
{
    QTest::mouseClick(&host, Qt::RightButton, {}, {50, 50});
    ASSERT_TRUE(menu.openMenu());
    EXPECT_TRUE(menu.openMenu()->isVisible());
    EXPECT_EQ(titles(), (QStringList{"sounds off", "pause ana's visits", "share && tell"}));
    closeMenu();

    soundsOn = false;  // the state changed: the next menu says so
    QTest::mouseClick(&host, Qt::LeftButton, Qt::MetaModifier, {50, 50});
    ASSERT_TRUE(menu.openMenu());
    EXPECT_EQ(titles().value(0), "sounds on");
    EXPECT_EQ(builds, 2);
    // Neither click reached the widget, not even half of it.
    EXPECT_TRUE(host.presses.isEmpty());
    EXPECT_EQ(host.releases, 0);
    closeMenu();
}

TEST_F(RightClickMenuTest, APlainClickReachesTheWidgetAndOpensNothing)
{
    QTest::mouseClick(&host, Qt::LeftButton, {}, {50, 50});
    QTest::mouseClick(&host, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {50, 50});
    EXPECT_EQ(host.presses, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton}));
    EXPECT_EQ(host.releases, 2);
    EXPECT_FALSE(menu.openMenu());
    EXPECT_EQ(builds, 0);
}

TEST_F(RightClickMenuTest, AnEmptyListOpensNothingAndSwallowsTheClick)
{
    menu.setItems([] { return QList<RightClickMenu::Item>{}; });
    QTest::mouseClick(&host, Qt::RightButton, {}, {50, 50});
    QTest::mouseClick(&host, Qt::LeftButton, Qt::MetaModifier, {50, 50});
    EXPECT_FALSE(menu.openMenu());
    EXPECT_TRUE(host.presses.isEmpty());
    EXPECT_EQ(host.releases, 0);
}

TEST_F(RightClickMenuTest, TurkishTitlesLowerCaseTheTurkishWay)
{
    defaults.set(QStringLiteral("language"), QStringLiteral("tr"));
    menu.setItems([] { return QList<RightClickMenu::Item>{{"IŞIK", "lightbulb", true, {}}, {"İSTANBUL", "", true, {}}}; });
    QTest::mouseClick(&host, Qt::RightButton, {}, {50, 50});
    EXPECT_EQ(titles(), (QStringList{"ışık", "istanbul"}));
    closeMenu();
}

TEST_F(RightClickMenuTest, ChoosingAnEntryRunsItsActionOnce)
{
    QTest::mouseClick(&host, Qt::RightButton, {}, {50, 50});
    QMenu* open = menu.openMenu();
    ASSERT_TRUE(open);
    const QList<QAction*> actions = open->actions();
    EXPECT_FALSE(actions[1]->icon().isNull());
    EXPECT_TRUE(actions[2]->icon().isNull());  // no symbol of that name: no icon
    EXPECT_FALSE(actions[2]->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(actions[1]).center());
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !menu.openMenu(); }));  // chosen: the menu goes
    EXPECT_EQ(paused, 1);
}

TEST_F(RightClickMenuTest, AnEntryOfAnOlderMenuRunsNothing)
{
    std::unique_ptr<QMenu> older(menu.build());
    std::unique_ptr<QMenu> newer(menu.build());
    older->actions()[1]->trigger();
    EXPECT_EQ(paused, 0);
    newer->actions()[1]->trigger();
    EXPECT_EQ(paused, 1);
}
