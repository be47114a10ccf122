#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/ThemedWidget.h"

// The small floating card that shows details while the pointer rests on something.
class HoverCard final : public ThemedWidget {
public:
    static constexpr qreal cornerRadius = 10;

    HoverCard(const Theme& theme, QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeCache m_shape;
};

// Lays a card next to a point of the area it covers: below or above the point, extending to the
// right near the left edge, to the left near the right edge, centred elsewhere. It takes no pointer
// events, so the area beneath keeps its hover.
class HoverCardAnchor final : public QWidget {
public:
    enum class Placement { leading, centred, trailing };

    explicit HoverCardAnchor(QWidget* card, QWidget* parent = nullptr);

    // Shows the card for `anchor`, in this widget's coordinates; `below` puts it under the point.
    void showAt(const QPointF& anchor, bool below);
    void hideCard();

    static Placement placement(qreal anchorX, qreal areaWidth);
    // The card's frame for a card of `size` next to `anchor` in an area `areaWidth` wide.
    static QRectF frame(const QPointF& anchor, qreal areaWidth, bool below, const QSizeF& size);

private:
    QWidget* m_card;
};
