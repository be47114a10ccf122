#pragma once
#include "ui/ThemedWidget.h"

// A horizontal bar filled from the left to a fraction, with an optional shortest filled length.
// Callers give it its height.
class Bar : public ThemedWidget {
public:
    Bar(const Theme& theme, qreal fraction, ThemeColor color, qreal minimum = 0, QWidget* parent = nullptr);

    void setFraction(qreal fraction);
    qreal fraction() const { return m_fraction; }
    // The filled length on a bar `width` long; 0 means nothing is drawn over the track.
    static qreal filledLength(qreal fraction, qreal minimum, qreal width);
    // The part of `track` filled `length` long from its leading edge: the right one in a
    // right-to-left language.
    static QRectF filledPart(const QRectF& track, qreal length, Qt::LayoutDirection direction);

    QSize sizeHint() const override { return {120, 6}; }
    QSize minimumSizeHint() const override { return {0, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_fraction;
    ThemeColor m_color;
    qreal m_minimum;
};

// A bar 5 px high with no minimum.
class ProgressBar final : public Bar {
public:
    ProgressBar(const Theme& theme, double progress, ThemeColor color, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {120, 5}; }
};
