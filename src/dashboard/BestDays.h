#pragma once
#include "dashboard/HeaderFigures.h"
#include "ui/ThemedWidget.h"

// "Your best days": the five days with the most presses with a bar each, the days of the highest
// typing rate and the fastest typing, and, while the summary compares today with yesterday, a
// note on how. The card under the summary's "Today" cell.
class BestDays final : public ThemedWidget {
public:
    BestDays(const Theme& theme, const HeaderFigures::BestDays& figures, const HeaderFigures::Say& say,
             QWidget* parent = nullptr);

    const HeaderFigures::BestDays& figures() const { return m_figures; }

    // One day's bar: a 76 × 5 px capsule track with the day's share filled, at least 5 px.
    class DayBar final : public ThemedWidget {
    public:
        DayBar(const Theme& theme, double fraction, bool first, QWidget* parent = nullptr);
        qreal filledWidth() const { return HeaderFigures::barLength(m_fraction); }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        double m_fraction;
        bool m_first;
    };

private:
    HeaderFigures::BestDays m_figures;
};
