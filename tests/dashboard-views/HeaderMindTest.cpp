#include "../dashboard/HeaderRig.h"

#include "dashboard/DashboardServices.h"
#include "dashboard/HeaderView.h"
#include "dashboard/HintBubble.h"
#include "dashboard/SpeechBubble.h"
#include "platform/fake/FakeColorScheme.h"
#include "support/TestEnvironment.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>

using namespace headertest;

namespace {

// The header row with a real mind on the header rig: hover, bubbles and their place.
struct HeaderMindTest : HeaderTest {
    platform::fake::FakeColorScheme colorScheme;
    Theme theme{defaults, colorScheme};
    DashboardHeader* mind = nullptr;

    HeaderMindTest() { Fonts::registerAll(); }

    DashboardServices services()
    {
        return DashboardServices{
            .model = *model, .theme = theme, .defaults = defaults, .clock = clock, .translations = translations,
            .words = words, .settings = settings, .sound = {},
            .makeHeader =
                [this](QObject* parent) {
                    mind = new DashboardHeader(
                        DashboardHeader::Services{*model, clock, random, defaults, settings, inventory, news, memory,
                                                  feelings, words, translations, workdayOnly, chimes, acts, alarms,
                                                  sound, reaction, talk, weekdays, mac, game, nullptr, nullptr},
                        parent);
                    return mind;
                },
            .game = &game, .friends = nullptr};
    }
    static void hover(QWidget* area, bool in)
    {
        if (in) {
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QCoreApplication::sendEvent(area, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(area, &leave);
        }
    }
};

TEST_F(HeaderMindTest, AHoverShowsTheHintOverTheMascotAndALineTakesItsPlace)
{
    HeaderView row(services(), &modals);
    row.setAnimated(false);
    row.resize(1124, 140);
    row.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mind);

    hover(row.mascotArea(), true);
    wait(349ms);
    EXPECT_FALSE(row.bubble());
    wait(1ms);
    auto* hint = dynamic_cast<HintBubble*>(row.bubble());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("say hi"));
    // Over the mascot's top, 62 to the right of its left edge.
    EXPECT_EQ(hint->pos() + hint->bubbleRect().topLeft().toPoint(), row.mascotArea()->pos() + QPoint(62, -34));

    mind->say(QStringLiteral("you again. 4,210 keys and counting"));
    auto* speech = dynamic_cast<SpeechBubble*>(row.bubble());
    ASSERT_TRUE(speech);
    EXPECT_EQ(speech->pos() + speech->bubbleRect().topLeft().toPoint(), row.mascotArea()->pos() + QPoint(70, -32));

    QImage image(QSize(1124, 140), QImage::Format_ARGB32_Premultiplied);
    image.fill(theme.color(theme.palette().background));
    row.render(&image);
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    EXPECT_TRUE(image.save(folder + QStringLiteral("/dashboard-header-speaking.png")));

    hover(row.mascotArea(), false);
    wait(10s);  // the line ends; the pointer left, so no hint comes back
    EXPECT_FALSE(row.bubble());
}

} // namespace
