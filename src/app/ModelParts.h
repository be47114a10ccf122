#pragma once
#include "activity/KeyHistory.h"
#include "app/AppModel.h"
#include "app/DayCommit.h"
#include "app/Heartbeat.h"
#include "app/ModelMascot.h"
#include "app/Muting.h"
#include "app/NotificationQueue.h"
#include "app/NudgeGate.h"
#include "app/Permissions.h"
#include "app/Reminders.h"
#include "app/ScreenCare.h"
#include "app/SleepRhythm.h"
#include "app/WatcherNews.h"
#include "app/WorkSession.h"
#include "economy/Payouts.h"
#include "friends/FriendsModel.h"
#include "platform/AppAliases.h"
#include "talk/ComputerNews.h"
#include "text/Lines.h"

#include <functional>

class Chimes;
class DeckDealer;
struct FriendsClients;
class DeviceWatch;
class DisplayWatch;
class NightWatch;
class SystemUpdateWatch;
class FlashGuard;
class Inventory;
class KeyMonitor;
class KeyStore;
class LidWatch;
class MascotFeelings;
class MascotMemory;
class MascotNews;
class MenuBarPress;
class Notifier;
class ScreenBrightness;
class ScreenDimmer;
class Settings;
class SoundWatch;
class SystemSounds;
class TypingSounds;
class Words;
namespace platform {
class Clock;
class ColorScheme;
class Defaults;
class InputTap;
class LoginItem;
class Notifications;
class Random;
}

// The central model and the pieces it fronts, each wired to the services it uses and nothing
// else. The composition root builds one for the life of the program; tests build theirs on fakes.
class ModelParts {
public:
    // What the pieces work with, owned by whoever builds the parts.
    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        platform::Defaults& defaults;
        const Settings& settings;
        platform::Notifications& notifications;  // the authorization status
        Notifier& notifier;                       // posts notifications
        platform::LoginItem& loginItem;
        ScreenBrightness& brightness;
        Inventory& inventory;
        TypingSounds& typingSounds;
        SystemSounds& systemSounds;
        MenuBarPress& menuBarPress;
        MascotNews& news;
        MascotMemory& memory;
        MascotFeelings& feelings;
        Words& words;                             // the phrase deck
        const Lines::WorkdayOnly& workdayOnly;    // hashes of the lines that suit only workdays
        SoundWatch& soundWatch;
        LidWatch& lidWatch;
        ScreenDimmer& dimmer;
        FlashGuard& flashGuard;
        KeyStore& store;
        KeyMonitor& monitor;
        platform::InputTap& input;                // idle time, clicks, pointer motion, access
        // Whether the app is in front or has a key window: presses then reach the store at once.
        Heartbeat::InFront appActive = [] { return false; };
        QString ownAppId = platform::ownAppId();  // our own app identifier, never credited
        DeviceWatch* deviceWatch = nullptr;        // started with the other watchers when given
        NightWatch* nightWatch = nullptr;          // the computer's nights, started first when given
        SystemUpdateWatch* updateWatch = nullptr;  // the system's updates, started with the nights
        DisplayWatch* displayWatch = nullptr;      // the displays, started with the model when given
        const platform::ColorScheme* colorScheme = nullptr;  // light or dark for the pictures; none: light
        DeckDealer* dealer = nullptr;              // deals the phrase deck; started with the model when given
        FriendsClients* friends = nullptr;              // the friends client, started last when given
    };

    explicit ModelParts(const Services& services);
    ~ModelParts();
    ModelParts(const ModelParts&) = delete;
    ModelParts& operator=(const ModelParts&) = delete;

    KeyHistory history;  // the questions over the store's days, for the parts and the views
    Reminders reminders;
    Muting muting;
    WorkSession session;
    SleepRhythm rhythm;
    DayCommit commit;
    ScreenCare screen;
    WatcherNews watchers;
    Permissions permissions;
    Payouts payouts;
    ModelMascot mascot;
    Nudge::Voice voice;  // the notices' wording, shared with the speech bubble and the status line
    NudgeGate gate;
    NotificationQueue queue;
    Heartbeat heartbeat;
    DeckDealer* dealer;  // deals the phrase deck, started with the model
    NightWatch* nightWatch;
    SystemUpdateWatch* updateWatch;
    DisplayWatch* displayWatch;
    ComputerNews computerNews;  // wires and starts the three watchers above when the model starts
    FriendsClients* friends;         // started at the end of the model's start
    // What the friends client reads of the model: whether the user is away or resting, the mute, a
    // call, how tired they are, and the day's numbers it shares.
    struct ForFriends final : FriendsModel {
        ForFriends(const WorkSession& session, const Muting& muting, const WatcherNews& watchers,
                   const KeyStore& keys)
            : session(session), muting(muting), watchers(watchers), keys(keys) {}
        bool isAway() const override { return session.isAway(); }
        std::optional<QDateTime> mutedUntil() const override { return muting.mutedUntil(); }
        double fatigue() const override { return session.fatigue(); }
        bool isResting() const override { return session.isResting(); }
        bool onCall() const override { return watchers.onCall(); }
        const KeyStore* store() const override { return &keys; }
        const WorkSession& session;
        const Muting& muting;
        const WatcherNews& watchers;
        const KeyStore& keys;
    } forFriends;
    QString ownAppId;
    AppModel model;
};
