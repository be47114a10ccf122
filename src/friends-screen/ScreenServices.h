#pragma once
#include "text/InterfaceText.h"
#include "ui/PressSound.h"

#include <chrono>
#include <functional>
#include <optional>

class Duels;
class Friends;
class Inventory;
class LastSeenWords;
class MascotActBus;
class ModalPresenter;
class Settings;
class Theme;
namespace platform {
class Clock;
class Defaults;
class Pasteboard;
}

// What the friends screen's views are built on, handed down from the composition root.
struct ScreenServices {
    const Theme& theme;
    InterfaceText texts;
    Friends& friends;
    Inventory& inventory;
    const Settings& settings;
    platform::Defaults& defaults;
    const platform::Clock& clock;
    platform::Pasteboard& pasteboard;
    const LastSeenWords& lastSeen;
    PressSound::Player sound;  // the buttons' press sounds
    // Runs the work on the main thread after a delay.
    std::function<void(std::chrono::milliseconds, std::function<void()>)> later;
    const Duels* duels = nullptr;      // whose duels wait on the user; none: no badges
    ModalPresenter* modals = nullptr;  // the dashboard window's toasts; none outside it
    MascotActBus* acts = nullptr;      // the user's own mascots, which wink at a hello sent
    // The word after "--send" on the command line, read anew at each call; none: no such word.
    std::function<std::optional<QString>()> sendWord = {};
};
