#pragma once
#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"
#include "deck/DeckDealer.h"
#include "economy/Inventory.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsState.h"
#include "friends/FriendsWallet.h"
#include "games/Duels.h"
#include "games/Visitor.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "menubar/MenuBarPress.h"
#include "motion/DrawingPool.h"
#include "platform/AudioOut.h"
#include "platform/linux/AppInFront.h"
#include "platform/linux/BootAlarm.h"
#include "platform/linux/DBusSession.h"
#include "platform/linux/DesktopApps.h"
#include "platform/linux/HingeSensors.h"
#include "platform/linux/LinuxCameras.h"
#include "platform/linux/LinuxInputTap.h"
#include "platform/linux/LinuxPowerSource.h"
#include "platform/linux/LinuxSystemUpdates.h"
#include "platform/linux/NetworkReachability.h"
#include "platform/linux/PortalColorScheme.h"
#include "platform/linux/PulseAudioDevices.h"
#include "platform/linux/ScreenDisplays.h"
#include "platform/linux/X11Compositing.h"
#include "platform/linux/SysfsBacklight.h"
#include "platform/linux/SystemPowerLog.h"
#include "platform/linux/X11ScreenSampler.h"
#include "platform/linux/X11TrayLook.h"
#include "platform/linux/X11VisitorWindow.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XkbKeyLayout.h"
#include "sound/Chimes.h"
#include "sound/ClickListener.h"
#include "sound/Notifier.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "talk/AppInfo.h"
#include "talk/AppTalk.h"
#include "talk/WeekdayWords.h"
#include "text/Lines.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"
#include "ui/Theme.h"
#include "watchers/DeviceWatch.h"
#include "watchers/DisplayWatch.h"
#include "watchers/FlashGuard.h"
#include "watchers/LidWatch.h"
#include "watchers/NightWatch.h"
#include "watchers/ScreenBrightness.h"
#include "watchers/ScreenDimmer.h"
#include "watchers/SoundWatch.h"
#include "watchers/SystemUpdateWatch.h"

#include <memory>

class ModelParts;

// The services the central model works with beyond the platform's, on the real desktop, owned
// for the life of the program by the composition root.
struct AppServices {
    // `history`: the read of days.json the program started before it set itself up, if it did.
    AppServices(const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
                platform::Notifications& notifications, platform::Keychain& keychain, platform::UserAccount& account,
                KeyStore::StartedRead history = {});
    // Stops the capture first, so that its thread never calls into a member already gone.
    ~AppServices();

    // The desktop's news for the model: the app in front, the session, displays, focus and activation.
    void watchDesktop(ModelParts& parts);

    const platform::Clock& clock;
    platform::native::SysfsBacklight backlight;
    Notifier notifier;
    ScreenBrightness brightness;
    std::unique_ptr<platform::AudioOut> typingOut;
    std::unique_ptr<platform::AudioOut> chimesOut;
    TypingSounds typingSounds;
    Chimes chimes;
    SystemSounds systemSounds;
    MenuBarPress menuBarPress;
    MascotNews news;
    MascotMemory memory;
    MascotFeelings feelings;
    platform::native::DesktopApps desktopApps;  // the installed apps' names and icons
    // What the sound and lid watchers read: the sound server (apps known by their desktop files) and the hinge.
    platform::native::PulseAudioDevices audioDevices{&desktopApps};
    platform::native::HingeSensors hingeSensors;
    // Sleep, wake and the lock, which the lid watcher follows too.
    platform::native::DBusSession session;
    SoundWatch soundWatch;
    LidWatch lidWatch;
    ScreenDimmer dimmer;
    platform::native::X11ScreenSampler sampler;
    FlashGuard flashGuard;
    // The layout in use: its shape decides both how the capture counts the keys that differ between
    // ISO and ANSI keyboards and which board the views draw.
    platform::native::XkbKeyLayout keyLayout;
    // The capture: its thread calls the monitor, the monitor's observers (the typing sounds and the
    // tray's press mark) and the click listener, until the destructor stops it.
    platform::native::LinuxInputTap input;
    KeyStore store;
    KeyMonitor monitor;
    ClickListener clickListener;
    platform::native::X11Workspace workspace;
    platform::Workspace::Watch watch;
    platform::native::LinuxPowerSource power;
    platform::native::LinuxCameras cameras;
    DeviceWatch deviceWatch;
    platform::native::ScreenDisplays displays;
    DisplayWatch displayWatch;
    platform::native::SystemPowerLog powerLog;
    platform::native::LinuxSystemUpdates systemUpdates;
    NightWatch nightWatch;
    SystemUpdateWatch updateWatch;
    Translations translations;
    platform::native::NetworkReachability reachability;
    platform::native::BootAlarms alarms;  // the friends client's waits, which run on through a suspend
    // The apps the mascot knows, as the program ships them. Shared: the deck reads it on threads of
    // its own, which may outlast these services at quit.
    const std::shared_ptr<const AppTalk> appTalk = std::make_shared<const AppTalk>();
    Words words;
    AppInfo appInfo{&desktopApps};  // every app named or drawn anywhere, main thread
    // The social layer: one way to the server, the account's saved state, the darts duels with
    // friends, and the clients over them.
    ServerLink link;
    FriendsState friendsState;
    // The wallet (points, the collection, the darts), kept in collection.json beside the day files
    // and reaching the server through the friends transport; and the settings that read it.
    FriendsWallet walletServer;
    Inventory inventory;
    Settings settings;
    Duels duels;
    // The server's payouts for a caught visitor and the hidden mascot found: made before the
    // visits, which report a catch to them.
    FriendFinds finds;
    // Light or dark: the one the whole app follows, its windows, the tray and the pictures drawn
    // outside them alike; and whether windows may be see-through.
    platform::PortalColorScheme colorScheme;
    platform::native::X11Compositing compositing;
    Theme theme;
    // Friends' mascots visiting the desktop, and the previews of a visit. Made before the friends
    // clients that show them and gone after: a visit still on screen at quit closes with them.
    platform::native::X11VisitorWindow visitorWindow;
    Visitor::Visits visits;
    FriendsClients friends;
    DeckDealer dealer;  // deals `words` and keeps them between runs
    Lines::WorkdayOnly workdayOnly = WeekdayWords::workdayOnly();  // the weekday lines' set, for every source
    platform::native::X11TrayLook trayLook;
    // The threads the mascots' frames in motion are drawn on; gone with these services, before the
    // application, so that they are back in Qt's pool by then.
    motion::DrawingPool drawingPool;
};
