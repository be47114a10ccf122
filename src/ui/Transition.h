#pragma once
#include "ui/Motion.h"

#include <QGraphicsEffect>

class MovingValue;
class QWidget;

// A view coming and going with a fade, and with a scale about its centre when `scale` is below 1
// (a card that grows in from 0.6 and shrinks back to it). While it moves, an effect paints the
// view's picture faded and scaled; standing still it is drawn as it is, with no effect and no
// cost. A view that is not on screen appears and goes at once.
class Transition final : public QGraphicsEffect {
public:
    // Shows `view` and brings it in with `motion`, from nothing and `scale`.
    static void enter(QWidget* view, qreal scale, const Motion& motion);
    // Takes `view` out with `motion`, to nothing and `scale`, then deletes it (or only hides it when
    // `deletes` is false). It takes no clicks on its way out.
    static void leave(QWidget* view, qreal scale, const Motion& motion, bool deletes = true);
    // How far the view is in, from 0 (gone) to 1 (fully there); a spring may pass 1 on its way.
    static qreal amount(const QWidget* view);
    // The transition under way on `view`, or none while it stands still.
    static Transition* of(const QWidget* view);
    MovingValue* value() const { return m_value; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    Transition(QWidget* view, qreal scale);
    void settle();

    QWidget* m_view;
    qreal m_scale;
    bool m_leaving = false;
    bool m_deletes = true;
    MovingValue* m_value;
};
