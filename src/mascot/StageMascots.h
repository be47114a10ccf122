#pragma once
#include <QtGlobal>

class LampStage;
class MascotOnStage;
class QWidget;

// Makes the user's live mascots for the screens' small stages. Each follows the window it is shown
// in (it moves only while that window is active and on screen), which the composition root knows
// how to watch; the screens only ask for a figure and give it its cue.
class StageMascots {
public:
    virtual ~StageMascots() = default;
    // The figure alone: breathing, blinking and looking about between its cues.
    virtual MascotOnStage* onStage(QWidget* parent) = 0;
    // The figure under a street lamp, its square `size` points (LampStage).
    virtual LampStage* underLamp(qreal size, QWidget* parent) = 0;
};
