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

TEST(ContinuousCorners, EachCornerItsOwnRadius)
{
    // Equal radii draw what the one-radius form draws, smooth and circular alike.
    for (const auto& [rect, radius] : {std::pair{QRectF(10, 20, 200, 100), 12.0}, {QRectF(0, 0, 60, 20), 10.0},
                                       {QRectF(0, 0, 2, 5), 2.5}}) {
        const QPainterPath one = ContinuousCorners::rect(rect, radius);
        const QPainterPath four = ContinuousCorners::rect(rect, {radius, radius, radius, radius});
        for (qreal x = rect.left() + 0.05; x < rect.right(); x += rect.width() / 37)
            for (qreal y = rect.top() + 0.05; y < rect.bottom(); y += rect.height() / 29)
                EXPECT_EQ(one.contains(QPointF(x, y)), four.contains(QPointF(x, y))) << x << "," << y;
    }

    // A dome: top corners of half the width are circular, the small bottom ones square it off.
    const QRectF bubble(11, 15, 78, 65);
    const QPainterPath dome = ContinuousCorners::rect(bubble, {39, 39, 5, 5});
    EXPECT_NEAR(dome.boundingRect().left(), 11, 1e-6);
    EXPECT_NEAR(dome.boundingRect().top(), 15, 1e-6);
    EXPECT_NEAR(dome.boundingRect().right(), 89, 1e-6);
    EXPECT_NEAR(dome.boundingRect().bottom(), 80, 1e-6);
    const qreal edge = 50 - std::sqrt(39.0 * 39 - 24.0 * 24);  // 24 above the arc's centre at y 54
    EXPECT_TRUE(dome.contains(QPointF(edge + 0.3, 30)));
    EXPECT_FALSE(dome.contains(QPointF(edge - 0.3, 30)));
    EXPECT_TRUE(dome.contains(QPointF(11.4, 75)));   // the bottom corner is small
    EXPECT_FALSE(dome.contains(QPointF(11.2, 79.8)));

    // Only one rounded corner: the others stay square.
    const QPainterPath tab = ContinuousCorners::rect(QRectF(0, 0, 100, 50), {0, 20, 0, 0});
    EXPECT_TRUE(tab.contains(QPointF(0.2, 0.2)));
    EXPECT_TRUE(tab.contains(QPointF(0.2, 49.8)));
    EXPECT_TRUE(tab.contains(QPointF(99.8, 49.8)));
    EXPECT_FALSE(tab.contains(QPointF(99.5, 0.5)));

    // Radii that overrun an edge shrink alike and stay inside the rectangle.
    const QRectF small(0, 0, 10, 40);
    const QPainterPath squeezed = ContinuousCorners::rect(small, {30, 30, 0, 0});
    EXPECT_TRUE(small.adjusted(-0.01, -0.01, 0.01, 0.01).contains(squeezed.boundingRect()));
    EXPECT_TRUE(squeezed.contains(QPointF(5, 1)));
    EXPECT_TRUE(ContinuousCorners::rect(QRectF(), {1, 2, 3, 4}).isEmpty());
}

// The solid middle lies wholly inside the filled shape, whatever its size and radius, and reaches
// its edges between the corners.
TEST(ContinuousCorners, TheSolidMiddleIsCoveredWhole)
{
    for (const auto& [rect, radius] : {std::pair{QRect(3, 4, 300, 200), 22.0}, std::pair{QRect(0, 0, 60, 40), 18.0},
                                       std::pair{QRect(10, 10, 1100, 700), 26.0}, std::pair{QRect(0, 0, 90, 90), 8.0}}) {
        QImage image(rect.bottomRight().x() + 4, rect.bottomRight().y() + 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousCorners::rect(QRectF(rect), radius), Qt::black);
        painter.end();
        const QRegion middle = ContinuousCorners::solidMiddle(rect, radius);
        int outside = 0;
        for (const QRect& part : middle)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    outside += qAlpha(image.pixel(x, y)) != 255;
        EXPECT_EQ(outside, 0) << rect.width() << " x " << rect.height();
        EXPECT_TRUE(middle.contains(QPoint(rect.center().x(), rect.top() + 1)));
        EXPECT_TRUE(middle.contains(QPoint(rect.left() + 1, rect.center().y())));
    }
}
