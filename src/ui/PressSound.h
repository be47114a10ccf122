#pragma once
#include "ui/Chime.h"

#include <functional>
#include <optional>

// Plays a button's sound the moment it is pressed down: each change of the pressed flag to true
// plays once (again when the pointer is dragged off and back on while held); a release plays
// nothing. A button without a sound never reaches the player.
class PressSound {
public:
    using Player = std::function<void(Chime)>;

    PressSound() = default;
    PressSound(std::optional<Chime> sound, Player player) : m_sound(sound), m_player(std::move(player)) {}

    void pressedChanged(bool pressed)
    {
        if (pressed == m_pressed)
            return;
        m_pressed = pressed;
        if (pressed && m_sound && m_player)
            m_player(*m_sound);
    }
    std::optional<Chime> sound() const { return m_sound; }

private:
    std::optional<Chime> m_sound;
    Player m_player;
    bool m_pressed = false;
};
