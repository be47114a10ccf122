#pragma once
#include "activity/DayPoint.h"
#include "text/InterfaceText.h"
#include "ui/ChartKit.h"
#include "ui/ThemedWidget.h"

#include <optional>

class ChartOverlay;
class RhythmCard;

// The user's average week: 7 weekday rows (Monday first) by 24 hours, each cell shaded by its mean
// presses against the busiest cell, today's weekday marked. Pointing at a cell shows its numbers
// in a card; a legend under the grid explains the shades. One paint pass draws the whole grid.
class Heatmap final : public ThemedWidget {
public:
    using Cell = ChartKit::Cell;  // row = weekday, column = hour

    Heatmap(const Theme& theme, InterfaceText texts, WeeklyRhythm rhythm, int today, double rowHeight, double gap,
            QWidget* parent = nullptr);

    void setRhythm(WeeklyRhythm rhythm, int today);
    // The height it asks for follows; whoever places the map gives it its height.
    void setRowHeight(double rowHeight);
    const WeeklyRhythm& rhythm() const { return m_rhythm; }
    int today() const { return m_today; }
    double rowHeight() const { return m_rowHeight; }
    double gap() const { return m_gap; }

    const std::optional<Cell>& hovered() const { return m_hovered; }
    // What the pointer does, also for tests.
    void hoverAt(QPointF point);
    void hoverEnded();

    double cellWidth() const;
    double gridHeight() const;
    QString legendText() const;
    // From the leading edge to the end of the legend's text.
    double legendWidth() const;
    ChartOverlay* overlay() const { return m_overlay; }
    const RhythmCard* card() const { return m_card; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    InterfaceText m_texts;
    WeeklyRhythm m_rhythm;
    int m_today;
    double m_rowHeight;
    double m_gap;
    std::optional<Cell> m_hovered;
    RhythmCard* m_card;
    ChartOverlay* m_overlay;
};

// The card of one heatmap cell: its weekday and hour, the mean presses, the time at the computer.
class RhythmCard final : public ThemedWidget {
public:
    struct Texts {
        QString header;
        std::optional<QColor> swatch;  // none: the empty track colour
        std::optional<QString> mean;
        QString presses;               // "presses on average"
        QString detail;
    };
    explicit RhythmCard(const Theme& theme, QWidget* parent = nullptr);

    void setTexts(Texts texts);
    const Texts& texts() const { return m_texts; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Texts m_texts;
};
