#pragma once
#include "dashboard/HeaderCard.h"
#include "dashboard/HeaderFigures.h"
#include "ui/HoverLayer.h"

#include <QPointer>

class BestDays;
class OverviewCell;
class RateValue;
class TextLine;
class TextRuns;

// The first card above the tabs: today's presses against yesterday at the same time of day, the
// typing rate right now, and the time at the computer. Resting on "Today" opens the best days
// under it. Follows the store while shown; takes the time of day at each change.
class SummaryCard final : public ThemedWidget {
public:
    static constexpr int bestDaysIndent = 12, bestDaysGap = 6;

    SummaryCard(const Theme& theme, HeaderCardServices services, QWidget* parent = nullptr);
    ~SummaryCard() override;

    const HeaderFigures::Summary& figures() const { return m_figures; }
    OverviewCell* todayCell() const { return m_today; }
    bool hovering() const { return m_hovering; }
    BestDays* bestDays() const { return m_hovering ? m_bestDays : nullptr; }
    HoverLayer* layer() const { return m_layer; }
    // Texts as shown, for tests: value and detail of each cell.
    QString todayText() const;
    QString rateText() const;
    QString activeText() const;
    // The narrowest the card shows its three captions whole in, side by side.
    int leastWidth() const;
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool hovering);

    HeaderCardServices s;
    HeaderFigures::Summary m_figures;
    OverviewCell* m_today;
    QList<OverviewCell*> m_cells;
    TextLine* m_todayValue;
    TextRuns* m_todayDetail;
    RateValue* m_rateValue;
    TextRuns* m_rateDetail;
    TextLine* m_activeValue;
    TextRuns* m_activeDetail;
    bool m_hovering = false;
    QPointer<HoverLayer> m_layer;
    BestDays* m_bestDays = nullptr;
};
