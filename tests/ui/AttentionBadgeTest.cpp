#include "ThemeFixture.h"

#include "ui/AttentionBadge.h"

struct AttentionBadgeRender : RenderTest {};

TEST_P(AttentionBadgeRender, OrangeCircleWithAWhiteMarkInEveryPalette)
{
    AttentionBadge badge(16);
    EXPECT_EQ(badge.sizeHint(), QSize(16, 16));
    EXPECT_DOUBLE_EQ(badge.markSize(), 16 * 0.58);
    const QImage image = render(badge);
    EXPECT_EQ(image.size(), QSize(16, 16) * ratio());
    EXPECT_TRUE(near(pixelAt(image, {3.5, 8}), QColor(0xFF, 0x95, 0x00)));
    EXPECT_GT(std::max(pixelAt(image, {7, 6}).blue(), pixelAt(image, {8, 6}).blue()), 110);  // the mark's stem: white over orange, which has no blue
    EXPECT_EQ(pixelAt(image, {0.3, 0.3}).alpha(), 0);
}

VANTEL_RENDER_CASES(AttentionBadgeRender);
