#pragma once
#include "dashboard/ActivityBucket.h"
#include "dashboard/ActivityChartLook.h"
#include "text/InterfaceText.h"
#include "ui/ThemedWidget.h"

#include <optional>

class ActivityTooltip;
class AppInfo;
class ChartOverlay;
class QVariantAnimation;
class QVBoxLayout;
class TextLine;

// The activity tab's bar chart: a title and the range's totals above one canvas that stacks each
// bucket's presses, clicks (× 3) and pointer movement over a band of labels, and hangs its time at
// the computer below it. Hovering a column emphasises it, fades the totals out and shows its card.
class ActivityChart final : public ThemedWidget {
public:
    // The hovered column's card names its apps through `apps`, which outlives the chart.
    ActivityChart(const Theme& theme, InterfaceText texts, const AppInfo& apps, QList<ActivityBucket> buckets,
                  QString title, std::optional<int> currentIndex, qint64 activeScale, QWidget* parent = nullptr);
    ~ActivityChart() override;

    void set(QList<ActivityBucket> buckets, QString title, std::optional<int> currentIndex, qint64 activeScale);
    const QList<ActivityBucket>& buckets() const { return m_buckets; }
    std::optional<int> currentIndex() const { return m_currentIndex; }
    qint64 activeScale() const { return m_activeScale; }
    double pressScale() const { return m_pressScale; }

    // The column under the pointer; points are in the plot's coordinates.
    std::optional<int> hovered() const { return m_hovered; }
    void hoverAt(QPointF point);
    void hoverEnded();
    // Hovered, else current.
    std::optional<int> emphasised() const { return m_hovered ? m_hovered : m_currentIndex; }

    QWidget* plot() const { return m_plot; }
    ChartOverlay* overlay() const { return m_overlay; }
    // The hovered column's card content; none while nothing is hovered.
    const ActivityTooltip* tooltip() const { return m_tooltip; }
    QString title() const;
    QStringList legend() const;      // "1,234 keys", ...
    double legendOpacity() const;
    QWidget* legendRow() const { return m_legend; }  // its readings in one row, or two where narrow
    // The axis texts: press labels, then active labels.
    QStringList axisLabels() const;
    // The label column: 40, wider where a language's labels need more ("10 тыс.", "20.000").
    double axisWidth() const;
    // Ends the running fades at once (for still pictures).
    void settle();

    // Paints the canvas of a plot of `size`.
    void draw(QPainter& painter, QSizeF size) const;

private:
    void rebuildLegend();
    void placeTooltip();
    ActivityChartLook::Geometry plotGeometry(QSizeF size) const;

    InterfaceText m_texts;
    const AppInfo& m_apps;
    QList<ActivityBucket> m_buckets;
    std::optional<int> m_currentIndex;
    qint64 m_activeScale;
    double m_pressScale = 10;
    std::optional<int> m_hovered;
    TextLine* m_title;
    QWidget* m_legend;
    QStringList m_legendTexts;
    QVariantAnimation* m_legendAnimation;
    QWidget* m_plot;
    QWidget* m_tooltipHolder;
    QVBoxLayout* m_tooltipLayout;
    ActivityTooltip* m_tooltip = nullptr;
    ChartOverlay* m_overlay;
};
