#pragma once
#include "ui/PressSound.h"

class QAbstractButton;

// Plays a button's sound the moment it is pressed down: follows the pressed flag, which is true
// while held and over the button. The sound must outlive the button's signals (a member of it).
void playOnPress(QAbstractButton* button, PressSound& sound);
