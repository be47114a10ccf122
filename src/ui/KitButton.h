#pragma once
#include "ui/PressSound.h"

class QAbstractButton;

// What every button of the kit shares, whether the kit's style draws it (KitStyle) or it draws a
// look of its own: Tab reaches it, and only Tab (the window's FocusRing shows it there and Enter
// presses it as Space does); its sound plays the moment it is pressed down (playOnPress); and
// assistive technology reads a name for it: the name it was given, else its text, else the help
// its tooltip gives, which is all a button that shows only a symbol has to say. The sound must
// outlive the button's signals (a member of it).
void kitButton(QAbstractButton* button, PressSound& sound);
