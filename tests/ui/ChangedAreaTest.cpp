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

// Looking only inside a part of the pictures: what differs outside it is not seen.
TEST(ChangedArea, InsideAPartSeesOnlyThatPart)
{
    const QImage before = blank();
    QImage after = blank();
    after.setPixel(5, 5, 0xff0000ffu);
    after.setPixel(30, 20, 0xff0000ffu);
    const struct {
        QRect within;
        QRect changed;
    } cases[] = {
        {QRect(0, 0, 40, 30), QRect(QPoint(5, 5), QPoint(30, 20))},
        {QRect(0, 0, 10, 10), QRect(5, 5, 1, 1)},
        {QRect(20, 10, 20, 20), QRect(30, 20, 1, 1)},
        {QRect(10, 0, 10, 30), QRect()},
        {QRect(-10, -10, 100, 100), QRect(QPoint(5, 5), QPoint(30, 20))},
        {QRect(50, 50, 5, 5), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "within " << c.within.x() << ',' << c.within.y() << ' ' << c.within.width()
                                        << 'x' << c.within.height());
        EXPECT_EQ(changedArea(before, after, c.within), c.changed);
    }
    // Pictures that cannot be compared are changed in the whole of the part that lies inside.
    EXPECT_EQ(changedArea(QImage(), after, QRect(30, 20, 20, 20)), QRect(30, 20, 10, 10));
}

TEST(ChangedArea, UsedAreaBoundsWhatWasDrawn)
{
    QImage picture = blank();
    EXPECT_TRUE(usedArea(picture).isNull());
    picture.setPixel(3, 25, qRgba(0, 0, 0, 1));   // the faintest pixel counts
    picture.setPixel(36, 2, qRgba(200, 10, 10, 255));
    EXPECT_EQ(usedArea(picture), QRect(QPoint(3, 2), QPoint(36, 25)));
    picture.fill(Qt::white);
    EXPECT_EQ(usedArea(picture), picture.rect());
}
