#pragma once
#include "ui/Motion.h"

#include <QGraphicsEffect>
#include <QPixmap>

class MovingValue;
class QWidget;

// A view coming and going with a fade, and with a scale about its centre when `scale` is below 1
// (a card that grows in from 0.6 and shrinks back to it). While it moves, an effect paints the
// view's picture faded and scaled; standing still it is drawn as it is, with no effect and no
// cost. A view that is not on screen appears and goes at once.
class Transition final : public QGraphicsEffect {
public:
    // How the view's picture is taken while it moves: anew at every frame, for a view whose look
    // changes on its own (a figure that goes on moving), or once, for a view that stands still
    // inside (a card): taken again only after an event reaches the view or one of its children,
    // or after `changed`.
    enum class Look { live, still };
    // Shows `view` and brings it in with `motion`, from nothing and `scale`.
    static void enter(QWidget* view, qreal scale, const Motion& motion, Look look = Look::live);
    // Takes `view` out with `motion`, to nothing and `scale`, then deletes it (or only hides it when
    // `deletes` is false). It takes no clicks on its way out.
    static void leave(QWidget* view, qreal scale, const Motion& motion, bool deletes = true, Look look = Look::live);
    // Something the view shows changed without an event of its own (a model it follows): a still
    // look takes its picture again at the next frame.
    static void changed(const QWidget* view);
    // How far the view is in, from 0 (gone) to 1 (fully there); a spring may pass 1 on its way.
    static qreal amount(const QWidget* view);
    // The transition under way on `view`, or none while it stands still.
    static Transition* of(const QWidget* view);
    MovingValue* value() const { return m_value; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Transition(QWidget* view, qreal scale);
    void settle();
    // Settles on the next turn when the move just asked for runs not at all: already there.
    void settleIfStill();
    void setLook(Look look);
    void watch(QObject* object);

    QWidget* m_view;
    qreal m_scale;
    bool m_leaving = false;
    bool m_deletes = true;
    MovingValue* m_value;
    Look m_look = Look::live;
    // The view's picture for a still look, and where it lies in the view.
    QPixmap m_kept;
    QPoint m_keptOffset;
    bool m_taking = false;  // the view's picture is being taken: its events are its own paint
};
