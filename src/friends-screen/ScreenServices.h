#pragma once
#include "friends-screen/BorrowedViews.h"
#include "text/InterfaceText.h"
#include "ui/PressSound.h"

#include <chrono>
#include <functional>
#include <optional>

class QWidget;
class Duels;
class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;
class ServerLink;
class SharedNumbersClient;
class SocialTalk;
class HideAndSeek;
class Inventory;
class LastSeenWords;
class MascotActBus;
class ModalPresenter;
class Settings;
class StageMascots;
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
    FriendsState& friends;  // what the account holds
    FriendLists& lists;
    FriendsAccount& account;
    FriendsSending& sending;
    FriendsVisits& visits;
    FriendsInbox& inbox;
    FriendsUpkeep& upkeep;
    SharedNumbersClient& shared;
    ServerLink& link;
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
    SocialTalk* social = nullptr;      // the mascot's remarks on what the user does with friends
    // The word after "--send" on the command line, read anew at each call; none: no such word.
    std::function<std::optional<QString>()> sendWord = {};
    const HideAndSeek* seek = nullptr;  // the hide-and-seek game, whose lost round may end on a darts tab
    // The darts games, the market and the lamp's live mascot; none: a plain frame for a duel's
    // game, no price tags, a locked item opens nothing, and stages stand still.
    BorrowedViews* borrowed = nullptr;
    // The user's own live mascots for the composer's stage; none: it holds a still drawing.
    StageMascots* stages = nullptr;
    // The file the user's settings are kept in, named where the tab says how to set a server;
    // empty: the usual place.
    QString settingsFile = {};
};
