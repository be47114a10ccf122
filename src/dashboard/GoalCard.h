#pragma once
#include "dashboard/HeaderCard.h"
#include "dashboard/HeaderFigures.h"

class Chip;
class DetailRow;
class ProgressBar;
class Ring;
class TextLine;

// "Daily goal": today's presses against the goal in a ring, how many are still to go, and the
// week so far against seven goals. Follows the store while shown.
class GoalCard final : public ThemedWidget {
public:
    GoalCard(const Theme& theme, HeaderCardServices services, qint64 goal = HeaderFigures::dailyGoal,
             QWidget* parent = nullptr);

    const HeaderFigures::Goal& figures() const { return m_figures; }
    void refresh();

private:
    HeaderCardServices s;
    qint64 m_goal;
    HeaderFigures::Goal m_figures;
    Ring* m_ring;
    TextLine* m_ringLabel;
    DetailRow* m_today;
    DetailRow* m_week;
    ProgressBar* m_weekBar;
};
