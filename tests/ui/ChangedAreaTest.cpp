#include "ui/ChangedArea.h"

#include <gtest/gtest.h>

namespace {

QImage blank(QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(ChangedArea, BoundsEveryPixelThatDiffersAndNothingElse)
{
    const QImage before = blank();
    EXPECT_TRUE(changedArea(before, blank()).isEmpty());

    QImage one = blank();
    one.setPixel(0, 0, 0xff000000u);
    EXPECT_EQ(changedArea(before, one), QRect(0, 0, 1, 1));

    QImage corners = blank();
    corners.setPixel(39, 2, 0x80808080u);
    corners.setPixel(3, 29, 0x01010101u);
    EXPECT_EQ(changedArea(before, corners), QRect(QPoint(3, 2), QPoint(39, 29)));

    // A row that is alike between two that differ neither widens nor splits the area.
    QImage apart = blank();
    apart.setPixel(10, 5, 0xff0000ffu);
    apart.setPixel(12, 20, 0xff0000ffu);
    EXPECT_EQ(changedArea(before, apart), QRect(QPoint(10, 5), QPoint(12, 20)));
}

TEST(ChangedArea, PicturesThatCannotBeComparedAreChangedWhole)
{
    const QImage after = blank();
    EXPECT_EQ(changedArea(QImage(), after), after.rect());
    EXPECT_EQ(changedArea(blank(QSize(41, 30)), after), after.rect());
    EXPECT_EQ(changedArea(blank().convertToFormat(QImage::Format_RGB32), after), after.rect());
    EXPECT_TRUE(changedArea(after, QImage()).isEmpty());
}
