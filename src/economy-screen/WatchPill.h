#pragma once
#include "economy-screen/CardServices.h"

#include <QAbstractButton>

class PressMotion;

// "Watch it on your screen" with the play symbol before it: a small capsule that sinks while
// pressed; its words dim while the way in plays on the desktop, when it takes no presses. The
// stage under the mascot and the market's showcase of a way in both offer it.
class WatchPill final : public QAbstractButton {
public:
    WatchPill(const CardServices& services, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;

private:
    const CardServices& s;
    PressSound m_press;
    PressMotion* m_sink;
};
