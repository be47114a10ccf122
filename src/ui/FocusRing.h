#pragma once
#include "ui/ThemedWidget.h"

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QVariant>

// The keyboard's place in a window: a ring in the palette's accent colour drawn around the control
// that has the focus, over everything else of `root`. Controls take the focus only from Tab (never
// from a click), so Space and Enter act on the control the ring shows and on nothing else; Enter
// presses a focused button as Space does. The ring runs 2 px outside the control's own rounded
// rectangle: a control gives that rectangle's corner radius in its property "focusRadius"; without
// it a one-line control counts as a capsule and a taller one (a tile, a cell) as the cards' 12. A
// control drawn smaller than its widget (room left round it for a shadow) gives its outline's
// rectangle, in its own coordinates, in "focusRect".
class FocusRing final : public ThemedWidget {
public:
    FocusRing(const Theme& theme, QWidget* root);

    // The outline the ring runs round, in the control's coordinates.
    static QRect outline(const QWidget& control);

    // The property that marks a child of the root as a layer over its controls.
    static constexpr const char* coversControls = "coversControls";

    QWidget* target() const { return m_target; }

    // The corner radius of a control's own outline, from its size and its "focusRadius".
    static qreal outlineRadius(QSizeF size, const QVariant& asked);
    static constexpr qreal tileRadius = 12;
    static constexpr int capsuleHeight = 36;  // the tallest control still drawn as a capsule

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);
    void follow();
    void release();

    QWidget* m_root;
    QPointer<QWidget> m_target;
    QList<QPointer<QWidget>> m_watched;  // the target and its parents up to the root: any of them moving moves it
};
