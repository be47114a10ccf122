#pragma once
#include "ui/ThemedWidget.h"

#include <QPointer>

class HoverCard;
class QGraphicsOpacityEffect;
class QVariantAnimation;

// The hover card layer of a chart: lies over the whole chart, takes no pointer events (the chart
// keeps its hover underneath), and shows one HoverCard around the chart's content widget. The card
// fades in over 0.15 s when it appears; moving it from one column to the next keeps it shown.
class ChartOverlay final : public ThemedWidget {
public:
    static constexpr int fadeMillis = 150;

    // `content` goes inside the card and belongs to it; the overlay follows `chart`'s size.
    ChartOverlay(const Theme& theme, QWidget* content, QWidget* chart);

    // The card's natural size for its content as it is now.
    QSize cardSize() const;
    // Shows the card with its top-left corner at `topLeft`, in the chart's coordinates.
    void showAt(QPointF topLeft);
    // Shows the card next to `anchor` by the hover card rules (below or above, leading, centred or
    // trailing within the chart's width).
    void showAnchored(QPointF anchor, bool below);
    void hideCard();

    bool cardShown() const;
    QRect cardGeometry() const;
    HoverCard* card() const { return m_card; }
    // The fade's opacity now; settle() ends a running fade at once (for still pictures).
    double opacity() const;
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followChart();

    HoverCard* m_card;
    QGraphicsOpacityEffect* m_fade;
    QVariantAnimation* m_animation;
};
