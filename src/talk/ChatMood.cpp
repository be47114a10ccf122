#include "talk/ChatMood.h"

#include "mascot/MascotFeelings.h"

ChatMood ChatMood::of(const MascotState& state)
{
    return ChatMood{state.mood, state.lateNight, state.resting, state.hurt >= MascotFeelings::hurtThreshold};
}

QString ChatMood::key() const
{
    static const char* const moods[] = {"calm", "typing", "tired", "exhausted", "sleeping", "celebrating"};
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QString::fromLatin1(moods[int(mood)]) + u'-' + flag(lateNight) + u'-' + flag(resting) + u'-' + flag(hurt);
}
