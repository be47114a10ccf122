#pragma once
#include "activity/KeyNames.h"
#include "app/HeaderWiring.h"
#include "app/ViewSources.h"
#include "dashboard/DashboardServices.h"
#include "dashboard/HeaderNotices.h"
#include "games/DuelGames.h"
#include "games/HideAndSeek.h"
#include "games/Visitor.h"
#include "economy-screen/CardServices.h"
#include "friends-screen/BorrowedViews.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotHost.h"
#include "mascot/SeenActs.h"
#include "mascot/StageMascots.h"
#include "platform/linux/BootAlarm.h"
#include "platform/linux/ClipboardPasteboard.h"
#include "platform/linux/IcuLunarCalendar.h"
#include "platform/linux/LinuxSystemFacts.h"
#include "platform/linux/PortalMotion.h"
#include "platform/KeyLayout.h"
#include "talk/AppTalk.h"
#include "talk/AppTips.h"
#include "talk/ComputerTalk.h"
#include "talk/FactsSources.h"
#include "talk/LastSeenWords.h"
#include "talk/LocalTalk.h"
#include "talk/Reaction.h"
#include "talk/SenseTalk.h"
#include "talk/SocialTalk.h"
#include "talk/TalkEngine.h"
#include "talk/SaidLately.h"
#include "talk/TalkNeighbours.h"
#include "talk/WeekdayWords.h"
#include "text/Fmt.h"
#include "ui/Theme.h"

struct AppServices;
class Inventory;
class LampStage;
class MascotOnStage;
class MascotView;
class ModelParts;
class ModalPresenter;
class Settings;
class Updates;

// What the dashboard window is built on beyond the model's services: the mascot
// header's line makers and game, made once for the life of the program. The friends screen
// borrows its darts games, market and lamp-lit mascots from here, and the composer and the market
// their stages' live mascots.
struct DashboardParts final : BorrowedViews, StageMascots {
    DashboardParts(AppServices& services, ModelParts& parts, platform::Clock& clock, platform::Random& random,
                   platform::Defaults& defaults, const Settings& settings, Inventory& inventory,
                   const Updates& updates);

    DashboardServices services();
    // What the your-mascot card is built on.
    CardServices card();
    // The header's live mascot under its lamp (or another size without it, as the tray panel's),
    // following the window it is shown in.
    MascotView* makeMascot(QWidget* parent, qreal size = 88, bool showsLamp = true);
    // A friend's live mascot under their lamp, its figure `size` points square.
    LampStage* lampStage(qreal size, QWidget* parent) override;
    QWidget* duelBoard(const QString& duelId, QWidget* parent) override;
    QWidget* priceTag(const Collectible& item, QWidget* parent) override;
    QWidget* openMarket(QWidget* anchor, const Collectible& item) override;
    // The user's own live mascots on the composer's and the market's stages.
    MascotOnStage* onStage(QWidget* parent) override;
    LampStage* underLamp(qreal size, QWidget* parent) override { return lampStage(size, parent); }
    // What a live mascot is built on, following `window`.
    MascotHost::Services liveServices(platform::WindowState& window);
    // The friends tab's body, built afresh at each selection of the tab.
    QWidget* makeFriendsTab(QWidget* parent, ModalPresenter* modals);
    // Where the header's chat finds the facts of the moment.
    Talk::Facts::Sources factsSources() const;
    // What the named local days and the everyday local lines are read with.
    LocalTalk::Services localTalk();
    // An app's display name as every view shows it, for the talk that finds apps by name.
    AppTalk::NameOf appName() const;

    AppServices& app;
    ModelParts& parts;
    platform::Clock& clock;
    platform::Random& random;
    platform::Defaults& defaults;
    const Settings& settings;
    Inventory& inventory;
    Theme& theme;  // the app's, over its one colour scheme and the desktop's compositing
    Visitor::Visits& visits;  // friends' mascots visiting the desktop, and the previews of a visit
    platform::native::BootAlarms alarms;
    MascotActBus acts;
    Reaction reaction;
    SenseTalk senses;
    // What the chat draws its lines from: the key caps under the user's layout, numbers in the
    // interface language, the shortcut tips, the rule tables' answers and the friends' talk.
    platform::KeyLayout& keyLayout;  // the app's one, which the capture follows too
    KeyNames keyNames;
    Fmt fmt;
    AppTips tips;
    TalkNeighbours neighbours;
    SocialTalk social;  // the versions come from the update check, made after these parts
    TalkEngine talk;
    WeekdayWords weekdays;  // over the app's deck, made in the constructor
    // The weekday lines said lately, kept for the run: a header built anew does not repeat them.
    SaidLately weekdaySaid{HeaderTalk::weekdaySaidKept};
    HeaderNotices notices;  // the bubble's notices in the notices' voice
    HeaderWiring::Told told{parts, clock};  // the parts' state and news, for every header's talk
    std::unique_ptr<KeyAccessModel> keyAccess = ViewSources::keyAccess(parts);  // for every dashboard's banner
    ComputerTalk mac;
    HideAndSeek game;
    DuelGames duelGames;  // the darts games of the duels, outliving the friends tabs that show them
    platform::native::PortalMotion motion;
    SeenActs seen{defaults};
    platform::native::LinuxSystemFacts system;
    platform::native::IcuLunarCalendar lunar;  // the festivals that follow the moon
    platform::native::ClipboardPasteboard pasteboard;
    LastSeenWords lastSeen;
    // The start of the nickname whose panel the friends tab opens with, from the launch.
    std::optional<QString> friendPrefix;

private:
    // The market the friends screen's locked items open; its cards hold on to these services.
    const CardServices& market();
    std::unique_ptr<CardServices> m_market;
};
