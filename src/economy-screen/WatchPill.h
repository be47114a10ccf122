#pragma once
#include "economy-screen/CardServices.h"

#include <QPushButton>

class PressMotion;

// "Watch it on your screen" with the play symbol before it: a small capsule that sinks while
// pressed; its words dim while the way in plays on the desktop, when it takes no presses. The
// stage under the mascot and the market's showcase of a way in both offer it. A stock button drawn
// by the kit's style as its small pill.
class WatchPill final : public QPushButton {
public:
    WatchPill(const CardServices& services, QWidget* parent);
    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    PressSound m_press;
    PressMotion* m_sink;
};
