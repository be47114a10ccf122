#include "friends/Friends.h"

// Presence: said over the live channel once it is here.

void Friends::sayPresence(bool) {}
