#include "ui/ContinuousCorners.h"

#include <gtest/gtest.h>

TEST(ContinuousCorners, FillsItsRectangleAndRoundsSmoothly)
{
    const QRectF rect(10, 20, 200, 100);
    const QPainterPath path = ContinuousCorners::rect(rect, 12);
    EXPECT_NEAR(path.boundingRect().left(), 10, 0.01);
    EXPECT_NEAR(path.boundingRect().right(), 210, 0.01);
    EXPECT_NEAR(path.boundingRect().bottom(), 120, 0.01);
    // The straight edge ends about 1.53 × radius from the corner, not at the radius: just past
    // the radius the continuous edge has already left the line while the circular one has not.
    QPainterPath circular;
    circular.addRoundedRect(rect, 12, 12);
    const QPointF probe(10 + 11.0, 20 + 0.12);
    EXPECT_FALSE(path.contains(probe));
    EXPECT_TRUE(circular.contains(probe));
    EXPECT_TRUE(path.contains(QPointF(10 + 12 * 1.6, 20.05)));  // the top edge is straight there
    EXPECT_TRUE(path.contains(rect.center()));
}

TEST(ContinuousCorners, CapsuleHasHalfRoundEnds)
{
    const QRectF rect(0, 0, 60, 20);
    const QPainterPath capsule = ContinuousCorners::capsule(rect);
    EXPECT_TRUE(capsule.contains(QPointF(10, 10)));
    EXPECT_FALSE(capsule.contains(QPointF(1.5, 1.5)));
    EXPECT_TRUE(capsule.contains(QPointF(0.3, 10)));
    EXPECT_EQ(capsule.boundingRect().toRect(), rect.toRect());
    // A shape shorter than its radius still closes and stays inside its rectangle.
    const QPainterPath dot = ContinuousCorners::rect(QRectF(0, 0, 2, 5), 2.5);
    EXPECT_TRUE(QRectF(0, 0, 2, 5).adjusted(-0.01, -0.01, 0.01, 0.01).contains(dot.boundingRect()));
    EXPECT_TRUE(ContinuousCorners::rect(QRectF(), 4).isEmpty());
}

TEST(ContinuousCorners, InsideStrokeStaysInsideTheEdge)
{
    const QRectF rect(0, 0, 100, 40);
    const QPainterPath stroke = ContinuousCorners::insideStroke(rect, 12, 1);
    EXPECT_NEAR(stroke.boundingRect().left(), 0.5, 0.01);
    EXPECT_NEAR(stroke.boundingRect().right(), 99.5, 0.01);
}
