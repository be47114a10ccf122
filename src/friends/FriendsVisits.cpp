#include "friends/Friends.h"

// Showing the waiting hellos on the desktop: nothing is shown until the visitor panel is here.

void Friends::showNextVisit() {}
