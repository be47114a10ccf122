#pragma once
#include "text/InterfaceText.h"
#include "ui/PressSound.h"

#include <chrono>
#include <functional>
#include <optional>

class QWidget;
class Duels;
class Friends;
class HideAndSeek;
class Inventory;
class LampStage;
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
    Duels* duels = nullptr;            // the duels shown on a friend's darts tab; none: no duels
    ModalPresenter* modals = nullptr;  // the dashboard window's toasts; none outside it
    MascotActBus* acts = nullptr;      // the user's own mascots, which wink at a hello sent
    // The word after "--send" on the command line, read anew at each call; none: no such word.
    std::function<std::optional<QString>()> sendWord = {};
    const HideAndSeek* seek = nullptr;  // the hide-and-seek game, whose lost round may end on a darts tab
    // The darts game of one duel, kept outside the view that shows it; none: a plain frame.
    std::function<QWidget*(const QString& duelId, QWidget* parent)> makeDuelGame = {};
    // A live mascot under a street lamp, its figure's square `size` points; none: stages stand still.
    std::function<LampStage*(qreal size, QWidget* parent)> makeLampStage = {};
};
