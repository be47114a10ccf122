#pragma once
#include "ui/ThemedWidget.h"

#include <QList>

#include <optional>

class HourSlots;

// One day's presses as 24 bars, the current hour's in full accent and the rest at half; a day
// without any, a line along the bars' foot. No axes, no hover: a glance. The caller gives it its size (the menu-bar panel shows it 56 px high).
class HourlyChart final : public ThemedWidget {
public:
    HourlyChart(const Theme& theme, QList<qint64> hours, std::optional<int> currentHour, QWidget* parent = nullptr);
    HourlyChart(const Theme& theme, const HourSlots& hours, std::optional<int> currentHour, QWidget* parent = nullptr);

    const QList<qint64>& hours() const { return m_hours; }
    std::optional<int> currentHour() const { return m_currentHour; }
    void setHours(QList<qint64> hours);
    void setHours(const HourSlots& hours);
    void setCurrentHour(std::optional<int> hour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<qint64> m_hours;
    std::optional<int> m_currentHour;
};
