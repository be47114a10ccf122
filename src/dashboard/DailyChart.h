#pragma once
#include "activity/DayPoint.h"
#include "text/InterfaceText.h"
#include "ui/ThemedWidget.h"

#include <QDate>
#include <QList>

#include <optional>

class ChartOverlay;

// The small card over the daily chart's selected day: a title and a few coloured value lines.
class ChartTooltip final : public ThemedWidget {
public:
    struct Line {
        QString value;
        QString label;
        Color Palette::*color;
    };
    ChartTooltip(const Theme& theme, QString title, QList<Line> lines, QWidget* parent = nullptr);

    void set(QString title, QList<Line> lines);
    const QString& title() const { return m_title; }
    const QList<Line>& lines() const { return m_lines; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QList<Line> m_lines;
};

// Presses per day over a run of days, oldest first: a bar per day (the last in full accent), a
// dashed line at the user's average, dates along the bottom and round counts up the side. Pointing
// at a day draws a line through it and shows its presses and typing time. Draws exactly what it is
// given; the caller frames it.
class DailyChart final : public ThemedWidget {
public:
    DailyChart(const Theme& theme, InterfaceText texts, QList<DayPoint> points, double average,
               QWidget* parent = nullptr);

    void setPoints(QList<DayPoint> points, double average);
    const QList<DayPoint>& points() const { return m_points; }
    double average() const { return m_average; }

    // The day under the pointer, kept as a date: after new points it selects that day again, or none.
    const std::optional<QDate>& selection() const { return m_selection; }
    std::optional<int> selectedIndex() const;
    // What the pointer does, also for tests.
    void hoverAt(QPointF point);
    void hoverEnded();

    // The plot's frame for the chart's size, the leading axis measured from its labels.
    QRectF plot() const;
    // The axis values and their labels, the average line's label, the date labels shown.
    QList<double> marks() const;
    QStringList markLabels() const;
    std::optional<QString> averageText() const;
    QStringList dateLabels() const;  // empty where a day shows none
    ChartOverlay* overlay() const { return m_overlay; }
    ChartTooltip* tooltip() const { return m_tooltip; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTooltip();
    double axisWidth() const;

    InterfaceText m_texts;
    QList<DayPoint> m_points;
    double m_average;
    std::optional<QDate> m_selection;
    ChartTooltip* m_tooltip;
    ChartOverlay* m_overlay;
};
