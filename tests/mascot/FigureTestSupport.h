#pragma once
#include "mascot/MascotFigure.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace figuretest {

inline bool near(qreal a, qreal b, qreal tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

inline ::testing::AssertionResult sameRect(const QRectF& actual, const QRectF& expected, qreal tolerance = 1e-6)
{
    if (near(actual.x(), expected.x(), tolerance) && near(actual.y(), expected.y(), tolerance)
        && near(actual.width(), expected.width(), tolerance) && near(actual.height(), expected.height(), tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ", " << actual.width() << ", "
                                         << actual.height() << ") is not (" << expected.x() << ", " << expected.y()
                                         << ", " << expected.width() << ", " << expected.height() << ")";
}

// The subpaths of a path: how many times it moves to a new start.
inline int subpaths(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo();
    return count;
}

inline QPointF point(const QPainterPath& path, int i)
{
    return path.elementAt(i);
}

} // namespace figuretest
