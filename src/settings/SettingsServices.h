#pragma once
#include "activity/SleepWindow.h"
#include "settings/MissingPermissions.h"
#include "settings/SettingsReactions.h"
#include "ui/PressSound.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <utility>

class Friends;
class HideAndSeek;
class ModalPresenter;
class QObject;
class Settings;
class Theme;
class Translations;
class Updates;
class Words;
namespace platform {
class Clock;
class Defaults;
class OwnerCheck;
}
namespace ProfileMove {
class Dialogs;
}

// What the settings card is built on, handed down from the composition root. The model's parts
// come as reads and actions, with one signal for any change among them.
struct SettingsServices {
    struct Model {
        std::function<MissingPermissions::Facts()> facts = [] { return MissingPermissions::Facts{}; };
        std::function<std::optional<SleepWindow>()> sleepWindow = [] { return std::optional<SleepWindow>(); };
        // Tonight's dimming: the level before it began and the one it last set, in whole percents.
        std::function<std::optional<std::pair<int, int>>()> dimmedTonight = [] {
            return std::optional<std::pair<int, int>>();
        };
        std::function<qint64()> todayPresses = [] { return qint64(0); };
        std::function<bool()> chimesAtMilestones = [] { return true; };
        std::function<void(bool)> setChimesAtMilestones = [](bool) {};
        std::function<void(bool)> setLaunchesAtLogin = [](bool) {};
        std::function<void()> refreshPermissions = [] {};
        std::function<void()> askKeyboard = [] {};         // its help comes back through onHelp
        std::function<void()> askNotifications = [] {};
        // Opens the desktop's notification settings; false where it has no program for them.
        std::function<bool()> openNotificationSettings = [] { return false; };
        std::function<void()> updateFlashGuard = [] {};
        std::function<void()> demoTyping = [] {};
        std::function<void()> prepareTyping = [] {};
        std::function<void()> reveal = [] {};
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
        std::function<void(QObject* receiver, std::function<void(const QString&)> help)> onHelp = {};
    };

    const Theme& theme;
    platform::Defaults& defaults;
    Translations& translations;
    Words& words;
    const Settings& settings;
    const platform::Clock& clock;
    PressSound::Player sound;
    Model model = {};
    Friends* friends = nullptr;
    Updates* updates = nullptr;
    HideAndSeek* game = nullptr;
    // The profile move: who may save the file, and the desktop's file dialogs; none in cards built
    // alone, which then leave the move's buttons out.
    platform::OwnerCheck* owner = nullptr;
    ProfileMove::Dialogs* dialogs = nullptr;
};
