#include "ThemeFixture.h"

#include "platform/fake/FakeCompositing.h"
#include "ui/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

TEST(FocusRing, FollowsTheControlsOwnCornersNotAnEllipse)
{
    const struct Row {
        const char* what;
        QSizeF size;
        QVariant asked;
        qreal radius;
    } rows[] = {
        {"a one-line button: a capsule", {120, 28}, {}, 14},
        {"the tallest capsule", {90, 36}, {}, 18},
        {"a square tile: the cards' corners, no circle", {64, 64}, {}, 12},
        {"a wide cell of the note grid: no oval", {220, 44}, {}, 12},
        {"a control that names its corners", {220, 44}, 11, 11},
        {"a disc", {28, 28}, 14, 14},
        {"corners asked larger than the control allows", {40, 20}, 30, 10},
        {"a tiny tile", {16, 16}, {}, 8},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FocusRing::outlineRadius(row.size, row.asked), row.radius) << row.what;
}

class Tile final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

TEST(FocusRing, RunsTwoPixelsOutsideASquareTile)
{
    ThemeWorld world;
    QWidget root;
    root.resize(200, 200);
    FocusRing ring(world.theme, &root);
    auto* tile = new Tile(&root);
    tile->setFocusPolicy(Qt::TabFocus);
    tile->setGeometry(60, 60, 64, 64);
    root.show();
    QApplication::setActiveWindow(&root);
    tile->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ring.target(), tile);
    EXPECT_EQ(ring.geometry(), QRect(56, 56, 72, 72));
    const QImage image = renderWidget(root, 1, root.size(), Qt::white);
    const QColor accent = world.theme.color(world.theme.palette().accent);
    // Along the straight edges 3 px out (the ring's middle), and close to the corner on the left
    // edge, where an ellipse around the tile would have curved far away from it.
    EXPECT_TRUE(near(pixelAt(image, {92, 57}), accent, 60));
    EXPECT_TRUE(near(pixelAt(image, {57, 92}), accent, 60));
    EXPECT_TRUE(near(pixelAt(image, {57, 75}), accent, 60));
    // Round at the corner, with the tile's own corners: clear outside the bend and inside it.
    EXPECT_TRUE(near(pixelAt(image, {59, 59}), Qt::white, 30));
    EXPECT_TRUE(near(pixelAt(image, {64, 64}), Qt::white, 30));
}

TEST(FocusRing, RunsRoundTheOutlineAControlGivesNotRoundItsShadowsRoom)
{
    ThemeWorld world;
    QWidget root;
    root.resize(400, 200);
    FocusRing ring(world.theme, &root);
    auto* button = new Tile(&root);
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(20, 40, 348, 78);
    button->setProperty("focusRect", QRect(24, 4, 300, 50));  // a capsule with room for its shadow round it
    root.show();
    QApplication::setActiveWindow(&root);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ring.target(), button);
    EXPECT_EQ(ring.geometry(), QRect(40, 40, 308, 58));
    const QImage image = renderWidget(root, 1, root.size(), Qt::white);
    const QColor accent = world.theme.color(world.theme.palette().accent);
    EXPECT_TRUE(near(pixelAt(image, {194, 41}), accent, 60));   // over the capsule's top, 3 px out
    EXPECT_TRUE(near(pixelAt(image, {194, 96}), accent, 60));   // under its bottom
    EXPECT_TRUE(near(pixelAt(image, {194, 116}), Qt::white, 30));  // nothing round the widget's own edge
}

TEST(Theme, WindowsBlendFollowsTheDesktopsCompositing)
{
    platform::Defaults defaults;
    platform::fake::FakeColorScheme scheme;
    platform::fake::FakeCompositing compositing;
    Theme plain(defaults, scheme);
    Theme following(defaults, scheme, compositing);
    EXPECT_TRUE(plain.windowsBlend());
    EXPECT_TRUE(following.windowsBlend());
    int changes = 0;
    QObject::connect(&following, &Theme::changed, [&] { ++changes; });
    compositing.setBlends(false);
    EXPECT_FALSE(following.windowsBlend());
    EXPECT_TRUE(plain.windowsBlend());
    EXPECT_EQ(changes, 1);
    compositing.setBlends(false);
    EXPECT_EQ(changes, 1);
}

} // namespace
