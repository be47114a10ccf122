#include "friends/Friends.h"

// The shared day numbers: sent once the user can choose them.

void Friends::shareStats(bool) {}
