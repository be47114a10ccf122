#pragma once
#include "settings/SettingsPageModel.h"
#include "ui/PressSound.h"

class FriendsAccount;
class FriendsState;
class ServerLink;
class HideAndSeek;
class ModalPresenter;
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
// reach the page through its page model.
struct SettingsServices {
    const Theme& theme;
    platform::Defaults& defaults;
    Translations& translations;
    Words& words;
    const Settings& settings;
    const platform::Clock& clock;
    PressSound::Player sound;
    SettingsPageModel& model;
    const FriendsState* friends = nullptr;
    FriendsAccount* account = nullptr;  // the profile move's key and recovery; with `friends` and `link`
    ServerLink* link = nullptr;
    Updates* updates = nullptr;
    HideAndSeek* game = nullptr;
    // The profile move: who may save the file, and the desktop's file dialogs; none in cards built
    // alone, which then leave the move's buttons out.
    platform::OwnerCheck* owner = nullptr;
    ProfileMove::Dialogs* dialogs = nullptr;
    // The file the settings are kept in, named where the page says a host is no address; empty:
    // the usual place.
    QString settingsFile = {};
};
