#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <span>

// One wire of a screen: what its fakes or parts hold first, the screen's request (or the part's
// change it reads), and whether that reached the other end.
template <class Rig>
struct Wire {
    const char* wire;
    std::function<void(Rig&)> before;
    std::function<void(Rig&)> act;
    std::function<bool(Rig&)> reached;
};

// Each wire on a rig of its own: not reached before the act, reached after it.
template <class Rig>
void expectEachWireReached(std::span<const Wire<Rig>> wires)
{
    for (const Wire<Rig>& wire : wires) {
        SCOPED_TRACE(wire.wire);
        Rig rig;
        if (wire.before)
            wire.before(rig);
        ASSERT_FALSE(wire.reached(rig)) << "reached before it was asked";
        wire.act(rig);
        EXPECT_TRUE(wire.reached(rig));
    }
}
