#include "ui/PressSound.h"

#include "sound/Chimes.h"

#include <gtest/gtest.h>

TEST(PressSound, PlaysOnceAtEachPressDown)
{
    QList<Chime> played;
    PressSound sound(Chime::tap, [&](Chime chime) { played << chime; });
    sound.pressedChanged(true);
    EXPECT_EQ(played, QList<Chime>{Chime::tap});
    sound.pressedChanged(true);  // no change, no sound
    sound.pressedChanged(false);
    EXPECT_EQ(played.size(), 1);
    sound.pressedChanged(true);  // dragged back on while held, or pressed again
    EXPECT_EQ(played.size(), 2);
}

TEST(PressSound, WithoutASoundNeverCallsThePlayer)
{
    int calls = 0;
    PressSound silent(std::nullopt, [&](Chime) { ++calls; });
    silent.pressedChanged(true);
    silent.pressedChanged(false);
    silent.pressedChanged(true);
    EXPECT_EQ(calls, 0);
    PressSound noPlayer(Chime::tap, Chimes::pressPlayer(nullptr));
    noPlayer.pressedChanged(true);  // no player: quiet, no crash
    Chimes chimes;
    PressSound real(Chime::flip, Chimes::pressPlayer(&chimes));
    real.pressedChanged(true);
}
