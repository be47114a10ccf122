#pragma once
#include "catalog/MascotCharacter.h"
#include "economy-screen/MarketRules.h"
#include "economy-screen/WheelStageModel.h"
#include "text/InterfaceText.h"
#include "ui/PressSound.h"

#include <functional>

class FriendsAccount;
class FriendsState;
class HideAndSeek;
class Inventory;
class KeyStore;
class MascotMemory;
class QWidget;
class StageMascots;
class Theme;
class ViewChanges;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// What the your-mascot card is built on, handed down from the composition root.
struct CardServices {
    const Theme& theme;
    InterfaceText texts;
    Inventory& inventory;
    platform::Defaults& defaults;
    const platform::Clock& clock;
    platform::Random& random;
    PressSound::Player sound;            // the buttons' press sounds
    WheelStageModel::Later later;        // the main queue, after a delay
    WheelStageModel::Effects effects;    // the wheel's sounds and the mascot's moves
    const KeyStore* store = nullptr;     // today's points; none: nothing earned
    HideAndSeek* game = nullptr;         // the revealed hiding place; none: no game
    const MascotMemory* memory = nullptr;  // the day's darts result; none: nothing remembered
    // The user's live mascot; none: a still picture of it stands in.
    std::function<QWidget*(QWidget* parent)> makeMascot = {};
    // A character says a text in its own voice.
    std::function<void(const QString& text, MascotCharacter by)> babble = {};
    // The mascot is treated a little (a move played from the collection).
    std::function<void(double amount)> treat = {};
    // The friends list a gift card looks its giver up in, and where a new look or favourite move
    // is announced; none: no friends, nothing announced.
    const FriendsState* friends = nullptr;
    FriendsAccount* account = nullptr;
    // The user's own live mascots for the market's stage; none: still drawings stand in.
    StageMascots* stages = nullptr;
    // Shows the user's own mascot arriving on the desktop as a friend would see it; none: the
    // market has no watch buttons.
    ShowcaseModel::Watch watch = {};
    // The file the user's settings are kept in, named where the card says how to set a server;
    // empty: the usual place.
    QString settingsFile = {};
    // Where the card's views say they changed, for a layer over them that keeps a picture of them;
    // none: no one is told.
    ViewChanges* changes = nullptr;
};
