#pragma once
#include "dashboard/HeaderCard.h"
#include "dashboard/HeaderFigures.h"

class Chip;
class DetailRow;
class MiniBars;
class TextLine;

// "All time": every press ever in a full ring, the best day, the average of the last 14 days with
// their bars, and the streak. Follows the store while shown.
class AllTimeCard final : public ThemedWidget {
public:
    static constexpr qreal ringSize = 66, ringLabelPadding = 8, ringLabelMinimumScale = 0.7;

    AllTimeCard(const Theme& theme, HeaderCardServices services, QWidget* parent = nullptr);

    const HeaderFigures::AllTime& figures() const { return m_figures; }
    QString ringText() const;
    Chip* streakChip() const { return m_streak; }
    void refresh();

    // The first of the texts that fits `room` in `font`; the last one when none does.
    static qsizetype firstFitting(const QStringList& texts, const QFont& font, qreal room);

private:
    HeaderCardServices s;
    HeaderFigures::AllTime m_figures;
    TextLine* m_ringLabel;
    DetailRow* m_best;
    DetailRow* m_average;
    MiniBars* m_bars;
    Chip* m_streak;
};
