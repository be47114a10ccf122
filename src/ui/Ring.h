#pragma once
#include "ui/ThemedWidget.h"

// A circular progress ring starting at the top and running clockwise, with a widget in its middle.
// The ring's circle fills a square of `size`; the widget is `lineWidth` larger, for the half of the
// line that lies outside that square.
class Ring final : public ThemedWidget {
public:
    Ring(const Theme& theme, double progress, ThemeColor color, qreal lineWidth, qreal size,
         QWidget* label = nullptr, QWidget* parent = nullptr);

    void setProgress(double progress);
    double progress() const { return m_progress; }
    // The filled share, 0 to 1 (progress clamped).
    static double filled(double progress);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress;
    ThemeColor m_color;
    qreal m_lineWidth;
    qreal m_size;
};
