#pragma once
#include "dashboard/HeaderSources.h"
#include "dashboard/PermissionBanner.h"
#include "dashboard/ShushMenuModel.h"
#include "dashboard/TirednessMeter.h"
#include "mascot/MascotState.h"
#include "text/Phrase.h"
#include "ui/ModalPresenter.h"
#include "ui/PressSound.h"

#include <functional>

class AppInfo;
class DashboardHeader;
class Duels;
class FriendsState;
class HideAndSeek;
class Inventory;
class KeyNames;
class KeyHistory;
class KeyStore;
class QObject;
class QWidget;
class MascotView;
class Settings;
class Theme;
class Translations;
class Updates;
class Words;
namespace platform {
class Clock;
class Defaults;
class KeyLayout;
}

// What the dashboard window's views are built on, handed down from the composition root.
struct DashboardServices {
    // A request for the settings card, from the tray's panel or the window's menu: `take` is true
    // once per request. `onAsk` connects `asked`, for the receiver's life, to new requests.
    struct SettingsRequest {
        std::function<bool()> take;
        std::function<void(QObject* receiver, std::function<void()> asked)> onAsk = {};
    };

    KeyStore& store;
    const KeyHistory& history;  // the questions over the store's days
    const Theme& theme;
    platform::Defaults& defaults;
    const platform::Clock& clock;
    Translations& translations;
    Words& words;
    const Settings& settings;
    const AppInfo& apps;       // every app's name and icon
    PressSound::Player sound;  // the interface sounds
    // The mascot's mind for one build of the header, owned by `parent`; none in views built alone.
    std::function<DashboardHeader*(QObject* parent)> makeHeader;
    HideAndSeek* game = nullptr;
    const FriendsState* friends = nullptr;
    const Duels* duels = nullptr;
    // The friends tab's body, made each time the tab is selected, with the window's toasts; none
    // in views built alone, which leave the tab empty.
    std::function<QWidget*(QWidget* parent, ModalPresenter* modals)> makeFriendsTab = {};
    // The live mascot of one build of the header, under its lamp; none in views built alone.
    std::function<MascotView*(QWidget* parent)> makeMascot;
    // Copies the card of the day to the clipboard, with the mascot in that state when one is
    // given; true when the clipboard then holds it. None in views built alone.
    std::function<bool(const std::optional<MascotState>& mascot)> copyCard;
    // The keys under the user's layout, and the layout's shape; none in views built alone.
    const KeyNames* keyNames = nullptr;
    const platform::KeyLayout* keyLayout = nullptr;
    // The app's own updates, for the callout over the settings button; none in views built alone.
    Updates* updates = nullptr;
    // The parts of the model the views read, with their changes.
    KeyAccessModel* permission = nullptr;  // key capture, for the banner; none: no banner
    TirednessMeter::Session tiredness = {};        // the work session, for the header's meter
    // The model of the header's silence menu, made and wired by the composition root.
    std::function<ShushMenuModel*(const QString& name, QObject* parent)> silenceMenu = {};
    SettingsRequest settingsRequest = {};
    // The settings card, built afresh at every opening over the window's presenter, and the
    // attention mark laid over the gear; none in views built alone.
    struct SettingsCard {
        std::function<ModalPresenter::Modal(ModalPresenter* modals)> modal = {};
        std::function<void(QWidget* gear)> badge = {};
    };
    SettingsCard settingsCard = {};
    // Asked when the main window is closed: true while the app has no other way back to it (no
    // tray), and closing then only minimises the window. None: closing closes.
    std::function<bool()> keptOpen = {};
    // What the header row reads of the model beside its mind.
    HeaderSources header = {};
    // The wallet of the header's points button; none in views built alone, which show no button.
    const Inventory* inventory = nullptr;
    // The your-mascot card: its title, and its body built afresh at every opening; none in views
    // built alone.
    struct YourMascot {
        Phrase title;
        std::function<QWidget*()> make;
    };
    std::optional<YourMascot> yourMascot = std::nullopt;
};
