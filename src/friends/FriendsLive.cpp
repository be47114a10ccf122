#include "friends/Friends.h"

// The live channel. Until it is built there is never a socket: every tick is settled, and the
// inbox is asked at the poll gap.

void Friends::keepLive() {}

void Friends::closeLive()
{
    m_liveOpen = false;
    m_isLive = false;
}
