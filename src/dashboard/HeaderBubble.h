#pragma once
#include "ui/ThemedWidget.h"

#include <QEasingCurve>
#include <QImage>
#include <QTransform>

#include <functional>

class QPainter;
class QPaintEvent;
class QVariantAnimation;

// A bubble over the mascot. It comes and goes by growing from part of its size about the bubble's
// bottom-leading corner while it fades: `presence` runs from 0 (gone) to 1 (here); a spring may
// carry it a little past 1, which grows the bubble a touch and leaves it opaque.
class HeaderBubble : public ThemedWidget {
public:
    HeaderBubble(const Theme& theme, qreal smallest, QWidget* parent) : ThemedWidget(theme, parent), m_smallest(smallest)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    virtual QRectF bubbleRect() const = 0;
    qreal presence() const { return m_presence; }
    void setPresence(qreal presence);

    // Comes in on a spring of this response and damping; goes out easing out over `ms`.
    QVariantAnimation* comeIn(qreal response, qreal damping);
    QVariantAnimation* goOut(int ms);

    // Where a point of the bubble is drawn at a presence.
    // Grown from the corner its tail stands at: the lower left, or the lower right when mirrored.
    static QTransform grown(const QRectF& bubble, qreal smallest, qreal presence, bool mirrored = false);

protected:
    // Sets the painter's opacity and scale for the presence; what is painted after it comes and
    // goes with the bubble.
    void applyPresence(QPainter& painter) const;
    // Paints the bubble drawn by `draw` (antialiased) into a picture kept at the screen's pixel ratio
    // and drawn anew only when the size, the ratio or the theme changed: the live mascot beneath
    // repaints it with each of its frames. Coming and going, the picture is grown and faded by the
    // presence. What a bubble shows is fixed when it is made.
    void paintBubble(QPaintEvent* event, const std::function<void(QPainter&)>& draw);

private:
    qreal m_smallest;
    qreal m_presence = 1;
    QImage m_kept;
    const void* m_keptPalette = nullptr;
    int m_keptShade = -1;
};

// The curves the header's looks move on: the standard ease-out and ease-in-out.
namespace Eased {
QEasingCurve out();
QEasingCurve inOut();
}
