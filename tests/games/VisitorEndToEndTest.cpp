// A hello from bo reaches this computer through the test server, is shown in the real visit panel
// (the desktop faked, the panel offscreen), is caught with a click, and the server pays once.
#include "../friends/SocialRig.h"
#include "economy/Inventory.h"
#include "friends/PanelStandIn.h"

#include "games/Visitor.h"
#include "platform/fake/FakeVisitorWindow.h"

#include <QTest>

#include "../ui/ThemeFixture.h"

namespace visitore2etest {

using namespace friendstest;

TEST(VisitorEndToEnd, AHelloShownCaughtAndPaidOnce)
{
    ThemeWorld look;
    SocialRig rig;
    rig.social.befriend(rig.ana, rig.bo);
    FriendsClients& friends = rig.joined(true);
    rig.panel.ready = true;
    rig.inventory.setPoints(12);

    platform::fake::FakeVisitorWindow desktop;
    QList<Chime> played;
    QStringList babbled;
    const Visitor::Stage stage{
        .talk = {rig.defaults, rig.translations, rig.words, rig.clock, rig.random, &friends.finds},
        .theme = look.theme,
        .window = desktop,
        .play = [&](Chime chime, double, QWindow*) { played.append(chime); },
        .babble = [&](const QString& line, MascotCharacter, double, QWindow*) { babbled.append(line); },
        .ownMascot = [] { return MascotCharacter::razare; }};

    const QString id = rig.social.send(rig.bo, rig.ana);
    rig.poll();
    friends.visits.showNextVisit();
    ASSERT_EQ(rig.panel.ids(), QStringList{id});
    const PanelStandIn::Shown& handed = rig.panel.shown.first();

    int done = 0;
    auto* show = new Visitor::VisitorShow(stage, handed.hello, handed.outcome, handed.preview, handed.shushed,
                                          [&] { ++done; });
    ASSERT_TRUE(show->panel());
    EXPECT_EQ(babbled.size(), 1);  // the bubble's line, in the sender's voice
    rig.clock.advance(std::chrono::milliseconds(1500));
    show->tick();
    ASSERT_TRUE(desktop.clickable.last());
    const QPoint onVisitor = desktop.clickable.last()->center();

    QTest::mouseClick(show->panel(), Qt::LeftButton, {}, onVisitor);
    EXPECT_TRUE(show->visit().caught());
    EXPECT_EQ(desktop.clickable.last(), std::nullopt);  // click-through again at once
    EXPECT_FALSE(played.contains(Chime::coin));          // not before the server's answer
    rig.settle();
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/caught")), 1);
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/caught")), (QJsonObject{{"id", id}}));
    EXPECT_EQ(played.count(Chime::coin), 1);
    EXPECT_TRUE(show->visit().paidAt());
    EXPECT_EQ(rig.inventory.points(), 5);  // the wallet the server sent back

    QTest::mouseClick(show->panel(), Qt::LeftButton, {}, onVisitor);
    rig.settle();
    EXPECT_EQ(rig.sent(QStringLiteral("/v1/caught")), 1);

    show->end();
    EXPECT_EQ(done, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace visitore2etest
